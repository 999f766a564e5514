#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The side from which a cell receives its pieces. List is no side: in level data it marks where a refill starts.
PALQ_ENUM(DROP_DIR, U, D, L, R, List);

/// One of a cell's eight neighbours.
PALQ_ENUM(SQR_DIR, NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT);

} // namespace palq
