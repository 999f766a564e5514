#pragma once

#include "engine/render/DrawList.hpp"

namespace palq {

/// Fills the list with what the live cameras see now, in place of what it held.
void BuildFrame(DrawList& list);

} // namespace palq
