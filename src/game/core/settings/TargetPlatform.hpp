/*
 * Lists the platforms OSSettings can name; its default is Android.
 */
#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(TargetPlatform, Android, Ios, Windows, Osx);

} // namespace palq
