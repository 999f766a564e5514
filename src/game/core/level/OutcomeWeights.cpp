/*
 * Prepares the weight tables for drawing an outcome. The constructors fill List_Prob with zeros, a
 * row for each setting and a column for each outcome. InitTotal then has to run after List_Prob is
 * filled and after each change to it, because the totals are not kept up to date otherwise.
 */
#include "game/core/level/OutcomeWeights.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Amounts.hpp"

namespace palq {
namespace {

template <class Outcome, class Setting>
std::vector<std::vector<int>> ZeroWeights() {
    // Last only marks the end, so it gets no column.
    return {EnumValues<Setting>().size(), std::vector<int>(ToInt(Outcome::Last))};
}

constexpr int kMostSum = std::numeric_limits<int>::max();

/// A file's weights may be of any size: a negative one counts as none, and a sum stops at the largest int, so that
/// drawing from it never overflows.
void DropNegativeWeights(std::vector<std::vector<int>>& rows) {
    for (std::vector<int>& row : rows) {
        for (int& weight : row) {
            weight = std::max(weight, 0);
        }
    }
}

std::vector<int> RowSums(const std::vector<std::vector<int>>& rows) {
    std::vector<int> sums;
    sums.reserve(rows.size());
    for (const std::vector<int>& row : rows) {
        // The new sum starts at 0, which is also the total of an empty row.
        int& sum = sums.emplace_back();
        for (const int weight : row) {
            sum = AddAmount(sum, weight, kMostSum);
        }
    }
    return sums;
}

} // namespace

bool IsBarePiece(MysteryItemType outcome) {
    using enum MysteryItemType;
    constexpr std::array kBare{Normal,    Line,   Bomb,     XLine,     Rainbow,
                               JellyBear, Spiral, TimeBomb, Chameleon, FireTimeBomb};
    return std::ranges::count(kBare, outcome) > 0;
}

MysteryData::MysteryData() : List_Prob(ZeroWeights<MysteryItemType, MysterySettingType>()) {}

void MysteryData::InitTotal() {
    // Must come before the sums, which would otherwise count the negative weights.
    DropNegativeWeights(List_Prob);
    total = RowSums(List_Prob);
    totalonlyItem.clear();
    for (const std::vector<int>& row : List_Prob) {
        int& sum = totalonlyItem.emplace_back();
        for (int column = 0; column < std::ssize(row); ++column) {
            // Other outcomes add 0: a row with 4 for Normal and 6 for Normal_Ice has a total of
            // 10, but 4 here.
            sum = AddAmount(sum, IsBarePiece(static_cast<MysteryItemType>(column)) ? row[column] : 0, kMostSum);
        }
    }
}

S_TreeData::S_TreeData() : List_Prob(ZeroWeights<S_TreeItemType, S_TreeSettingType>()) {}

void S_TreeData::InitTotal() {
    DropNegativeWeights(List_Prob);
    total = RowSums(List_Prob);
}

} // namespace palq
