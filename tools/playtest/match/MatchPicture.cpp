/*
 * Writes the match on the board in two forms: rows of short tokens for a person, and JSON fields
 * for a program. Both walk MatchModel::Instance->ListBoard in its own order, so that order decides
 * how the picture and `cells` run. DrawBoard expects a match to exist, while AddMatchState checks
 * for one first.
 */
#include "playtest/match/MatchPicture.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

std::string DrawPiece(const Item& item) {
    // By ColorType, and by ItemType up to the rainbow.
    constexpr std::array kColors = {"", "r", "y", "g", "b", "p", "o"};
    // The place in each table is the enum's number, so colour 1 with kind 2 is drawn as "r-". A
    // kind past the rainbow never reaches this table and is written out in parentheses.
    constexpr std::array kKinds = {"", "%", "-", "|", "+", "*", "@"};
    const bool hasGlyph = item.m_ItemType <= ItemType::Rainbow;
    return kColors.at(ToInt(item.m_Color)) +
           (hasGlyph ? kKinds.at(ToInt(item.m_ItemType)) : fmt::format("({})", item.m_ItemType));
}

std::string DrawCell(const Board& board) {
    // A hole returns before its layers or busy mark are looked at.
    if (board.IsHole()) {
        return "#";
    }
    std::string token = board.m_Item ? DrawPiece(*board.m_Item) : "_";
    for (const Ref<Panel>& layer : board.m_ListPanel) {
        token += fmt::format("[{} {}]", layer->m_PanelType, layer->Defence);
    }
    return board.IsBusy() ? token + "!" : token;
}

Json CellState(const Board& board) {
    const Ref<Item>& item = board.m_Item;
    Json::Array layers;
    for (const Ref<Panel>& layer : board.m_ListPanel) {
        layers.emplace_back(Json::Object{{"type", ToString(layer->m_PanelType)}, {"defence", layer->Defence}});
    }
    return Json::Object{{"item", ToString(item ? item->m_ItemType : ItemType::None)},
                        {"color", ToString(item ? item->m_Color : ColorType::None)},
                        {"value", item ? item->m_Value : 0},
                        {"layers", std::move(layers)}};
}

} // namespace

std::string DrawBoard() {
    std::string picture;
    for (const Ref<Board>& board : MatchModel::Instance->ListBoard) {
        // Pads to three characters; a longer token, such as one with layers, pushes the rest of
        // its row to the right. The cell with no right neighbour ends the row.
        picture += fmt::format("{:<3}{}", DrawCell(*board), board->Right() ? " " : "\n");
    }
    return picture;
}

void AddMatchState(Json& state) {
    const Ref<MatchModel> match = MatchModel::Instance;
    // The order matters: each test relies on the pointer checked before it.
    if (!match || !match->LevelData || !match->GameField->IsActiveInScene()) {
        return;
    }
    state["matchState"] = ToString(match->MatchState);
    state["step"] = ToString(match->StepType);
    state["moves"] = match->LevelData->limit_Move;
    state["score"] = match->GameScore;
    state["goals"] = ToJsonValue(MissionViewModel::Instance->List_MsInfo_PC);
    for (const Ref<Board>& board : match->ListBoard) {
        state["cells"].Append(CellState(*board));
    }
}

} // namespace palq
