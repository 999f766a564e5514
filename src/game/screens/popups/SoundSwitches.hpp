#pragma once

namespace palq {

// The switches of the options and of the pause: each turns its sound on or off at once and for good, clicks (when
// the effects are on), and returns whether its sound is on now.
bool SwitchEffects();
bool SwitchMusic();

} // namespace palq
