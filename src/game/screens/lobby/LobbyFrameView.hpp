#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Events.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

class Animator;
class GameSettings;
class OSSettings;
class ParticleSystem;

/// An offer's button in the lobby.
struct LobbyBanner {
    static constexpr const char* kPackages = "Package1";

    std::string Name;
    Ref<SceneObject> Banner;
    bool Active = true;
};

/// The counters, buttons and offers that lie over the world map; they are its object's children. Gold that is won in
/// the lobby goes through GoldSetting.
class LobbyFrameView : public Component {
public:
    /// The parameters of the two reward buttons' animators.
    static constexpr const char* kStill = "IDLE_STOP";
    static constexpr const char* kLively = "IDLE_ANI";
    /// The child of a status icon that marks a problem.
    static constexpr const char* kBlock = "Block";

    static inline Ref<LobbyFrameView> instance;
    static void Reset();

    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<FloatVariable> BannerWidth;
    Ref<FloatVariable> BannerHeight;
    Ref<StringVariable> GameState;
    Ref<StringVariable> FreeRewardMessage;
    Ref<BoolVariable> UseLuckWheelReward;
    Ref<BoolVariable> UseFreeReward;
    Ref<IntegerVariable> MyStarCount;
    Ref<IntegerVariable> MyGoldCount;
    Ref<IntegerVariable> StarBoxCurrentStarCount;
    Ref<IntegerVariable> StarBoxRequireStarCount;
    CallbackList<> LuckyWheelRewardEvent;
    CallbackList<> TournamentEvent;
    CallbackList<> CompetitionEvent;
    CallbackList<> FreeRewardEvent;
    CallbackList<> AdFreeEvent;
    Ref<palq::OSSettings> OSSettings;
    Ref<GameSettings> Game;
    /// The ad for a free reward is about to start.
    Ref<GameEvent> OnFreeCoin;

    Ref<ui::Label> MyGold;
    Ref<ui::Label> MyStar;
    /// The burst of coins, whose animation ends in AddMyGold.
    Ref<ui::Image> dailyrewardgold;
    Ref<ParticleSystem> SplashCoinEffect;
    /// Carries a ButtonAnimator.
    Ref<SceneObject> goldplus;
    Ref<ui::Image> supersaleicon;
    /// These two carry an animator.
    Ref<SceneObject> FreeRewardButton;
    Ref<SceneObject> LuckyWheelRewardButton;
    Ref<ui::Label> freecointime;
    Ref<SceneObject> freecoineffect;
    std::vector<LobbyBanner> TopBanners;
    /// They stand under LeftUI or RightUI, as the current level says.
    std::vector<LobbyBanner> SideBanners;
    Ref<SceneObject> RightUI;
    Ref<SceneObject> LeftUI;
    Ref<SceneObject> Share_icon;
    /// The button that leads back to the current stage.
    Ref<SceneObject> MyPosition;
    /// Carries a panel, which dims it.
    Ref<SceneObject> AdsFree;
    Ref<SceneObject> QuickStart;
    Ref<ui::Label> QuickStartLevelText;
    Ref<SceneObject> NetworkStatus;
    Ref<SceneObject> GooglePlayGamesLoginStatus;
    Ref<SceneObject> GameCenterLoginStatus;
    Ref<SceneObject> FirebaseLoginStatus;
    /// The star box.
    Ref<SceneObject> StartBox;
    Ref<ui::Label> StarCountLabel;
    Ref<ui::Image> StarGauge;
    Ref<SceneObject> AbleToStarBoxCompleteEffect;
    Ref<Animator> AbleToStarBoxAnimation;

    /// The gold that is still to be counted up.
    int addmoney = 0;

    /// Pays at once. On the world map a burst of coins and a count-up follow, and the menus take no taps meanwhile.
    void GoldSetting(int rewardmoney);
    /// Counts `addmoney`, which has been paid already, up on the label.
    void AddMyGold();
    /// How much of a reward a count-up shows in each frame.
    static int CountUpStep(int amount);
    void GoldRefresh() const;
    void StarReFresh() const;

    void ToggleAdsFreeButton(bool enable) const;
    void SetupRewards();
    void ResetLuckyWheelRewardState() const;
    void ResetFreeRewardState() const;
    std::vector<LobbyBanner> FindSideBanner(std::string_view name) const;
    std::vector<LobbyBanner> FindTopBanner(std::string_view name) const;

    // The buttons. The first seven do nothing while the menus take no taps.
    void goldplusclick() const;
    void PackageiconClick() const;
    void freecoinlistclick() const;
    void RaiseFreeReward();
    void RaiseLuckWheelReward() const;
    void RaiseTournament() const;
    void RaiseCompetition() const;
    void RaiseAdFree() const { AdFreeEvent(); }
    void CancelMoreGame() const;
    void Resset() const {}

    /// For development only: wipes the store, clears every level before that one, and quits.
    void cheatClearStages(int toStage) const;

    /// None for a name that is no item's.
    static BoostItemType ConvertToBoostItemType(std::string_view name);
    static PowerItemType ConvertToPowerItemType(std::string_view name);

private:
    void OnCreate() override;
    void SetVisible(bool visible);
    Routine ProcessVisible();
    void SetupElements();
    void SettingBanners() const;
    void ShowActiveBanners() const;
    void UpdateQuickStart() const;
    void Resize() const;
    void CheckSystemStatus() const;
    void OnTotalNowStageVisible(bool isFar) const { MyPosition->SetActive(isFar); }
    void OnChangeStarCount() const;

    void ShowFreeReward(bool lively, bool withCountdown) const;
    Routine UpdateRewardWaitTime();
    void AdsRewardResult();
    Routine CountUp();

    /// What the gold label shows during a count-up, its step, and its colour before.
    int nowMoney = 0;
    int movegab = 0;
    Color orgColor;
    RoutineHandle countdown;
};

} // namespace palq
