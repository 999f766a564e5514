#pragma once

#include "engine/core/Enum.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class BannerPopupController;
class BoolVariable;
class DevelopmentSetting;
class GameEvent;
class GameSettings;
class IntegerVariable;

namespace ui {
class Label;
}

/// An offer that the developer console has forced.
PALQ_ENUM(GameContinueStatus, None, Free, Ad, GoldEnough, GoldNotEnough);

/// Says why the level was lost, and offers one way to keep playing. The match's flow carries it out and closes this.
class GameContinuePopup : public BasePopup {
public:
    // Set by the scene.
    Ref<IntegerVariable> Gold;
    /// The match can be neither continued nor played again.
    Ref<BoolVariable> SingleAttempt;
    CallbackList<> InitEvent;
    Ref<GameEvent> ExitEvent;
    Ref<GameEvent> RestartEvent;
    Ref<GameEvent> ContinueFreeEvent;
    Ref<GameEvent> ContinueAdEvent;
    Ref<GameEvent> ContinueGoldEvent;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    Ref<GameSettings> Game;
    Ref<ui::Label> nowgold;
    Ref<ui::Label> infotxt;
    Ref<ui::Label> title;
    Ref<SceneObject> continueFree;
    Ref<SceneObject> continueAds;
    Ref<SceneObject> continueGold;
    Ref<ui::Label> continueFree_Label;
    Ref<ui::Label> continueAds_Label;
    Ref<ui::Label> continueGold_Label;
    Ref<ui::Label> continueGold_Price;
    /// What stands behind an offer, and what fills the popup when there is none.
    Ref<SceneObject> BG;
    Ref<SceneObject> BGLarge;
    Ref<SceneObject> KeepPlayButton;
    Ref<SceneObject> KeepPlayRestartButton;
    Ref<SceneObject> GameOverRestartButton;
    Ref<SceneObject> GameOverLeaveButton;

    // Set by the match controller before it opens the popup.
    /// One of ContinueTypes.
    int continueType = 0;
    /// 1 for the first fail of the match.
    int failCnt = 0;

    void Init() override;
    void OnUncovered() override { nowGoldSetting(); }
    /// Chooses the offer anew.
    void Refresh();
    /// The same after a press that led to nothing.
    void OfferAgain();
    void nowGoldSetting();
    bool IsContinueFree() const;

    void ContinueMatch();
    void OpenShopPopup();
    void Click_EndGame();
    void EndMatch();
    void RestartMatch();
    void BackButtonClick() override { EndMatch(); }
    void SpecialiconClick();

    // For the developer console.
    void SetFree();
    void SetAd();
    void SetGold(bool hasGold);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    void ShowReason();
    void HideOffers();
    void ShowOffer(SceneObject& button, ui::Label& caption, Ref<GameEvent> event);
    /// An ad may pay for the continue, and one is ready.
    bool IsAdAtHand() const;
    bool IsGoldShort() const;
    void RaiseOnceClosed(Ref<GameEvent> event);
    void OnClosed();
    BannerPopupController& Controller() const;

    int continuePrice = 0;
    Ref<GameEvent> ContinueEvent;
    Ref<GameEvent> leavingEvent;
    GameContinueStatus simulateStatus = GameContinueStatus::None;
    bool activeContinue = false;
    bool inputEnable = true;
};

} // namespace palq
