#pragma once

#include <optional>
#include <string>

#include "game/core/level/LevelData.hpp"
#include "playtest/TestApp.hpp"

namespace palq {

/// A cell's column and row.
using Cell = glm::ivec2;

/// The hands and eyes of a player in a match: it acts through the input queue, and waits for the board.
class MatchDriver {
public:
    /// The number of a level that is no part of the campaign: it has no tutorial, and nothing is locked in it.
    static constexpr int kSketchLevel = 999;

    explicit MatchDriver(TestApp& played) : App(played) {}

    TestApp& App;
    /// Whether danger mode applies to the matches that it starts.
    bool HelpsAfterFails = false;

    /// The same options for an application that goes straight to a match: no lobby, map, goal popup or tutorial.
    static TestAppOptions MatchesOnly(TestAppOptions options = {});

    static Vec2 ScreenPoint(Cell cell);
    /// Whether a touch there would reach the cell's piece, and not something that lies over the board.
    static bool CanTouch(Cell cell);
    /// The board is still, and waits for the player.
    static bool IsResting();
    /// Cleared, failed or left.
    static bool IsOver();
    /// What is wrong with a resting board, if anything.
    static std::optional<std::string> FindFault();

    LevelData LoadLevel(int number) const;
    /// Hands a level to the match controller, in place of whatever was being played.
    void Start(LevelData level, int number = kSketchLevel) const;
    /// Starts it, and waits until it takes a move.
    void Open(LevelData level, int number = kSketchLevel) const;

    /// These two return once the input has been taken, without waiting for what comes of it.
    void Drag(Cell from, Cell to) const;
    void Tap(Cell cell) const { App.Tap(ScreenPoint(cell)); }
    /// Drags, and settles.
    void Swap(Cell from, Cell to) const;
    /// Runs until the board rests or the match is over. Throws when it will do neither, or rests with a fault.
    void Settle() const;
};

} // namespace palq
