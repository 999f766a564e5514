#pragma once

#include "engine/scene/Component.hpp"
#include "messaging/BaseStateMachine.hpp"
#include "messaging/Events.hpp"

namespace palq {

class GameModel;
class GameSettings;
class MatchModel;

/// Tells the player, after a cleared level, that a free spin of the lucky wheel is waiting. It fills the toast, shows
/// it after a short delay, and hides it again after a while, when the next level is prepared, or when the application
/// moves on. It speaks up at most once in each cool-down, which outlasts a restart.
class AlarmViewModel : public Component {
public:
    /// After every cleared level, without the other conditions.
    bool TestMode = false;
    /// Carries the message.
    Ref<StringEvent> DisplayEvent;
    Ref<GameEvent> HideEvent;
    /// What the toast's buttons raise.
    Ref<GameEventVariable> Confirm;
    Ref<GameEventVariable> Close;
    Ref<StringVariable> Message;
    Ref<StringVariable> Date;
    Ref<StringVariable> Image;

    Ref<StringEvent> DisplayCommand;
    Ref<GameEvent> HideCommand;
    /// In seconds, all three.
    Ref<FloatVariable> DisplayDelayTime;
    Ref<FloatVariable> AutoHideTime;
    Ref<LongVariable> AlarmRefreshTime;

    Ref<palq::GameSettings> GameSettings;
    Ref<palq::GameModel> GameModel;
    Ref<BaseStateMachine> GameStateModel;
    Ref<palq::MatchModel> MatchModel;
    Ref<IntegerVariable> AlarmLuckyWheelRequireLevel;
    /// The events that the toast's buttons are given.
    Ref<GameEventVariable> AlarmLuckyWheelConfirm;
    Ref<GameEventVariable> AlarmLuckyWheelClose;

    bool IsAutoImpressionAdsShow() const;
    bool IsGoldBoxLevel() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnStateChanged();
    void OnGameStateChanged() const;
    bool IsDue() const;
    void OnDisplay(const std::string& message);
    void OnHide();
    Routine Display(std::string message);
    Routine HideLater();

    RoutineHandle autoHiding;
};

} // namespace palq
