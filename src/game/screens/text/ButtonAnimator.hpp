/*
 * Translates a button's flags into animator parameters. Init runs at each enabling and again when
 * a pop ends, so the flags decide what plays after either.
 */
#pragma once

#include "engine/motion/Animator.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/flow/GameModel.hpp"

namespace palq {

/// Sets the parameters of the animator on a button's object.
class ButtonAnimator : public Component {
public:
    static constexpr const char* kIdle = "IDLE_ANI";
    static constexpr const char* kPress = "BUTTON_PRESS";
    static constexpr const char* kDisplay = "BUTTON_DISPLAY";
    static constexpr const char* kPop = "BUTTON_POP";

    /// What it plays when it appears.
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

    void Init() {
        SetPressAniEnd();
        if (default_ani) {
            Set(kIdle, true);
        }
        if (button_diplay) {
            Set(kDisplay, true);
        }
        // The pop needs a game model, whose m_specialPopchk replaces it with the idle animation.
        if (GameModel::Instance && button_pop) {
            Set(GameModel::Instance->m_specialPopchk ? kIdle : kPop, true);
        }
    }

    void SetPressAni() { Set(kPress, true); }
    void SetPressAniEnd() { Set(kPress, false); }
    void ButtonDisplayEnd() { Set(kDisplay, false); }

    void EndButtonPop() {
        Set(kPop, false);
        // The flags change before Init runs, or it would start the pop again; now it sets the idle
        // parameter instead.
        button_pop = false;
        default_ani = true;
        Init();
    }

private:
    void OnEnable() override { Init(); }
    // Needs an Animator on the same object.
    void Set(const char* parameter, bool value) { Object().Get<Animator>()->SetBool(parameter, value); }
};

} // namespace palq
