#pragma once

#include "engine/ui/Label.hpp"
#include "game/flow/GameStates.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class GameViewModel;
class ParticleSystem;

/// A popup that sells gold, and counts the player's up when some has been paid in.
class GoldCountingPopup : public BasePopup {
public:
    Ref<palq::GameViewModel> GameViewModel;
    Ref<ParticleSystem> SplashCoinEffect;
    /// The gold that has been paid and is still to be counted up.
    int addmoney = 0;

protected:
    bool IsInState(GameStates state) const;
    void ShowGoldAtRest(ui::Label& label) const;
    /// A closed popup shows nothing. A count-up that is running gives way.
    void StartCountUp(ui::Label& label);

private:
    Routine CountUp(Ref<ui::Label> label);

    /// What the label shows during a count-up, its step, and its colour before.
    int nowMoney = 0;
    int movegab = 0;
    Color orgColor;
    RoutineHandle counting;
};

} // namespace palq
