#pragma once

#include <string>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "scenes/theme/Palette.hpp"
#include "toolkit/sound/SoundControls.hpp"

namespace palq {

/// A wide pill of a slot menu, with a click sound, whose label turns lighter while it is held.
ui::Button& AddMenuPill(SceneObject& parent, std::string name, theme::Hue hue, std::string text, Vec2 at,
                        Callback<> click);

/// A round switch of the sound or the music, which shows whether it is on.
void AddSoundSwitch(SceneObject& parent, toolkit::SoundMusic kind, Vec2 at);

/// A machine's menu at the bar's right end: its button slides a panel in from the screen's edge and back, with the
/// sound and music switches, the way back to the lobby and the way out of the game.
void AddSlidingMenu(SceneObject& bar, Vec2 buttonAt, Callback<> lobby, Callback<> quit);

} // namespace palq
