/*
 * Plays a window's entrance and exit as tweens on its panel and background. FadeIn and FadeOut
 * capture the parts to fade on first use, then hand over to the alpha, move or scale routine that
 * the options choose. A tween that completes goes through EndIn or EndOut, which run the caller's
 * callback first and the fader's own list after it. MoveIn leaves the panel's starting place in
 * startPosition, so an exit to AsIs counts on an earlier MoveIn.
 */
#include "toolkit/windows/GuiFader_v2.hpp"

#include <algorithm>
#include <array>

namespace palq::toolkit {
namespace {

struct Placement {
    Position place;
    /// From the window's middle towards the edge.
    Vec2 towards;
    /// 1 beyond that edge, -1 within it.
    float side;
};

// CustomPosition and AsIs have no row, so PlaceOf answers with the panel's present place for them.
// Center has no direction, which cancels the reach.
constexpr std::array<Placement, 9> kPlacements{{
    {Position::LeftMiddleOut, {-1, 0}, 1},
    {Position::RightMiddleOut, {1, 0}, 1},
    {Position::MiddleBottomOut, {0, -1}, 1},
    {Position::MiddleTopOut, {0, 1}, 1},
    {Position::LeftMiddleIn, {-1, 0}, -1},
    {Position::RightMiddleIn, {1, 0}, -1},
    {Position::MiddleBottomIn, {0, -1}, -1},
    {Position::MiddleTopIn, {0, 1}, -1},
    {Position::Center, {0, 0}, 0},
}};

struct Collapse {
    ScaleType type;
    /// What is left of the panel's scale when it has shrunk.
    Vec3 kept;
    /// From its middle towards the edge that stays where it is.
    Vec2 edge;
};

// A kept of 1 leaves that axis alone and 0 flattens it. Top keeps the width, loses the height, and
// slides the panel up towards its upper edge as it shrinks.
constexpr std::array<Collapse, 7> kCollapses{{
    {ScaleType::CenterXY, {0, 0, 0}, {0, 0}},
    {ScaleType::CenterX, {1, 0, 0}, {0, 0}},
    {ScaleType::CenterY, {0, 1, 0}, {0, 0}},
    {ScaleType::Top, {1, 0, 0}, {0, 1}},
    {ScaleType::Bottom, {1, 0, 0}, {0, -1}},
    {ScaleType::Left, {0, 1, 0}, {-1, 0}},
    {ScaleType::Right, {0, 1, 0}, {1, 0}},
}};

Collapse CollapseOf(ScaleType type) {
    const auto found = std::ranges::find(kCollapses, type, &Collapse::type);
    return found != kCollapses.end() ? *found : Collapse{type, Vec3(1), {}};
}

} // namespace

// A custom place puts the panel at z 0, while the others keep the z it has.
void GuiFader_v2::PlacePanel() const {
    if (guiPanel) {
        const Position place = winOptions.instantiatePosition;
        guiPanel->Object().SetPosition(place == Position::CustomPosition ? Vec3(winOptions.position, 0)
                                                                         : PlaceOf(place));
    }
}

void GuiFader_v2::FadeIn(float tweenDelay, Callback<> completeCallBack) {
    if (!backGround && !guiPanel) {
        completeCallBack();
        return;
    }
    // The alphas have to be captured before AlphaFadeIn sets them to 0.
    Initialize();
    SetPartsActive(true);
    switch (winOptions.inAnim) {
    case WinAnimType::AlphaFade:
        AlphaFadeIn(tweenDelay, winOptions.inFadeAnim.time, winOptions.inEase, std::move(completeCallBack));
        break;
    case WinAnimType::Move:
        MoveIn(tweenDelay, winOptions.inEase, std::move(completeCallBack));
        break;
    case WinAnimType::Scale:
        ScaleIn(tweenDelay, winOptions.inEase, std::move(completeCallBack));
        break;
    }
}

void GuiFader_v2::FadeOut(float tweenDelay, Callback<> completeCallBack) {
    if (!backGround && !guiPanel) {
        completeCallBack();
        return;
    }
    Initialize();
    switch (winOptions.outAnim) {
    case WinAnimType::AlphaFade:
        AlphaFadeOut(tweenDelay, winOptions.outFadeAnim.time, winOptions.outEase, std::move(completeCallBack));
        break;
    case WinAnimType::Move:
        MoveOut(tweenDelay, winOptions.outEase, std::move(completeCallBack));
        break;
    case WinAnimType::Scale:
        ScaleOut(tweenDelay, winOptions.outEase, std::move(completeCallBack));
        break;
    }
}

void GuiFader_v2::AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, Callback<> completeCallBack) {
    // Set here and not left to the tween, so that the parts don't show during the delay.
    fObjectR.SetAlpha(0);
    FadeAlpha(0, 1, tweenTime)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .AddCompleteCallBack(EndIn(std::move(completeCallBack)));
}

