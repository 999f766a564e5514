#pragma once

#include "engine/core/Json.hpp"
#include "playtest/TestApp.hpp"

namespace palq {

/// How many scene objects there are: `objects` in all, `inPools` in the subtrees of pooled instances, `inLists` in the
/// rows of scrolled lists, whose number follows what is in sight, and the `others`.
Json CountObjects();

/// Plays that many levels one after the other in one run, from the map and back to it by the result's buttons, and
/// prints a JSON line with the count of objects after every tenth; `byName` adds the objects outside the pools, counted
/// by their paths.
void RunObjectCount(const TestAppOptions& options, int levels, bool byName);

} // namespace palq
