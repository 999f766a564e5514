#pragma once

#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/windows/FaderObject.hpp"
#include "toolkit/windows/WindowOpions.hpp"

namespace palq::toolkit {

/// Brings a window in and takes it out, by fading, moving or scaling. It sits on the window's root, beside a widget
/// that gives the window's rectangle.
class GuiFader_v2 : public Component {
public:
    WindowOpions winOptions;
    /// The dimming layer, the part that moves or scales, and a mask. Each may be left empty.
    Ref<ui::Widget> backGround;
    Ref<ui::Widget> guiPanel;
    Ref<ui::Widget> guiMask;
    CallbackList<> completeCallback_in;
    CallbackList<> completeCallback_out;

    /// Puts the panel at the options' instantiatePosition.
    void PlacePanel() const;

    /// These play the animation that the options name.
    void FadeIn(float tweenDelay, Callback<> completeCallBack);
    void FadeOut(float tweenDelay, Callback<> completeCallBack);

    void AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback<> completeCallBack);
    void AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback<> completeCallBack);
    /// Moves and scales last as long as the options say.
    void MoveIn(float tweenDelay, EaseAnim ease, Callback<> completeCallBack);
    void MoveOut(float tweenDelay, EaseAnim ease, Callback<> completeCallBack);
    void ScaleIn(float tweenDelay, EaseAnim ease, Callback<> completeCallBack);
    void ScaleOut(float tweenDelay, EaseAnim ease, Callback<> completeCallBack);

    /// Captures the objects to fade, with their alphas, unless that has been done.
    void Initialize();
    void SetInitState() { fObjectR.SetInitState(); }

private:
    using Run = SimpleTween::SimpleTweenObject;

    void OnDestroy() override { SimpleTween::ForceCancel(Object()); }

    /// Where the panel's middle is for a place at an edge or the centre; for any other, where it is now.
    Vec3 PlaceOf(Position place) const;
    Run& FadeAlpha(float from, float to, float seconds);
    Run& MovePanel(Vec3 to, float seconds);
    Run& ScalePanel(const ScaleAnim& anim, bool growing);

    Callback<> EndIn(Callback<> completeCallBack);
    Callback<> EndOut(Callback<> completeCallBack);
    void SetPartsActive(bool active) const;

    bool initialised = false;
    FaderObjectsRec fObjectR;
    Vec3 startPosition{};
    int scaleInTween = 0;
};

} // namespace palq::toolkit
