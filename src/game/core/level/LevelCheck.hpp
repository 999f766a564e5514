#pragma once

#include <optional>
#include <string>

#include "game/core/level/PanelType.hpp"

namespace palq {

struct LevelData;

/// Why a level cannot be played.
struct LevelFault {
    /// The index of the cell at fault, where it is one cell's.
    std::optional<int> Cell;
    std::string Reason;

    /// Such as "cell (3, 4): the cake lacks its part Cake_B".
    std::string ToString() const;
};

/// How much is asked of a level.
enum class Vetting {
    /// All that a level of the game needs to be played to its end.
    Level,
    /// What would break or hang a match, for a board drawn to try a rule: it may be too small to match on, run dry,
    /// have two colours or goals that it cannot meet, and so end in a way that no level should.
    Board,
};

/// The ranges that a level's numbers keep to. Each is wider than any level of the game needs.
struct LevelBounds {
    /// The moves shown in two digits. The bonus phase after a clear takes a turn for each move left.
    static constexpr int kMostMoves = 99;
    /// A count to collect, in the goals' three digits.
    static constexpr int kMostToCollect = 999;
    /// A score to reach, or to earn a star with.
    static constexpr int kMostScore = 10'000'000;
    /// The goals that the HUD has room for, a relic goal that the board adds among them.
    static constexpr int kMostGoals = 4;
    /// A time bomb's countdown, shown in two digits.
    static constexpr int kMostCountdown = 99;
    /// Colour odds are relative, and no level needs a colour a hundred times likelier than another.
    static constexpr float kMostColorOdds = 100;
    /// Pieces that match one another after a refill as often as among three colours of even odds.
    static constexpr int kFewestColors = 3;
};

/// The strengths that a layer of this kind may start with, as `{least, most}`; none for a kind without strength.
/// A cracker's and a ring's strength is the colour they want, with 7 for any.
std::optional<std::pair<int, int>> StrengthsOf(PanelType kind);

/// The first thing in the level that would break or hang a match, or keep it from being won, if there is one.
std::optional<LevelFault> FindLevelFault(const LevelData& level, Vetting vetting = Vetting::Level);

} // namespace palq
