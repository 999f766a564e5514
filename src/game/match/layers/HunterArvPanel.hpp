#pragma once

#include "game/match/layers/ArrivalPanel.hpp"

namespace palq {

/// Where hunters are headed.
class HunterArvPanel : public ArrivalPanel {
public:
    static void Destroy(Board& board, Ref<HunterArvPanel> panel);
};

} // namespace palq
