#pragma once

#include <string>

#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(MatchState, Prepare, BoostTime, Playing, Shuffling, BonusTime, BonusTimeSkip, GameClear, GameFail, GameGiveUp,
          GameContinue, End);

/// What a touch on the board does: start a swap, or place the selected power item or jelly fox.
PALQ_ENUM(TouchState, Switching, CashItemUse, JellyFoxDrop);

PALQ_ENUM(FailureType, None, LimitMove, TimeBombOver, ShufflingOver, HunterTargetOver);

/// Why moves were given.
PALQ_ENUM(MoveAddType, None, Continue, TruckStat);

/// How much help a player gets who keeps failing a level.
PALQ_ENUM(DangerLevel, Moderate, High, Extreme);

/// The kinds of continue that a fail offers. 0 to LastOutOfMoves count the earlier fails of the match.
struct ContinueTypes {
    static constexpr int LastOutOfMoves = 2;
    static constexpr int TimeBomb = 5;
    static constexpr int RestartOnly = 7;
};

struct MatchStatusResult {
    std::string LevelId;
    int RemainMove = 0;
};

} // namespace palq
