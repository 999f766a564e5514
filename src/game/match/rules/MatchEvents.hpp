#pragma once

#include <string>

#include "engine/core/Callback.hpp"
#include "engine/core/Math.hpp"

namespace palq {

enum class ColorType;

/// One booster is to be applied: its name, and the index of its cell (0 for extra moves).
class BoostItemEvent : public Referable, public CallbackList<std::string, int> {};

/// A score was gained: how much, where in the world, and by a piece of which colour.
using ScoreTextEvent = CallbackList<int, Vec3, ColorType>;

} // namespace palq
