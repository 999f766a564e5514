#pragma once

#include <string>
#include <string_view>

#include "engine/motion/ParticleSystem.hpp"
#include "scenes/theme/Theme.hpp"

/// The small things that make the match's popups lively.
namespace palq::theme {

/// Gives the label a text of the table, in whichever language is current when it is shown.
ui::Label& Localized(ui::Label& label, int textIndex);
void PlayWhenShown(SceneObject& object, std::string clip, float delaySeconds = 0);

/// These three give the object its animator.
void Pulse(SceneObject& object, float scale = 1.06f);
void Bob(SceneObject& object, float height = 6);
void PopIn(SceneObject& object);
/// A frame with no title that pops in over the dimmed screen each time `root` is shown.
PopupFrame AddPoppingPopup(SceneObject& root, Vec2 size, Callback<> onClose);

/// Rays of light that turn slowly, in steps.
ui::Image& AddRays(SceneObject& parent, Vec2 at, float size, Color color = {});
/// Looks over the ribbon of a frame of that height, from behind it.
SceneObject& AddPeekingMascot(const PopupFrame& frame, float frameHeight, std::string_view sprite);
/// The player's gold, in the top left corner of a popup's screen.
ui::Label& AddWallet(SceneObject& screen);
/// Puts a coin and a price after a button's caption, which gives up the room.
ui::Label& AddPrice(SceneObject& face, ui::Label& caption, Hue hue);

/// Sprites that fly out `reach` units from one place and shrink away, each time the system is shown.
ParticleSystem& AddBurst(SceneObject& parent, std::string_view sprite, Vec2 at, int count, float size, float reach);
ParticleSystem& AddCoinFountain(SceneObject& parent, Vec2 at, int count);
/// Flutters down over the whole screen, from a parent at its middle.
ParticleSystem& AddConfetti(SceneObject& parent);

} // namespace palq::theme
