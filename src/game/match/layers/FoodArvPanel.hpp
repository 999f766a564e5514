#pragma once

#include "game/match/layers/ArrivalPanel.hpp"

namespace palq {

/// Where food is collected.
class FoodArvPanel : public ArrivalPanel {};

} // namespace palq
