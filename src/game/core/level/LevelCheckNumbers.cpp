#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/core/level/LevelCheckParts.hpp"

namespace palq {
namespace level_check {
namespace {

using Bounds = LevelBounds;

/// A field of the level, by its name in the file, and the numbers that it may hold.
struct Range {
    std::string_view name;
    int LevelData::* field;
    int least;
    int most;
};

// A family's pacing: no more can be on the board than it has cells, and a rhythm of more moves than a level has would
// never come round.
#define PALQ_PACING(family)                                                                       \
    Range{#family "_MinExist", &LevelData::family##_MinExist, 0, kCellCount},                     \
        Range{#family "_MaxExist", &LevelData::family##_MaxExist, 0, kCellCount},                 \
        Range{#family "_Interval", &LevelData::family##_Interval, 0, Bounds::kMostMoves}, Range { \
        #family "_SpawnCnt", &LevelData::family##_SpawnCnt, 0, kCellCount                         \
    }

const std::array kRanges{
    Range{"limit_Move", &LevelData::limit_Move, 1, Bounds::kMostMoves},
    Range{"TimeBomb_FirstCount", &LevelData::TimeBomb_FirstCount, 1, Bounds::kMostCountdown},
    Range{"FireTimeBomb_FirstCount", &LevelData::FireTimeBomb_FirstCount, 1, Bounds::kMostCountdown},
    // Ice cream spreads once this many moves have passed, so 0 and 1 would be alike.
    Range{"IceCream_Interval", &LevelData::IceCream_Interval, 1, Bounds::kMostMoves},
    Range{"IceCreamCreator_Interval", &LevelData::IceCreamCreator_Interval, 1, Bounds::kMostMoves},
    Range{"food_MaxExist", &LevelData::food_MaxExist, 0, kCellCount},
    Range{"food_Interval", &LevelData::food_Interval, 0, Bounds::kMostMoves},
    Range{"food_SpawnCnt", &LevelData::food_SpawnCnt, 0, kCellCount},
    Range{"Bear_MaxExist", &LevelData::Bear_MaxExist, 0, kCellCount},
    Range{"Bear_Interval", &LevelData::Bear_Interval, 0, Bounds::kMostMoves},
    PALQ_PACING(Spiral),
    PALQ_PACING(Donut),
    PALQ_PACING(TimeBomb),
    PALQ_PACING(FireTimeBomb),
    PALQ_PACING(Mystery),
    PALQ_PACING(Chameleon),
    PALQ_PACING(Key),
    PALQ_PACING(Clam),
};

#undef PALQ_PACING

struct Strengths {
    PanelType kind;
    int least;
    int most;
};

/// As many as a layer has pictures for, each worn away by a hit. A cake is laid whole, and its plate then waits for
/// the other quarters.
constexpr auto kStrengths = std::to_array<Strengths>({
    {PanelType::Wafer_floor, 1, 3}, {PanelType::Relic_Hide, 1, 3},     {PanelType::Ice_Cage, 1, 3},
    {PanelType::Lolly_Cage, 1, 3},  {PanelType::Bottle_Cage, 1, 6},    {PanelType::FireWallBlock, 1, 1},
    {PanelType::Bread_Block, 1, 5}, {PanelType::CombineBread, 1, 3},   {PanelType::StoneBlock, 1, 1},
    {PanelType::S_Tree, 1, 3},      {PanelType::IceCream_Block, 1, 3}, {PanelType::Cake_A, 3, 3},
    {PanelType::Cake_B, 3, 3},      {PanelType::Cake_C, 3, 3},         {PanelType::Cake_D, 3, 3},
    {PanelType::JewelTree_A, 1, 1}, {PanelType::JewelTree_B, 1, 1},    {PanelType::JewelTree_C, 1, 1},
    {PanelType::JewelTree_D, 1, 1}, {PanelType::Cracker, 1, 7},        {PanelType::Ring, 1, 7},
});

Reason CheckStars(const LevelData& level) {
    const std::array<std::int64_t, 3> stars{level.scoreStar1, level.scoreStar2, level.scoreStar3};
    for (std::size_t star = 0; star < stars.size(); ++star) {
        if (stars[star] < 1 || stars[star] > Bounds::kMostScore) {
            return fmt::format("scoreStar{} is {}, not from 1 to {}", star + 1, stars[star], Bounds::kMostScore);
        }
        if (star > 0 && stars[star] <= stars[star - 1]) {
            return fmt::format("scoreStar{} is {}, not above scoreStar{}", star + 1, stars[star], star);
        }
    }
    return std::nullopt;
}

/// A refill matches at once about as often as three pieces in a row have one colour, which is the sum of the cubes of
/// the colours' shares. Two colours, or odds that all but leave out a third, cascade without end. A board that only
/// tries a rule is let off with two.
Reason CheckColors(const LevelData& level, Vetting vetting) {
    constexpr double kTolerance = 1e-6;
    const std::vector<float>& odds = level.appearColorProbability;
    if (!odds.empty() && odds.size() != kColorCount) {
        return fmt::format("appearColorProbability has {} entries, not {}", odds.size(), kColorCount);
    }
    for (const float weight : odds) {
        if (!std::isfinite(weight) || weight < 0 || weight > Bounds::kMostColorOdds) {
            return fmt::format("appearColorProbability holds {}, not from 0 to {}", weight, Bounds::kMostColorOdds);
        }
    }
    const bool evenOdds = std::ranges::all_of(odds, [](float weight) { return weight == 0; });
    std::vector<double> shares;
    for (int color = 0; color < kColorCount; ++color) {
        if (level.appearColor.at(color) && (evenOdds || odds.at(color) > 0)) {
            shares.push_back(evenOdds ? 1.0 : odds.at(color));
        }
    }
    const int fewest = vetting == Vetting::Level ? Bounds::kFewestColors : 2;
    if (std::ssize(shares) < fewest) {
        return fmt::format("appearColor and appearColorProbability let {} colours appear, not at least {}",
                           shares.size(), fewest);
    }
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    const double matching = std::accumulate(shares.begin(), shares.end(), 0.0, [total](double sum, double share) {
        return sum + std::pow(share / total, 3);
    });
    if (vetting == Vetting::Level && matching > std::pow(Bounds::kFewestColors, -2) + kTolerance) {
        return fmt::format(
            "appearColorProbability favours some colours so much that pieces match as often as with "
            "fewer than {} colours",
            Bounds::kFewestColors);
    }
    return std::nullopt;
}

Reason CheckKinds(const LevelData& level) {
    if (!IsDefined(level.missionType) || !IsDefined(level.DifficultLevel)) {
        return fmt::format("there is no missionType {} or DifficultLevel {}", level.missionType, level.DifficultLevel);
    }
    for (const TileSpawnCondition condition :
         {level.Spiral_SpawnCondition, level.Donut_SpawnCondition, level.TimeBomb_SpawnCondition,
          level.FireTimeBomb_SpawnCondition, level.Clam_SpawnCondition}) {
        if (!IsDefined(condition)) {
            return fmt::format("there is no spawn condition {}", condition);
        }
    }
    return std::nullopt;
}

} // namespace

Reason CheckNumbers(const LevelData& level, Vetting vetting) {
    for (const Range& range : kRanges) {
        const int value = level.*range.field;
        if (value < range.least || value > range.most) {
            return fmt::format("{} is {}, not from {} to {}", range.name, value, range.least, range.most);
        }
    }
    if (Reason reason = CheckStars(level)) {
        return reason;
    }
    if (Reason reason = CheckKinds(level)) {
        return reason;
    }
    return CheckColors(level, vetting);
}

Reason CheckStrength(const PanelData& layer) {
    const std::optional<std::pair<int, int>> strengths = StrengthsOf(layer.paneltype);
    if (strengths && (layer.defence < strengths->first || layer.defence > strengths->second)) {
        return fmt::format("the {} has the defence {}, not from {} to {}", layer.paneltype, layer.defence,
                           strengths->first, strengths->second);
    }
    return std::nullopt;
}

} // namespace level_check

std::optional<std::pair<int, int>> StrengthsOf(PanelType kind) {
    const auto* found = std::ranges::find(level_check::kStrengths, kind, &level_check::Strengths::kind);
    if (found == level_check::kStrengths.end()) {
        return std::nullopt;
    }
    return std::pair(found->least, found->most);
}

} // namespace palq
