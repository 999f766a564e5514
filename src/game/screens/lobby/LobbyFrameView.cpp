/*
 * Drives the frame around the lobby: its banners, status icons, star box and buttons. OnCreate
 * subscribes to the variables and applies the present visibility. Each time the frame is shown,
 * SetVisible turns on the children, starts the repeated status check and leaves the rest of the
 * setup to ProcessVisible at the end of the frame. Most click handlers first look at the touch
 * flag of GameModel, which the gold counter also switches off while it runs.
 */
#include "game/screens/lobby/LobbyFrameView.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Panel.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/layout/AdsAnchorController.hpp"
#include "game/screens/layout/AdsHeightController.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/text/ButtonAnimator.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "messaging/MilliSeconds.hpp"
#include "services/CloudAuth.hpp"
#include "services/Device.hpp"
#include "services/GameServices.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

bool TakesTaps() {
    return GameModel::Instance->m_isTouch;
}

void OpenWithClick(int slot) {
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
    PopupViewModel::INSTANCE().Open(slot);
}

// Takes the list by value, so the caller's list keeps the banners that are dropped here. Several
// banners may share a name, and an unknown name gives an empty list.
std::vector<LobbyBanner> Named(std::vector<LobbyBanner> banners, std::string_view name) {
    std::erase_if(banners, [name](const LobbyBanner& banner) { return banner.Name != name; });
    return banners;
}

// May be called any number of times, since both kinds of controller measure from the place that
// they recorded first.
template <class Controller>
void MakeRoom(const SceneObject& hud, bool needed, float height) {
    for (const Ref<Controller>& controller : hud.GetAllInChildren<Controller>()) {
        if (needed) {
            controller->Resize(0, height);
        } else {
            controller->Reset();
        }
    }
}

// The name must match an enumerator's text exactly. Whatever is not among the given items becomes
// None, even if the enum has it.
template <class Item>
Item ItemNamed(std::string_view name, std::initializer_list<Item> items) {
    const auto found = std::ranges::find_if(items, [name](Item item) { return ToString(item) == name; });
    return found == items.end() ? Item::None : *found;
}

} // namespace

void LobbyFrameView::Reset() {
    Log::Debug("RuntimeEventInitializer reset");
    // Only forgets the pointer; the view itself is not destroyed here.
    instance = nullptr;
}

void LobbyFrameView::OnCreate() {
    instance = this;
    WorldMapViewModel::Instance()->OnTotalNowStageVisible.Add({this, &LobbyFrameView::OnTotalNowStageVisible});

    const TargetPlatform platform = OSSettings->Value().RuntimePlatform;
    NetworkStatus->SetActive(true);
    FirebaseLoginStatus->SetActive(true);
    GooglePlayGamesLoginStatus->SetActive(platform == TargetPlatform::Android);
    GameCenterLoginStatus->SetActive(platform == TargetPlatform::Ios);
    MyPosition->SetActive(false);

    Visibility->PropertyChanged.Add({this, [this] { SetVisible(Visibility->Value()); }});
    // The listener above hears only later changes, so the present value has to be applied once by
    // hand.
    SetVisible(Visibility->Value());
    BannerWidth->PropertyChanged.Add({this, &LobbyFrameView::Resize});
    BannerHeight->PropertyChanged.Add({this, &LobbyFrameView::Resize});
    MyStarCount->PropertyChanged.Add({this, &LobbyFrameView::StarReFresh});
    MyGoldCount->PropertyChanged.Add({this, &LobbyFrameView::GoldRefresh});
    StarBoxCurrentStarCount->PropertyChanged.Add({this, &LobbyFrameView::OnChangeStarCount});
    StarBoxRequireStarCount->PropertyChanged.Add({this, &LobbyFrameView::OnChangeStarCount});
}

void LobbyFrameView::SetVisible(bool visible) {
    constexpr float kSecondsBetweenChecks = 2;
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetActive(visible);
    }
    // Comes after the loop, which may have turned on a banner that is not Active.
    ShowActiveBanners();
    for (const Ref<TextLocalization>& text : Object().GetAllInChildren<TextLocalization>()) {
        text->Reset();
    }
    const Callback<> check{this, &LobbyFrameView::CheckSystemStatus};
    // Stops the check when the frame is hidden, and keeps a second one from running beside the
    // first when it is shown twice in a row.
    CancelCall(check);
    if (visible) {
        StartRoutine(ProcessVisible());
        CallRepeatedly(0, kSecondsBetweenChecks, check);
    }
}

