#pragma once

#include <cstdint>

#include "engine/core/Random.hpp"
#include "playtest/match/MatchDriver.hpp"
#include "playtest/match/MoveJudge.hpp"

namespace palq {

/// Plays like a decent casual player: it goes for the goals and for special pieces, overlooks a move now and then,
/// and buys nothing. Its own chance is apart from the game's. Throws PlaytestFailure when the game can no longer move.
class Bot {
public:
    explicit Bot(TestApp& app) : driver(app), random(app.Options().seed) {}

    /// Makes one move on a resting board, and waits for what comes of it.
    void PlayMove();
    /// Until the level is cleared or failed.
    void PlayToEnd();

private:
    std::optional<BotMove> ChooseSwap(MoveJudge& judge);
    bool JumpFox(const MoveJudge& judge) const;
    void GetPastTutorial() const;

    MatchDriver driver;
    RandomSource random;
};

} // namespace palq
