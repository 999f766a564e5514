#pragma once

#include "game/match/turns/BaseTurn.hpp"

namespace palq {

class Board;

/// Brings a new bear onto one of the bear starts every few moves.
class BearSpawnTurn : public BaseTurn {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    bool IsBearWanted() const;
    void JellyBearSpawn(Board& board, const Callback<>& complete);

    int SpwanCnt = 0;
    /// Moves since the last spawn.
    int Bear_Interval = 0;
};

} // namespace palq