void GuiFader_v2::AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, Callback<> completeCallBack) {
    fObjectR.SetActive(true);
    FadeAlpha(1, 0, tweenTime)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .AddCompleteCallBack(EndOut(std::move(completeCallBack)));
}

void GuiFader_v2::MoveIn(float tweenDelay, EaseAnim ease, Callback<> completeCallBack) {
    const Callback<> end = EndIn(std::move(completeCallBack));
    if (!guiPanel) {
        end();
        return;
    }
    const MoveAnim& anim = winOptions.inMoveAnim;
    // Has to be read before the tween moves the panel, as MoveOut returns here for AsIs.
    startPosition = guiPanel->Object().Position();
    // The mask's place wins over customPosition, but only when useMask is set and there is a mask.
    const Vec3 custom = anim.useMask && guiMask ? guiMask->Object().Position() : anim.customPosition;
    const Vec3 to = anim.toPosition == Position::CustomPosition ? custom : PlaceOf(anim.toPosition);
    MovePanel(to, anim.time).SetDelay(tweenDelay).SetEase(ease).AddCompleteCallBack(end);
}

void GuiFader_v2::MoveOut(float tweenDelay, EaseAnim ease, Callback<> completeCallBack) {
    if (!guiPanel) {
        completeCallBack();
        completeCallback_out();
        return;
    }
    const MoveAnim& anim = winOptions.outMoveAnim;
    // PlaceOf gives the present place for CustomPosition and AsIs, so both are replaced below.
    Vec3 to = PlaceOf(anim.toPosition);
    if (anim.toPosition == Position::CustomPosition) {
        to = anim.customPosition;
    } else if (anim.toPosition == Position::AsIs) {
        to = startPosition;
    }
    MovePanel(to, anim.time)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .AddCompleteCallBack(EndOut(std::move(completeCallBack)));
}

void GuiFader_v2::ScaleIn(float tweenDelay, EaseAnim ease, Callback<> completeCallBack) {
    const Callback<> end = EndIn(std::move(completeCallBack));
    if (!guiPanel) {
        end();
        return;
    }
    // A panel that is still growing would be taken for one of full size.
    SimpleTween::Cancel(scaleInTween, true, SimpleTween::CancelCondition::SetEndValue);
    scaleInTween =
        ScalePanel(winOptions.inScaleAnim, true).SetDelay(tweenDelay).SetEase(ease).AddCompleteCallBack(end).ID();
}

void GuiFader_v2::ScaleOut(float tweenDelay, EaseAnim ease, Callback<> completeCallBack) {
    if (!guiPanel) {
        completeCallBack();
        completeCallback_out();
        return;
    }
    ScalePanel(winOptions.outScaleAnim, false)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .AddCompleteCallBack(EndOut(std::move(completeCallBack)));
}

