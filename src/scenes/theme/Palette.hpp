#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.hpp"
#include "engine/text/TextStyle.hpp"

/// The look of every screen, as short builders. Each adds a last child to `parent`, at a position in layout units from
/// the parent's origin, and what is added later is drawn later.
namespace palq::theme {

/// Green goes forward (once on a screen), orange is the second choice, red closes or counts, and stone is switched off.
PALQ_ENUM(Hue, Green, Orange, Blue, Pink, Red, Purple, Gold, Stone);

inline constexpr Color kCocoa = Color::Hex(0x77400f);
inline constexpr Color kCaramel = Color::Hex(0xa0652f);
inline constexpr Color kCream = Color::Hex(0xfff6e2);
inline constexpr Color kDusk = Color::Hex(0x2c0f58);

Color OutlineOf(Hue hue);
/// The name of a family's sprite in a hue, such as "pill-green".
std::string SpriteName(std::string_view family, Hue hue);

/// White letters outlined in the hue of what they sit on.
TextStyle OnColor(Hue hue, float size);
/// A title on the pink ribbon, kept to one line.
TextStyle OnRibbon(float size);
/// Plain cocoa letters, for cards, wells and popups.
TextStyle OnCream(float size = 32, TextAlign align = TextAlign::Center);
/// The lighter, smaller word above a number.
TextStyle Caption(float size = 24);

} // namespace palq::theme
