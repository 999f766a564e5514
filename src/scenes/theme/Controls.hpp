#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "scenes/theme/Layout.hpp"

namespace palq::theme {

inline constexpr Vec2 kPillSize{232, 96};
inline constexpr Vec2 kSmallPillSize{160, 64};
inline constexpr float kRoundSize = 108;

/// A button without a look: add that under its Face.
ui::Button& AddButton(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Callback<> onClick = {});

struct PillButton {
    ui::Button& button;
    ui::Image& plate;
    ui::Label& label;

    /// Puts an icon before the text, as a coin before a price.
    ui::Image& AddLeadingIcon(std::string_view sprite) const;
};

/// Up to 72 high it is the small pill.
PillButton AddPillButton(SceneObject& parent, std::string name, Hue hue, std::string text, Vec2 at,
                         Callback<> onClick = {}, Vec2 size = kPillSize);

struct RoundButton {
    ui::Button& button;
    ui::Image& plate;
    ui::Image& icon;

    /// A word that overlaps the button's lower rim.
    ui::Label& AddCaption(Hue hue, std::string text) const;
};

/// The icon is a white "glyph-" sprite or any picture.
RoundButton AddRoundButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon, Vec2 at,
                           Callback<> onClick = {}, float size = kRoundSize);

/// A switch of 116 by 64.
ui::Toggle& AddToggle(SceneObject& parent, std::string name, Vec2 at);
ui::Toggle& AddCheckBox(SceneObject& parent, std::string name, Vec2 at, float size = 56);

/// In green, gold or pink. Its fill is 10 narrower than the track.
ui::ProgressBar& AddGauge(SceneObject& parent, Hue hue, Vec2 at, float width);
ui::Slider& AddSlider(SceneObject& parent, std::string name, Vec2 at, float width);
ui::TextField& AddTextField(SceneObject& parent, std::string name, Vec2 at, float width, std::string placeholder = {});

} // namespace palq::theme