Routine LobbyFrameView::ProcessVisible() {
    // Taken before the wait, so the logged time includes the rest of the frame.
    const MilliSeconds began = MilliSeconds::CurrentTime();
    co_await EndOfFrame();
    SetupElements();
    Resize();
    Log::Debug("WorldFrameView:ProcessVisible time: {0}", MilliSeconds::CurrentTime().GetDiff(began).ToString());
}

void LobbyFrameView::SetupElements() {
    SplashCoinEffect->Object().SetActive(false);
    // Keeps the coins from flying when the frame appears; GoldSetting starts them when there is
    // gold to show.
    SplashCoinEffect->Stop();
    ToggleAdsFreeButton(!GameModel::Instance->GameData.IsAdsFree);
    SettingBanners();
    SetupRewards();
    UpdateQuickStart();
}

void LobbyFrameView::SettingBanners() const {
    constexpr int kLevelsPerRound = 8;
    constexpr int kFirstOnLeft = 2;
    constexpr int kLastOnLeft = 5;
    // Levels count from 1, places from 0. In each round of eight levels the third to the sixth put
    // the side banners on the left, the others on the right: level 11 has place 2 and goes left,
    // level 15 has place 6 and goes right.
    const int place = (PlayerPrefsModel::GetInt("CurrentLevel", 1) - 1) % kLevelsPerRound;
    for (const LobbyBanner& banner : SideBanners) {
        banner.Banner->SetParent(place >= kFirstOnLeft && place <= kLastOnLeft ? LeftUI : RightUI, Keep::LocalPlace);
    }
    ShowActiveBanners();
}

void LobbyFrameView::ShowActiveBanners() const {
    for (const auto* banners : {&SideBanners, &TopBanners}) {
        for (const LobbyBanner& banner : *banners) {
            banner.Banner->SetActive(banner.Active);
        }
    }
}

std::vector<LobbyBanner> LobbyFrameView::FindSideBanner(std::string_view name) const {
    return Named(SideBanners, name);
}

std::vector<LobbyBanner> LobbyFrameView::FindTopBanner(std::string_view name) const {
    return Named(TopBanners, name);
}

void LobbyFrameView::UpdateQuickStart() const {
    // The current level may lie past the last one, for instance after cheatClearStages has cleared
    // them all. With 100 levels, 101 then still shows as Level 100.
    const int level = std::min(GameModel::Instance->GameData.CurrentLevel, WorldMapViewModel::Instance()->MaxLevel);
    QuickStart->SetActive(true);
    QuickStartLevelText->Text = fmt::format("Level {0}", level);
}

void LobbyFrameView::Resize() const {
    const BannerAdOptions& banner = Game->BannerAdOptionsInLobby;
    // An overlay banner lies on top of the frame and needs no room, and a player without ads gets
    // none either. In these cases the controllers go back to their starting places, whatever the
    // banner's height.
    const bool needed = banner.Use && !banner.Overlay && !GameModel::Instance->GameData.IsAdsFree;
    MakeRoom<AdsHeightController>(Object(), needed, BannerHeight->Value());
    MakeRoom<AdsAnchorController>(Object(), needed, BannerHeight->Value());
}

void LobbyFrameView::CheckSystemStatus() const {
    // The child named by kBlock marks a fault, so it is on exactly when the service is not fine.
    const auto show = [](const Ref<SceneObject>& icon, bool fine) { icon->Find(kBlock)->SetActive(!fine); };
    const std::optional<CloudUser> user = Services::Auth().CurrentUser();
    show(NetworkStatus, Services::Device().IsOnline());
    // An anonymous user counts as not logged in, just like no user.
    show(FirebaseLoginStatus, user && !user->isAnonymous);

    const TargetPlatform platform = OSSettings->Value().RuntimePlatform;
    // Each game service is asked only on its own platform, and OnCreate shows only the matching
    // icon.
    if (platform == TargetPlatform::Android) {
        show(GooglePlayGamesLoginStatus, Services::PlayGames().IsSignedIn());
    } else if (platform == TargetPlatform::Ios) {
        show(GameCenterLoginStatus, Services::GameCenter().IsSignedIn());
    }
}

