#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/input/Input.hpp"
#include "engine/render/Letterbox.hpp"

namespace palq {

/// What an event of the mouse or the keyboard means to the engine; nothing for any other. The letterbox is in the
/// window's own coordinates, which are not pixels on a dense display.
std::optional<input::Event> ToPlayerInput(const SDL_Event& event, const Letterbox& letterbox);

} // namespace palq
