#pragma once

#include "scenes/theme/Controls.hpp"

namespace palq::theme {

/// A raised cream plate that stops the pointer; at least 84 by 90.
ui::Image& AddCard(SceneObject& parent, Vec2 at, Vec2 size);
/// A sunken place for a number; up to 60 high it is round at the ends.
ui::Image& AddWell(SceneObject& parent, Vec2 at, Vec2 size);

/// A plate with a text on it. Hide both through the plate's object.
struct LabelledPlate {
    ui::Image& plate;
    ui::Label& label;
};

/// A count at a button's corner, in red or green.
LabelledPlate AddBadge(SceneObject& parent, std::string text, Vec2 at, Hue hue = Hue::Red);
/// A heading, 52 high, in pink, blue, green, gold or purple.
LabelledPlate AddTag(SceneObject& parent, Hue hue, std::string text, Vec2 at, float width);
/// A well with an icon over its left end, as for the gold.
LabelledPlate AddCounter(SceneObject& parent, std::string_view icon, std::string text, Vec2 at, float width);

struct PopupFrame {
    /// Add the content here. Its origin is the middle of the biscuit.
    SceneObject& body;
    ui::Label& title;
    /// Named "Close", on the ribbon's right end. Deactivate its object where a popup cannot be dismissed.
    ui::Button& close;
    /// The part of the cream face that the ribbon and the icing leave free.
    Rect content;
};

inline constexpr float kPopupWidth = 576;

/// An iced biscuit that stops the pointer, named "Frame"; its origin is its middle.
SceneObject& AddBiscuit(SceneObject& parent, Vec2 size, Vec2 at = {});
/// An iced biscuit under a ribbon that reaches 52 above it. It is 470 wide at least.
PopupFrame AddPopupFrame(SceneObject& parent, std::string title, Vec2 size, Callback<> onClose = {}, Vec2 at = {});

} // namespace palq::theme
