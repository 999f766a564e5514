#include "game/core/level/OutcomeWeights.hpp"

#include <numeric>

namespace palq {
namespace {

template <class Outcome, class Setting>
std::vector<std::vector<int>> ZeroWeights() {
    return {EnumValues<Setting>().size(), std::vector<int>(ToInt(Outcome::Last))};
}

std::vector<int> RowSums(const std::vector<std::vector<int>>& rows) {
    std::vector<int> sums;
    sums.reserve(rows.size());
    for (const std::vector<int>& row : rows) {
        sums.push_back(std::reduce(row.begin(), row.end()));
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
    total = RowSums(List_Prob);
    totalonlyItem.clear();
    for (const std::vector<int>& row : List_Prob) {
        int& sum = totalonlyItem.emplace_back();
        for (int column = 0; column < std::ssize(row); ++column) {
            sum += IsBarePiece(static_cast<MysteryItemType>(column)) ? row[column] : 0;
        }
    }
}

S_TreeData::S_TreeData() : List_Prob(ZeroWeights<S_TreeItemType, S_TreeSettingType>()) {}

void S_TreeData::InitTotal() {
    total = RowSums(List_Prob);
}

} // namespace palq
