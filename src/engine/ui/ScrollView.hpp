#pragma once

#include <optional>

#include "engine/input/PointerHandler.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Grid.hpp"

namespace palq::ui {

class Widget;

/// Scrolls what lies under a clipping Panel by drag and wheel, with momentum, and springs back from beyond its ends.
/// It shares its object with that panel and a Spring. The object's local position is the scroll position; the clip
/// region stays where it was on the screen.
class ScrollView : public Component, public PointerHandler {
public:
    Direction Movement = Direction::Vertical;
    /// Room before and after the content.
    float Padding = 0;
    /// Where the content is, in the object's space. Without it, that is what a WrapList or else the widgets cover.
    std::optional<Rect> ContentBounds;
    /// Shares its parent with this object and shows the position along the clip region; hidden when all the content
    /// fits.
    Ref<Widget> Thumb;
    CallbackList<> Moved;

    void MoveTo(Vec3 localPosition);
    /// The nearest position along its movement at which the content covers the clip region.
    Vec3 WithinEnds(Vec3 localPosition) const { return PlaceAt(Limits().Clamp(localPosition[Axis()])); }
    /// Shows the top or the left end at once.
    void ResetPosition() { SetProgress(0); }
    /// From 0 at the top or the left end to 1 at the other.
    float Progress() const;
    void SetProgress(float progress);
    /// Ends momentum and spring.
    void Stop();
    /// Runs by itself after every move, and after a Grid under it has placed its cells.
    void ShowThumb() const;

private:
    /// The scroll positions, along the axis of movement, at which the content's two ends meet the clip region's.
    struct Range {
        float start;
        float end;

        float Clamp(float position) const { return std::clamp(position, std::min(start, end), std::max(start, end)); }
    };

    void OnStart() override { ShowThumb(); }
    void OnDisable() override;

    bool TakesTaps() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool TakesScrolls() const override { return true; }
    void OnScroll(const PointerEvent& event) override;

    int Axis() const { return Movement == Direction::Horizontal ? 0 : 1; }
    float Position() const { return Object().LocalPosition()[Axis()]; }
    Vec3 PlaceAt(float position) const;
    Range Limits() const;
    Rect Content() const;
    Routine MeasureSpeed();
    Routine Coast();

    bool dragged = false;
    /// Where the drag would have it, were there no ends.
    float dragPosition = 0;
    float speed = 0;
    RoutineHandle motion;
};

} // namespace palq::ui
