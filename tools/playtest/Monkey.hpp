#pragma once

#include "playtest/TestApp.hpp"

namespace palq {

/// Plays at random for that many minutes of game time: taps, drags, keys, clock jumps, restarts and failing services.
/// Throws PlaytestFailure on an error, a count below zero, progress lost in a restart, or a screen without a way out.
/// Says how many actions it took.
int RunMonkey(const TestAppOptions& options, float minutes);

} // namespace palq
