#pragma once

#include "scenes/theme/Controls.hpp"
#include "scenes/theme/Layout.hpp"
#include "scenes/theme/Palette.hpp"
#include "scenes/theme/Plates.hpp"
