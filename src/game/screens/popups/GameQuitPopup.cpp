/*
 * Asks whether to quit, in one of two layouts. ShowsNativeAd decides both which layout Init sets
 * up and whether KeepPlay loads another ad, and the back button counts as staying.
 */
#include "game/screens/popups/GameQuitPopup.hpp"

#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "messaging/Variables.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

void GameQuitPopup::Init() {
    constexpr int kTextTitle = 35;
    constexpr int kTextQuestion = 36;
    constexpr int kTextQuit = 37;
    constexpr int kTextKeepPlaying = 38;

    // Preferences are saved on opening, before the player can choose to quit.
    PlayerPrefsModel::Save();
    title->Text = LocalizedText(kTextTitle);
    info->Text = LocalizedText(kTextQuestion);
    quit->Text = LocalizedText(kTextQuit);
    keepgame->Text = LocalizedText(kTextKeepPlaying);

    const bool withAd = ShowsNativeAd();
    // The zero position matters as well: a reused popup may still stand where the ad layout put
    // it.
    Layout->SetLocalPosition(withAd ? NativeLayoutLocalPosition : Vec3{});
    BG->SetActive(!withAd);
    BGForNativeAds->SetActive(withAd);
    if (withAd) {
        AdSystem::Instance->Show(AdSystem::AdType::Native, "GameQuitPopup");
    }
}

void GameQuitPopup::KeepPlay() {
    Object().Get<ParentPopupController>()->MoveToBottom();
    if (ShowsNativeAd()) {
        // The last ad was used by this showing, so the next one is requested for a later opening.
        AdSystem::Instance->Load(AdSystem::AdType::Native);
    }
}

void GameQuitPopup::moregameclick() const {
    Services::Device().OpenAddress(MoreGamesURL->Value());
}

bool GameQuitPopup::ShowsNativeAd() const {
    return UseNativeAd->Value() && !GameModel::Instance->GameData.IsAdsFree;
}

} // namespace palq
