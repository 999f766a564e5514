/*
 * Creates, replaces and removes the piece in a cell, and turns mystery pieces into something else.
 * GenItem is the way in for a new piece: it settles the mission for the old one, clears it through
 * ItemDestroy, then links, sets up and places its successor. MysteryChange draws a row of the
 * outcome table by weight and hands the piece to GenItem and the layer to GenPanel.
 */
#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/layers/PanelSpawn.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// What a mystery piece can turn into: a piece, a layer, or a piece in a cage.
struct MysteryOutcome {
    // None together with a layer means that the cell is emptied before the layer goes on. When
    // isEitherLine is set, this value is not used.
    ItemType item = ItemType::None;
    std::optional<PanelType> layer;
    int defence = 1;
    /// A row piece or a column piece, by chance.
    bool isEitherLine = false;
};

/// By MysteryItemType.
constexpr std::array<MysteryOutcome, ToInt(MysteryItemType::Last)> kMysteryOutcomes{{
    {.item = ItemType::Normal},
    {.item = ItemType::Line_X, .isEitherLine = true},
    {.item = ItemType::Bomb},
    {.item = ItemType::Line_X},
    {.item = ItemType::Rainbow},
    {.item = ItemType::Normal, .layer = PanelType::Ice_Cage},
    {.item = ItemType::Line_X, .layer = PanelType::Ice_Cage, .isEitherLine = true},
    {.item = ItemType::Bomb, .layer = PanelType::Ice_Cage},
    {.item = ItemType::Line_X, .layer = PanelType::Ice_Cage},
    {.item = ItemType::Rainbow, .layer = PanelType::Ice_Cage},
    {.layer = PanelType::Bread_Block, .defence = 1},
    {.layer = PanelType::Bread_Block, .defence = 2},
    {.layer = PanelType::Bread_Block, .defence = 3},
    {.layer = PanelType::Bread_Block, .defence = 4},
    {.layer = PanelType::Bread_Block, .defence = 5},
    {.layer = PanelType::IceCream_Block},
    {.item = ItemType::JellyBear},
    {.item = ItemType::Spiral},
    {.item = ItemType::TimeBomb},
    {.item = ItemType::Normal, .layer = PanelType::Lolly_Cage},
    {.item = ItemType::Chameleon},
    {.item = ItemType::FireTimeBomb},
}};

/// A plain piece when there are no weights to go by.
const MysteryOutcome& DrawMysteryOutcome(const std::optional<MysteryData>& data, int row, bool onlyItem) {
    if (!data || row >= std::ssize(data->List_Prob)) {
        return kMysteryOutcomes.front();
    }
    const auto& weights = data->List_Prob.at(row);
    // The roll is reduced by one weight after another until it goes below zero. With weights 5, 3
    // and 2, a roll of 6 leaves 1, then -2, and takes the second outcome.
    int left = Random::Range(0, (onlyItem ? data->totalonlyItem : data->total).at(row));
    for (std::size_t index = 0; index < std::min(weights.size(), kMysteryOutcomes.size()); ++index) {
        const MysteryOutcome& outcome = kMysteryOutcomes.at(index);
        // Outcomes with a layer weigh nothing here, so they cannot push the roll below zero.
        // totalonlyItem has to leave out the same weights, or the surplus falls through to the
        // plain piece.
        left -= onlyItem && outcome.layer ? 0 : weights.at(index);
        if (left < 0) {
            return outcome;
        }
    }
    return kMysteryOutcomes.front();
}

// A Hunter counts whatever replaces it, and a JellyBear does not count at all. Other pieces count
// unless a Normal takes their place: Normal to Bomb counts, Bomb to Normal does not.
bool CountsWhenReplaced(ItemType replaced, ItemType replacement) {
    return replaced != ItemType::JellyBear && (replaced == ItemType::Hunter || replacement != ItemType::Normal);
}

void GrowIn(Item& item) {
    constexpr float kStartScale = 0.3f;
    constexpr float kGrowSeconds = 0.13f;
    item.m_CreateAnim = true;
    item.Object().SetLocalScale(kStartScale);
    // The fall waits for this, so it belongs to the component, where killing the object's tweens does not reach it.
    Sequence(item).Append(Tween::Scale(item.Object(), 1, kGrowSeconds)).OnComplete({&item, [&item] {
                                                                                        item.m_CreateAnim = false;
                                                                                    }});
}

} // namespace

// With None the call returns before anything is touched, so the old piece stays; a caller that
// wants an empty cell uses ItemDestroy.
Ref<Item> Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    if (type == ItemType::None) {
        return nullptr;
    }
    if (const Ref<PanelSpawn> indicator = Object().GetInChildren<PanelSpawn>()) {
        indicator->PlaySpawnAnimation();
    }
    if (m_Item) {
        // The mission is settled first, because ItemDestroy clears m_Item.
        if (CountsWhenReplaced(m_Item->m_ItemType, type)) {
            m_Item->MissionApply();
        }
        ItemDestroy();
    }

    const Ref<Item> item = ItemMgr->CreateItem(type)->Get<Item>();
    m_Item = item;
    item->Init(*this, type, color, val, copy);
    item->Object().SetPosition(GetBoardPos() + (falling ? GetDropVector() * MatchDefines::TileHeight : Vec3{}));
    if (falling) {
        GrowIn(*item);
    }
    if (score) {
        MatchMgr->ShowScoreText(item->CreateScore, this, color);
    }
    return item;
}

// Unlike GenItem, this does not store the piece in m_Item or remove the one that is there; the
// caller has to keep the result.
Ref<Item> Board::CreateItem(ItemType type, ColorType color) {
    const Ref<Item> item = ItemMgr->CreateItem(type)->Get<Item>();
    item->Init(*this, type, color, 0, false);
    item->Object().SetPosition(GetBoardPos());
    return item;
}

void Board::ItemDestroy() {
    // A fall that is still waiting for its piece to grow would move that piece's next user.
    fall.Stop();
    // Land would have cleared this, but the stopped fall no longer gets there, and a raised flag
    // would keep the next piece from matching or dropping.
    m_DropAnim = false;
    if (const Ref<Item> item = std::exchange(m_Item, nullptr)) {
        Tween::KillAll(*item);
        item->Destroy();
    }
}

void Board::MysteryChange(ColorType color) {
    // On a conveyor belt cell the draw leaves out the outcomes that bring a layer.
    const MysteryOutcome& outcome =
        DrawMysteryOutcome(ItemMgr->m_MysteryData, ToInt(LevelData->Mystery_SettingType), m_IsConveyerBeltBoard);

    const ItemType kind =
        outcome.isEitherLine ? Random::Pick(std::array{ItemType::Line_X, ItemType::Line_Y}) : outcome.item;
    // A Bread_Block row has no piece, so its cell is cleared here and then gets the block with the
    // row's defence.
    if (kind == ItemType::None) {
        ItemDestroy();
    } else {
        GenItem(kind, kind == ItemType::Rainbow || kind == ItemType::Spiral ? ColorType::None : color);
    }
    if (outcome.layer) {
        GenPanel(*outcome.layer, outcome.defence, 0);
    }
}

} // namespace palq
