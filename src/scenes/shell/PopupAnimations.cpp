/*
 * Gives popups their opening and closing motion. Each Animate function builds a PopupStates, which
 * starts with the opening clip and the state at rest, adds one or more closings that a parameter
 * sets off, and is finished with the step from opening to rest. The end of a closing clip calls
 * back into the popup's controller or the caller. The state names also serve IsPopupAtRest, which
 * the back key asks before it closes a popup.
 */
#include "scenes/shell/PopupAnimations.hpp"

#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Widget.hpp"

namespace palq {
namespace {

constexpr const char* kOpening = "Opening";
constexpr const char* kAtRest = "AtRest";
constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.26f;
/// Far enough to take any popup off the screen.
constexpr float kOffScreen = 1400;

// Grows from 0.6 past full size to 1.06 and settles at 1, which gives the spring.
Clip SpringOpen(SceneObject& body) {
    return Clip().Scale(body, {{0, 0.6f}, {0.17f, 1.06f, Ease::OutQuad}, {kOpenSeconds, 1}});
}

Clip DropIn(SceneObject& body) {
    // The resting height is read now, while the clip is built, so the body must already stand in
    // its final place. SlideOut depends on the same.
    const float rest = body.LocalPosition().y;
    return Clip().Y(body, {{0, rest + kOffScreen}, {0.3f, rest - 30, Ease::OutQuad}, {0.42f, rest}});
}

/// Winds up the other way first.
Clip SlideOut(SceneObject& body, float direction) {
    // With a rest of 0 and a direction of -1, the body rises to 24, then falls to -1400.
    const float rest = body.LocalPosition().y;
    return Clip().Y(body, {{0, rest},
                           {0.07f, rest - direction * 24, Ease::OutQuad},
                           {kCloseSeconds, rest + direction * kOffScreen, Ease::InQuad}});
}

Clip ShrinkAway(SceneObject& body) {
    return Clip().Scale(body, {{0, 1}, {0.07f, 1.05f, Ease::OutQuad}, {0.2f, 0, Ease::InQuad}});
}

/// The states that all popups share, and the unseen shield that covers one while it closes.
class PopupStates {
public:
    // The popup needs its panel, at its final depth, before this runs. Popups in the stacking list
    // lie 20 apart, so a shield 9 above its own popup still lies below the next: at 120 it gets
    // 129, and the next popup is at 140.
    PopupStates(SceneObject& popup, Clip opening) : animator(popup.Add<Animator>()), shield(popup.AddChild("Shield")) {
        constexpr int kOverEverything = 9;
        shield.Add<ui::Panel>(popup.Get<ui::Panel>()->Depth() + kOverEverything);
        shield.Add<ui::Widget>(Screen::Size() * 2.0f).Solid = true;
        shield.SetActive(false);

        // A closing raises the shield and does not lower it again, so the opening has to.
        opening.Event(0, Shielding(false));
        // What drives the game from outside, through a real window, waits for this before it taps the popup.
        const Callback<> opened(&popup, [object = &popup] { Log::Debug("The popup {} has opened", object->Name()); });
        animator.AddState(kOpening, std::move(opening)).AddState(kAtRest, Clip().Event(0, opened));
    }

    void AddClosing(const char* parameter, Clip clip, Callback<> atEnd) {
        // The shield goes up with the first moment of the clip, so no tap can reach the popup's
        // buttons while it moves away.
        clip.Event(0, Shielding(true)).AtEnd(std::move(atEnd));
        animator.AddState(parameter, std::move(clip));
        // The parameter doubles as the state's name. Leaving from both states lets a popup be
        // closed before it has finished opening.
        for (const char* from : {kOpening, kAtRest}) {
            animator.AddTransition({.from = from, .to = parameter, .when = parameter});
        }
    }

    /// Last, so that a close that is asked for while the popup opens comes first.
    void Finish() { animator.AddTransition({.from = kOpening, .to = kAtRest, .atEnd = true}); }

private:
    Callback<> Shielding(bool shielded) const {
        return {&shield, [object = &shield, shielded] { object->SetActive(shielded); }};
    }

    Animator& animator;
    SceneObject& shield;
};

} // namespace

ParentPopupController& AnimateAsParent(SceneObject& popup, SceneObject& body) {
    using Controller = ParentPopupController;
    PopupStates states(popup, SpringOpen(body));
    auto& controller = popup.Add<Controller>();
    // The callbacks point at the controller, so it has to be added before the closings.
    states.AddClosing(Controller::kToBottom, SlideOut(body, -1), {&controller, &Controller::Popup_pop_WorldMap});
    states.AddClosing(Controller::kComeBackGame, ShrinkAway(body), {&controller, &Controller::Popup_pop_Game});
    states.Finish();
    return controller;
}

ChildPopupController& AnimateAsChild(SceneObject& popup, SceneObject& body) {
    using Controller = ChildPopupController;
    PopupStates states(popup, SpringOpen(body));
    auto& controller = popup.Add<Controller>();
    states.AddClosing(Controller::kToTop, SlideOut(body, 1), {&controller, &Controller::Popup_pop});
    states.Finish();
    return controller;
}

BannerPopupController& AnimateAsBanner(SceneObject& popup, SceneObject& body) {
    using Controller = BannerPopupController;
    PopupStates states(popup, DropIn(body));
    auto& controller = popup.Add<Controller>();
    states.AddClosing(Controller::kToBottom, SlideOut(body, -1), {&controller, &Controller::Popup_pop});
    // Both closings end in the same call; they differ only in the way the body leaves.
    states.AddClosing(Controller::kToWorldMap, SlideOut(body, 1), {&controller, &Controller::Popup_pop});
    states.Finish();
    return controller;
}

void AnimateWithOwnClosing(SceneObject& popup, SceneObject& body, const char* parameter, Callback<> atEnd) {
    PopupStates states(popup, SpringOpen(body));
    states.AddClosing(parameter, SlideOut(body, -1), std::move(atEnd));
    states.Finish();
}

bool IsPopupAtRest(const SceneObject& popup) {
    // A popup without an animator has no opening to wait for and counts as at rest whenever it is
    // active.
    const Ref<Animator> animator = popup.Get<Animator>();
    return popup.IsActiveInScene() && (!animator || animator->CurrentState().name == kAtRest);
}

} // namespace palq
