/*
 * Answers questions about the grid by scanning ListBoard and testing the panels and piece of each
 * cell, without changing the board. BoardsWithItem is the shared filter: the random picks draw
 * from its result, and GetBoardByStep chooses which test it runs. The belt lookup instead steps
 * from one panel to the neighbouring cell.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/pieces/MysteryItem.hpp"
#include "game/match/pieces/NormalItem.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

bool LetsItemBrust(const Board& board) {
    return board.IsPanelItemExist() && board.IsPanelItemBrust();
}

bool IsSpecial(const Item& item) {
    // GetSpecialItem finds only the kinds in this list, so a new special piece must be added here
    // to be found.
    constexpr std::array kSpecials = {ItemType::Line_X,     ItemType::Line_Y,   ItemType::Line_C,
                                      ItemType::Bomb,       ItemType::Rainbow,  ItemType::Butterfly,
                                      ItemType::BonusCross, ItemType::BonusBomb};
    return std::ranges::count(kSpecials, item.m_ItemType) > 0;
}

} // namespace

MatchModel::Boards MatchModel::BoardsWithItem(ItemTest test) const {
    Boards found;
    for (const Ref<Board>& board : ListBoard) {
        // The test may be handed null for an empty cell; IsA then answers false, since a
        // dynamic_cast of null gives null. Classes derived from T pass too.
        if (LetsItemBrust(*board) && test(board->m_Item.Get())) {
            found.push_back(board);
        }
    }
    return found;
}

Ref<Board> MatchModel::GetNormalItemBoard() const {
    const Boards candidates = GetItemBoards<NormalItem>();
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

MatchModel::Boards MatchModel::GetNormalItemBoards(int cnt) const {
    Boards candidates = GetItemBoards<NormalItem>();
    std::erase_if(candidates, [](const Ref<Board>& board) { return board->m_ItemBrusting || board->m_DropAnim; });
    Boards picked;
    // Each pick leaves the candidates, so no cell comes twice. Asking for 5 with 3 candidates
    // gives 3, and a count of 0 or less gives none.
    while (std::ssize(picked) < cnt && !candidates.empty()) {
        picked.push_back(Random::Pick(candidates));
        std::erase(candidates, picked.back());
    }
    return picked;
}

Ref<Board> MatchModel::GetSpecialItem() const {
    for (const Ref<Board>& board : ListBoard) {
        if (board->m_Item && IsSpecial(*board->m_Item) && !board->m_ItemBrusting && LetsItemBrust(*board)) {
            return board;
        }
    }
    return nullptr;
}

MatchModel::Boards MatchModel::GetBoardByStep(int level) const {
    const auto isCollected = [this](MissionKind kind) {
        return std::ranges::count(LevelData->missionInfo, kind, &MissionInfo::kind) > 0;
    };
    // The level picks one kind of piece, not all kinds up to it: 0 is normal, 1 chameleon, 2
    // mystery. Bombs follow unless the level collects them, so with only TimeBomb collected, 3
    // means FireTimeBomb. With both collected, any level above 2 falls back to mystery.
    std::vector<ItemTest> replaceable = {&IsA<NormalItem>, &IsA<ChameleonItem>, &IsA<MysteryItem>};
    if (!isCollected(MissionKind::TimeBomb)) {
        replaceable.push_back(&IsA<TimeBombItem>);
    }
    if (!isCollected(MissionKind::FireTimeBomb)) {
        replaceable.push_back(&IsA<FireTimeBombItem>);
    }
    return BoardsWithItem(replaceable.at(std::clamp(level, 0, static_cast<int>(replaceable.size()) - 1)));
}

Ref<ConveyerBeltPanel> MatchModel::GetNextCoveyerBelt(const ConveyerBeltPanel& panel) {
    // By ConveyerBeltDir.
    constexpr std::array kSides = {SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM};
    const ConveyerBeltInfo& info = panel.m_ConveyerBeltInfo;
    // An End belt has no next panel by design, so this null is not logged, unlike the one for a
    // belt that leads off the board.
    if (info.Type == ConveyerBeltType::End) {
        return nullptr;
    }
    const Ref<Board>& next = panel.m_Board->Neighbor(kSides.at(ToInt(info.Dir_Out)));
    if (!next) {
        Log::Error("MatchManager::GetNextCoveyerBelt: the belt at {}, {} leads off the board", panel.m_Board->X,
                   panel.m_Board->Y);
        return nullptr;
    }
    return next->GetConveyerBeltPanel();
}

bool MatchModel::CheckDropEnd(int x) const {
    // Cells of other columns pass at once. In this column a cell without a piece gives false,
    // whatever the reason it is empty.
    return std::ranges::all_of(ListBoard, [x](const Ref<Board>& board) { return board->X != x || board->m_Item; });
}

} // namespace palq
