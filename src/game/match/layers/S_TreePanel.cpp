/*
 * Puts a drawn piece in the tree's cell with the hit that takes its defence to 0. The level's
 * S_Tree_SettingType chooses a row of weights, DrawFruit picks an entry of kFruits by them, and
 * GenItem gets its kind and colour. This happens inside OnHit, so the piece is generated before
 * the hit is answered.
 */
#include "game/match/layers/S_TreePanel.hpp"

#include <array>

#include "engine/core/Random.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {
namespace {

// An entry that gives only its kind asks for Rnd.
struct Fruit {
    ItemType kind;
    ColorType color = ColorType::Rnd;
};

/// By S_TreeItemType.
constexpr std::array<Fruit, ToInt(S_TreeItemType::Last)> kFruits{{
    {ItemType::Normal},
    {ItemType::Line_X},
    {ItemType::Line_Y},
    {ItemType::Line_C},
    {ItemType::Bomb},
    {ItemType::Rainbow, ColorType::None},
    {ItemType::Donut, ColorType::None},
    {ItemType::Spiral, ColorType::None},
    {ItemType::JellyBear},
    {ItemType::TimeBomb},
    {ItemType::Mystery},
    {ItemType::Chameleon},
    {ItemType::JellyFox},
    {ItemType::Ghost, ColorType::None},
    {ItemType::Key},
}};

/// A plain piece when there are no weights to go by.
const Fruit& DrawFruit(const std::optional<S_TreeData>& data, int row) {
    if (data && row < std::ssize(data->List_Prob)) {
        const std::vector<int>& weights = data->List_Prob.at(row);
        // With weights 5, 0, 3 and a total of 8, a draw of 6 leaves 1, 1 and then -2, which picks
        // the third entry, Line_Y. A weight of 0 is never picked, as it does not lower what is
        // left.
        int left = Random::Range(0, data->total.at(row));
        for (std::size_t index = 0; index < std::min(weights.size(), kFruits.size()); ++index) {
            left -= weights[index];
            if (left < 0) {
                return kFruits[index];
            }
        }
    }
    // Also reached when the weights of the row add up to no more than the draw.
    return kFruits.front();
}

} // namespace

void S_TreePanel::OnHit() {
    EffectSystem::Instance->S_TreeEffect(CellPosition());
    BoardSounds::Play(BoardSounds::kClearPanel);
    if (Defence == 0) {
        S_TreeItemCreate();
    }
}

void S_TreePanel::S_TreeItemCreate() {
    const Fruit& fruit = DrawFruit(m_Board->ItemMgr->m_S_TreeData, ToInt(m_Board->LevelData->S_Tree_SettingType));
    m_Board->GenItem(fruit.kind, fruit.color);
}

} // namespace palq