// Runs once, so a background or panel assigned later is not captured. The mask is switched on and
// off with the others but takes no part in the alpha fade.
void GuiFader_v2::Initialize() {
    if (std::exchange(initialised, true)) {
        return;
    }
    for (const Ref<ui::Widget>& part : {backGround, guiPanel}) {
        if (part) {
            fObjectR.Add(FaderObjectsRec(part->Object()));
        }
    }
}

// Needs a panel, and a widget on the fader's own object. For a window 800 wide centred on x 0 and
// a panel 200 wide, LeftMiddleOut reaches (800 + 200) / 2 = 500, so the middle goes to -500 and
// the panel's right edge touches the window's left edge at -400. LeftMiddleIn reaches (800 - 200)
// / 2 = 300, so the panel spans -400 to -200.
Vec3 GuiFader_v2::PlaceOf(Position place) const {
    const Vec3 now = guiPanel->Object().Position();
    const auto placement = std::ranges::find(kPlacements, place, &Placement::place);
    if (placement == kPlacements.end()) {
        return now;
    }
    const Rect window = Object().Get<ui::Widget>()->WorldBounds();
    const Vec2 reach = (window.Size() + placement->side * guiPanel->WorldBounds().Size()) / 2.0f;
    return {window.Center() + placement->towards * reach, now.z};
}

GuiFader_v2::Run& GuiFader_v2::FadeAlpha(float from, float to, float seconds) {
    return SimpleTween::Value(Object(), from, to, seconds).SetOnUpdate({this, [this](float v) {
                                                                            fObjectR.SetAlphaK(v);
                                                                        }});
}

// Starts from where the panel is at this call, not where it is once the delay is over. Like the
// other tweens it runs under the fader's object, which is the one OnDestroy cancels.
GuiFader_v2::Run& GuiFader_v2::MovePanel(Vec3 to, float seconds) {
    SceneObject& panel = guiPanel->Object();
    return SimpleTween::Value(Object(), panel.Position(), to, seconds)
        .SetOnUpdateV3({&panel, &SceneObject::SetPosition});
}

// Takes the panel's present scale, place and bounds as those of full size. With Top, a panel 100
// high and centred on y 0 has toEdge 50; at a share of 0.25 it is 25 high with its middle at 50 *
// 0.75 = 37.5, so its top stays at 50.
GuiFader_v2::Run& GuiFader_v2::ScalePanel(const ScaleAnim& anim, bool growing) {
    SceneObject& panel = guiPanel->Object();
    const Collapse collapse = CollapseOf(anim.scaleType);
    const Vec3 toEdge(collapse.edge * guiPanel->WorldBounds().Size() / 2.0f, 0);
    const auto show = [&panel, collapse, toEdge, full = panel.LocalScale(), middle = panel.Position()](float share) {
        panel.SetLocalScale(Lerp(full * collapse.kept, full, share));
        if (toEdge != Vec3{}) {
            panel.SetPosition(middle + toEdge * (1 - share));
        }
    };

    const float from = growing ? 0 : 1;
    // Applied at once, so that a delayed entrance doesn't begin with the panel at full size. It
    // must follow the measuring of toEdge, which would otherwise see the shrunken bounds.
    show(from);
    return SimpleTween::Value(Object(), from, 1 - from, anim.time).SetOnUpdate({&panel, show});
}

Callback<> GuiFader_v2::EndIn(Callback<> completeCallBack) {
    return {this, [this, done = std::move(completeCallBack)] {
                done();
                completeCallback_in();
            }};
}

// The parts are hidden before either callback runs, so listeners find the window already out of
// sight.
Callback<> GuiFader_v2::EndOut(Callback<> completeCallBack) {
    return {this, [this, done = std::move(completeCallBack)] {
                SetPartsActive(false);
                done();
                completeCallback_out();
            }};
}

void GuiFader_v2::SetPartsActive(bool active) const {
    for (const Ref<ui::Widget>& part : {guiMask, guiPanel, backGround}) {
        if (part) {
            part->Object().SetActive(active);
        }
    }
}

} // namespace palq::toolkit
