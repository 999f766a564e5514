#pragma once

#include <vector>

#include "engine/core/Json.hpp"

namespace palq {

PALQ_ENUM(MysterySettingType, Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard, Mystery_Candy, Mystery_Special,
          Mystery_Icecream, Mystery_IceCreamCreator, Mystery_Bear, Mystery_Last_Test);
PALQ_ENUM(MysteryItemType, Normal, Line, Bomb, XLine, Rainbow, Normal_Ice, Line_Ice, Bomb_Ice, XLine_Ice, Rainbow_Ice,
          Bread1, Bread2, Bread3, Bread4, Bread5, IceCream, JellyBear, Spiral, TimeBomb, Normal_Lolly, Chameleon,
          FireTimeBomb, Last);

PALQ_ENUM(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test);
PALQ_ENUM(S_TreeItemType, Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow, Donut, Spiral, JellyBear, TimeBomb, Mystery,
          Chameleon, JellyFox, Ghost, Key, Last);

/// True for the outcomes of a mystery piece that leave a piece and no layer.
bool IsBarePiece(MysteryItemType outcome);

/// The odds of what a mystery piece turns into.
struct MysteryData {
    MysteryData();
    void InitTotal();

    /// A row for each MysterySettingType, and in it a weight for each MysteryItemType.
    std::vector<std::vector<int>> List_Prob;
    /// The sum of each row, after InitTotal.
    std::vector<int> total;
    /// The same over the bare pieces alone.
    std::vector<int> totalonlyItem;

    PALQ_JSON_FIELDS(List_Prob)
};

/// The odds of the piece that a felled tree leaves.
struct S_TreeData {
    S_TreeData();
    void InitTotal();

    /// A row for each S_TreeSettingType, and in it a weight for each S_TreeItemType.
    std::vector<std::vector<int>> List_Prob;
    /// The sum of each row, after InitTotal.
    std::vector<int> total;

    PALQ_JSON_FIELDS(List_Prob)
};

} // namespace palq
