/*
 * Defines the enumeration JackPotIncType with the values Const and Percent.
 */
#pragma once

#include "engine/core/Enum.hpp"

namespace palq::slot {

PALQ_ENUM(JackPotIncType, Const, Percent);

} // namespace palq::slot