void LobbyFrameView::OnChangeStarCount() const {
    const int current = StarBoxCurrentStarCount->Value();
    const int required = StarBoxRequireStarCount->Value();
    StartBox->SetActive(true);
    StarCountLabel->Text = fmt::format("{} / {}", current, required);
    // A box that needs no stars can be opened, and shows so.
    StarGauge->FillAmount = required > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(required)) : 1;
    AbleToStarBoxAnimation->SetEnabled(current >= required);
    AbleToStarBoxCompleteEffect->SetActive(current >= required);
}

void LobbyFrameView::ToggleAdsFreeButton(bool enable) const {
    constexpr float kDimmed = 0.5f;
    Animator& animator = *AdsFree->GetInChildren<Animator>(IncludeInactive::Yes);
    animator.SetEnabled(enable);
    AdsFree->GetInChildren<ui::Control>(IncludeInactive::Yes)->SetInteractable(enable);
    AdsFree->Get<ui::Panel>()->Color.a = enable ? 1 : kDimmed;
    if (!enable) {
        // The animator may have been stopped in the middle of a movement, so the size is put back
        // to normal.
        animator.Object().SetLocalScale(1);
    }
}

void LobbyFrameView::goldplusclick() const {
    if (TakesTaps()) {
        OpenWithClick(PopupSlot::kShop);
        goldplus->Get<ButtonAnimator>()->Init();
    }
}

void LobbyFrameView::PackageiconClick() const {
    if (TakesTaps()) {
        OpenWithClick(PopupSlot::kPackages);
    }
}

void LobbyFrameView::freecoinlistclick() const {
    if (TakesTaps()) {
        // Opens without the click sound that OpenWithClick plays.
        PopupViewModel::INSTANCE().Open(PopupSlot::kFreeReward);
    }
}

void LobbyFrameView::RaiseLuckWheelReward() const {
    if (TakesTaps()) {
        LuckyWheelRewardEvent();
    }
}

void LobbyFrameView::RaiseTournament() const {
    if (TakesTaps()) {
        TournamentEvent();
    }
}

void LobbyFrameView::RaiseCompetition() const {
    if (TakesTaps()) {
        CompetitionEvent();
    }
}

void LobbyFrameView::CancelMoreGame() const {
    if (!GameModel::Instance->GameData.IsAdsFree) {
        AdSystem::Instance->Show(AdSystem::AdType::Banner, "LobbyFrameView");
    }
}

// Replaces the saved progress by one in which the levels before toStage are cleared, then quits
// the game. For 21, levels 1 to 20 get three stars and 21 becomes the current level, provided
// there are that many levels.
void LobbyFrameView::cheatClearStages(int toStage) const {
    constexpr int kGold = 10000;
    constexpr int kStars = 3;
    constexpr int kScore = 9999;
    // Has to stand before DeleteAll, so that a call with nothing to clear leaves the progress
    // alone.
    if (toStage <= 1) {
        return;
    }
    const int cleared = std::min(toStage - 1, WorldMapViewModel::Instance()->MaxLevel);
    GameModel& game = *GameModel::Instance;
    // Must come first, or it would wipe the values written below.
    PlayerPrefsModel::DeleteAll();
    game.SetGold(kGold);
    for (int level = 1; level <= cleared; ++level) {
        SSD statistics = game.GameData.SSD_GetData(level);
        statistics.BestStarCount = kStars;
        statistics.BestScore = kScore;
        game.GameData.SetBestStarCount(level, kStars, false);
        // The changes were made on a local object, so they count only once they are handed over
        // here.
        game.GameData.SSD_Save(level, statistics);
    }
    PlayerPrefsModel::SetInt("CurrentLevel", cleared + 1);
    Engine::Current().Quit();
}

// Knows these three boosters only; other names give None, which RewardView takes as no booster.
BoostItemType LobbyFrameView::ConvertToBoostItemType(std::string_view name) {
    return ItemNamed(name, {BoostItemType::MovePlus, BoostItemType::LineCandy, BoostItemType::BombDrop});
}

PowerItemType LobbyFrameView::ConvertToPowerItemType(std::string_view name) {
    return ItemNamed(name, {PowerItemType::Hammer, PowerItemType::Bomb, PowerItemType::Rainbow});
}

} // namespace palq
