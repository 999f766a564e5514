/*
 * Shows or hides the lobby's HUD by writing Visibility, and has LobbyFrameView bring its counters
 * and offers up to date. The start event does both: it sets the flag and runs MyDataSetting
 * through OnEnter, which needs LobbyFrameView::instance to be set by then. The language event only
 * sets the flag, and the end event clears it.
 */
#include "game/screens/lobby/LobbyFrameViewModel.hpp"

#include "engine/core/Log.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "messaging/MilliSeconds.hpp"

namespace palq {

void LobbyFrameViewModel::OnCreate() {
    Instance = this;
    const Callback<> show{this, [this] { Visibility->SetValue(true); }};
    StartCommand->RegisterListener({this, show});
    StartCommand->RegisterListener({this, &LobbyFrameViewModel::OnEnter});
    EndCommand->RegisterListener({this, [this] { Visibility->SetValue(false); }});
    ChangeLanguageCommand->RegisterListener({this, show});
}

void LobbyFrameViewModel::OnEnter() const {
    const MilliSeconds began = MilliSeconds::CurrentTime();
    MyDataSetting();
    Log::Debug("WorldFrameViewModel:OnEnter time: {0}", MilliSeconds::CurrentTime().GetDiff(began).ToString());
}

void LobbyFrameViewModel::MyDataSetting() const {
    const LobbyFrameView& view = *LobbyFrameView::instance;
    view.GoldRefresh();
    view.StarReFresh();
    view.supersaleicon->Object().SetActive(TimeSystem::Instance().SuperSaleTime);

    const auto level = static_cast<float>(WorldMapViewModel::Instance()->CurrentLevel->Value());
    // Below this level the package banners are left as they are, neither shown nor hidden.
    if (level < GameSettings->SpecialPackageAppearanceLevel) {
        return;
    }
    const GameData& player = GameModel::Instance->GameData;
    // One unsold package keeps the banners up: with three of the four bought, soldOut is still
    // false.
    const bool soldOut = player.PackageItemBoughtSpecial5 && player.PackageItemBoughtSpecial6 &&
                         player.PackageItemBoughtSpecial7 && player.PackageItemBoughtSpecial8;
    for (const auto& banners :
         {view.FindTopBanner(LobbyBanner::kPackages), view.FindSideBanner(LobbyBanner::kPackages)}) {
        for (const LobbyBanner& banner : banners) {
            // A banner whose Active is false stays hidden even while packages are left to buy.
            banner.Banner->SetActive(banner.Active && !soldOut);
        }
    }
}

Routine LobbyFrameViewModel::SpecialPopDisplay() {
    constexpr int kTextSpecialOffer = 202;
    co_await Seconds(1);
    ShowNotice(kTextSpecialOffer);
}

} // namespace palq
