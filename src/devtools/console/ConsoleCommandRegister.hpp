#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class GameContinuePopup;
class GameEvent;
class GameSettings;

/// Teaches the debug console the game's own commands.
class ConsoleCommandRegister : public Component {
public:
    Ref<GameEvent> CheatRainbowEvent;
    /// Puts the lucky wheel's alarm and the instant ad reward into their test modes.
    Ref<GameEvent> TestRewardEvent;
    Ref<palq::GameSettings> GameSettings;

private:
    void OnStart() override;

    void CastCheatRainbow();
    void SetGameClear();
    void SetBonus();
    void SetGameClearAll();
    void ContinueFree();
    void ContinueAd();
    void ContinueGoldEnough();
    void ContinueGoldNotEnough();
    void IncreaseGold();
    void IncreaseStar();
    void TestReward();
    void IncreaseBoost();
    void IncreaesPower();

    void FailWithOffer(Callback<GameContinuePopup&> chooseOffer);
    Routine AsyncContinueCommand(Callback<GameContinuePopup&> chooseOffer);
};

} // namespace palq
