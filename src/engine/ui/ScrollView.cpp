/*
 * Turns drags, wheel steps and direct calls into positions of the object, all applied through
 * MoveTo. During a drag one routine measures the speed; on release another takes over the same
 * handle and coasts with it, then hands over to the spring. Stop ends all of these and comes
 * before a new drag, wheel step or jump, so that they don't compete for the position.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Spring.hpp"
#include "engine/ui/WrapList.hpp"

namespace palq::ui {
namespace {

constexpr float kSpringStrength = 12;
constexpr float kWheelStep = 120;
/// However far it is dragged, it goes no further beyond an end than this.
constexpr float kLongestStretch = 140;
/// Momentum dies away at these rates, within the ends and beyond them.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnds = 45;
constexpr float kSlowestSpeed = 20;
constexpr float kFastestSpeed = 6000;
constexpr float kShortestThumb = 48;

constexpr auto kFrame = static_cast<float>(kFrameSeconds);

} // namespace

void ScrollView::MoveTo(Vec3 localPosition) {
    // The offset shifts against the object by the same amount, which keeps the region still on the
    // screen. It must be worked out before the position is overwritten.
    Object().Get<Panel>()->ClipOffset -= Vec2(localPosition - Object().LocalPosition());
    Object().SetLocalPosition(localPosition);
    // Listeners run before the thumb is updated, so content that they change is already counted.
    Moved();
    ShowThumb();
}

float ScrollView::Progress() const {
    const Range range = Limits();
    // When all the content fits, both ends are equal and the division would be by zero.
    return range.start == range.end ? 0 : Clamp01((Position() - range.start) / (range.end - range.start));
}

void ScrollView::SetProgress(float progress) {
    Stop();
    const Range range = Limits();
    MoveTo(PlaceAt(Lerp(range.start, range.end, Clamp01(progress))));
}

void ScrollView::Stop() {
    motion.Stop();
    speed = 0;
    if (const Ref<Spring> spring = Object().Get<Spring>()) {
        spring->Stop();
    }
}

// Hidden in the middle of a drag or a bounce, it must not come back stretched.
void ScrollView::OnDisable() {
    if (std::exchange(dragged, false) || speed != 0) {
        speed = 0;
        Object().Get<Spring>()->Begin(Object().LocalPosition(), kSpringStrength);
    }
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    Stop();
    dragged = true;
    dragPosition = Position();
    motion = StartRoutine(MeasureSpeed());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable may have ended the drag while the pointer was still down; the rest of its events
    // are ignored.
    if (!dragged) {
        return;
    }
    const Ref<Camera> camera = Camera::Of(Object());
    const auto toLocal = [&](Vec2 point) { return Object().WorldToLocal(camera->ScreenToWorld(point))[Axis()]; };
    // Both points go through the same transform, so the object's current place cancels out and
    // only the pointer's movement remains.
    dragPosition += toLocal(event.position) - toLocal(event.position - event.delta);

    const float within = Limits().Clamp(dragPosition);
    const float beyond = dragPosition - within;
    // Resistance grows with the distance: 280 beyond an end shows as 140 * 280 / (280 + 280) = 70,
    // and no drag reaches the full 140. Within the ends, beyond is 0 and the position is taken as
    // it is.
    MoveTo(PlaceAt(within + kLongestStretch * beyond / (std::abs(beyond) + 2 * kLongestStretch)));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    if (std::exchange(dragged, false)) {
        // Stops only the measuring, which never ends by itself. The full Stop would also clear the
        // speed that Coast starts from.
        motion.Stop();
        motion = StartRoutine(Coast());
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (dragged) {
        return;
    }
    const Ref<Spring> spring = Object().Get<Spring>();
    // A running spring is continued from its target, not from where it has got to, so quick wheel
    // steps add up. This has to be read before Stop ends the spring.
    const float from = spring->IsEnabled() ? Limits().Clamp(spring->Target[Axis()]) : Position();
    const float back = Movement == Direction::Vertical ? -kWheelStep : kWheelStep;
    Stop();
    spring->Begin(PlaceAt(from + event.wheel * back), kSpringStrength);
}

Vec3 ScrollView::PlaceAt(float position) const {
    Vec3 place = Object().LocalPosition();
    place[Axis()] = position;
    return place;
}

ScrollView::Range ScrollView::Limits() const {
    const int axis = Axis();
    const Rect clip = Object().Get<Panel>()->CurrentClip();
    const Rect content = Content();
    // Position plus clip does not change while scrolling, as MoveTo shifts them oppositely, so the
    // limits hold still. Vertically at position 0, with a clip from -200 to 200, content from -700
    // to 200 and no padding, the low ends meet at 500 and the high ends at 0.
    const float lowEndsMeet = Position() + clip.min[axis] - content.min[axis] + Padding;
    const float highEndsMeet = Position() + clip.max[axis] - content.max[axis] - Padding;
    if (Movement == Direction::Vertical) {
        // Content shorter than the region would put the end before the start; the maximum makes
        // them equal, which pins it to the top. The horizontal case pins it to the left likewise.
        return {highEndsMeet, std::max(lowEndsMeet, highEndsMeet)};
    }
    return {lowEndsMeet, std::min(lowEndsMeet, highEndsMeet)};
}

Rect ScrollView::Content() const {
    if (ContentBounds) {
        return *ContentBounds;
    }
    if (const Ref<WrapList> list = Object().GetInChildren<WrapList>()) {
        return list->Bounds();
    }
    std::optional<Rect> all;
    for (const Ref<Widget>& widget : Object().GetAllInChildren<Widget>()) {
        const Ref<Label> label = widget.As<Label>();
        // A label without a height has no rectangle to speak of, so its text is measured instead.
        const Rect own = label && label->Size.y == 0 ? label->TextBounds() : widget->LocalBounds();
        const Rect area = ToAncestor(widget->Object(), own, Object());
        all = all ? Rect{glm::min(all->min, area.min), glm::max(all->max, area.max)} : area;
    }
    return all.value_or(Rect{});
}

Routine ScrollView::MeasureSpeed() {
    constexpr float kSmoothing = 0.4f;
    for (float before = dragPosition;;) {
        co_await NextFrame();
        const float latest = (dragPosition - std::exchange(before, dragPosition)) / kFrame;
        // Smoothing evens out jerky input, yet lets a pause count: holding still takes a speed of
        // 1000 to 600, then 360, so a late release hardly coasts.
        speed = std::clamp(Lerp(speed, latest, kSmoothing), -kFastestSpeed, kFastestSpeed);
    }
}

Routine ScrollView::Coast() {
    const Ref<Spring> spring = Object().Get<Spring>();
    // A wheel step's spring or a new press of the left button ends the coasting early.
    while (std::abs(speed) > kSlowestSpeed && !spring->IsEnabled() && !Input::IsHeld(PointerButton::Left)) {
        const bool beyondEnds = Limits().Clamp(Position()) != Position();
        // From 1000 down to the slowest speed takes about 1.3 seconds of frames within the ends,
        // but under 0.1 beyond them.
        speed *= std::exp(-(beyondEnds ? kFrictionBeyondEnds : kFriction) * kFrame);
        MoveTo(PlaceAt(Position() + speed * kFrame));
        co_await NextFrame();
    }
    speed = 0;
    // A spring that is already running keeps its own target.
    if (!spring->IsEnabled()) {
        spring->Begin(Object().LocalPosition(), kSpringStrength);
    }
}

void ScrollView::ShowThumb() const {
    if (!Thumb) {
        return;
    }
    const int axis = Axis();
    const Range range = Limits();
    const Rect clip = Object().Get<Panel>()->CurrentClip();
    const float view = clip.Size()[axis];
    const float travel = std::abs(range.end - range.start);
    Thumb->SetEnabled(travel >= 1);
    // The thumb takes the share of the track that the view has of the content: a view of 400 with
    // 400 more to travel gives 200. The minimum keeps it visible in long lists.
    Thumb->Size[axis] = std::max(view * view / (view + travel), kShortestThumb);

    const float fromMiddle = (view - Thumb->Size[axis]) * (Progress() - 0.5f);
    Vec3 place = Thumb->Object().LocalPosition();
    // Adding the position turns the clip's centre into the parent's space, where the thumb lives.
    // Vertical progress runs downwards, hence the minus.
    place[axis] = Position() + clip.Center()[axis] + (Movement == Direction::Vertical ? -fromMiddle : fromMiddle);
    Thumb->Object().SetLocalPosition(place);
}

} // namespace palq::ui
