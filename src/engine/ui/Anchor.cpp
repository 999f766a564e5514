/*
 * Keeps an object at a side of the screen by working out its whole position anew whenever an
 * offset is set.
 */
#include "engine/ui/Anchor.hpp"

#include <cstdlib>

#include "engine/core/Enum.hpp"
#include "engine/ui/Root.hpp"

namespace palq::ui {

Vec2 ToPivot(Side side) {
    constexpr int kPerRow = 3;
    // Sides run in rows from the bottom left: Right is 5, so column 2 and row 1, which gives (1,
    // 0.5).
    const std::div_t place = std::div(ToInt(side), kPerRow);
    return Vec2(place.rem, place.quot) / 2.0f;
}

void Anchor::SetRelativeOffset(Vec2 offset) {
    relativeOffset = offset;
    Place();
}

void Anchor::SetPixelOffset(Vec2 offset) {
    pixelOffset = offset;
    Place();
}

void Anchor::Place() {
    const Ref<Root> root = Object().GetInParents<Root>();
    const Vec2 screen = root ? root->ActiveSize() : Screen::Size();
    // Taking off a half makes the position count from the screen's centre.
    const Vec2 place = (ToPivot(side) - 0.5f + relativeOffset) * screen + pixelOffset;
    Object().SetLocalPosition({place, Object().LocalPosition().z});
}

} // namespace palq::ui
