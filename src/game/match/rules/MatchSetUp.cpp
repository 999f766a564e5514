/*
 * Prepares the grid for a level: it initialises the cells, lays their panels, joins the belts and
 * gravity paths, and fills in the pieces. The panels must be in place before the pieces are
 * recoloured, because that step reads the ring panels. Filling runs as a routine: it creates the
 * pieces, waits one fixed step, recolours until a pass changes nothing or the limit is reached,
 * then has start_Shuffling make sure there is a move.
 */
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/Border.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/layers/RingPanel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

bool StandsBesideStack(PanelType type) {
    constexpr std::array kKinds = {PanelType::ConveyerBelt, PanelType::HunterArrive, PanelType::Warp_In,
                                   PanelType::Warp_Out,     PanelType::FoodArrive,   PanelType::JellyBearStart};
    return std::ranges::count(kKinds, type) > 0;
}

/// Recolours the pieces that the cell's ring would pull in before the first move. True when there were any.
bool StarveRing(const Board& board) {
    bool changed = false;
    for (const Ref<Board>& source : board.Drops()) {
        // The ring panel is used without a test, so call this only for a cell that has one. A
        // matching piece is recoloured even if the level fixes its colour.
        if (source && source->m_Item && source->m_Item->m_Color == board.GetPanel<RingPanel>()->m_Color) {
            source->m_Item->SetColorRandomOther();
            changed = true;
        }
    }
    return changed;
}

} // namespace

void MatchModel::BoardSetting(const std::shared_ptr<palq::LevelData>& levelData) {
    for (int y = 0; y < MatchDefines::MaxY; ++y) {
        for (int x = 0; x < MatchDefines::MaxX; ++x) {
            GetBoard(x, y)->Init(x, y, levelData);
        }
    }
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
}

void MatchModel::PanelSetting(const palq::LevelData& levelData) {
    Showboards.clear();
    for (const Ref<Board>& board : ListBoard) {
        for (const PanelData& layer : levelData.panels.at(board->Index()).listinfo) {
            if (StandsBesideStack(layer.paneltype)) {
                board->GenSpecialPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
            } else if (layer.paneltype == PanelType::Default_Full) {
                board->DefaultPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
                Showboards.emplace_back(board->X, board->Y);
            } else {
                board->GenPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
            }
        }
    }
    // Belts are joined only after the whole grid has its panels, since a belt's end may lie in a
    // later cell than its start.
    ConveyerBeltAddSetting();
    GravityPathSetting();
    Border->SetBorderMesh(Showboards);
}

void MatchModel::ConveyerBeltAddSetting() {
    for (const Ref<ConveyerBeltPanel>& start : *Board::m_ListConveyerBeltPanel) {
        if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) {
            continue;
        }
        for (const Ref<ConveyerBeltPanel>& end : *Board::m_ListConveyerBeltPanel) {
            const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
            // A Start with WaropIndex 2 gets the board of the End with WaropIndex 2. If several
            // ends share the index, the last in the list wins.
            if (info.Type == ConveyerBeltType::End && info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
                start->EndBoard = end->m_Board;
            }
        }
    }
}

void MatchModel::ObjectPool_ItemInit() {
    ItemModel->Init_ObjectPool_Item();
}

void MatchModel::ItemSetting(const std::shared_ptr<palq::LevelData>& levelData) {
    ObjectPool_ItemInit();
    // The pieces are not final when this returns, because the routine still has to wait for a
    // fixed step.
    StartRoutine(RegenMatches(levelData));
}

// The pointer is taken by value so that the coroutine holds its own share of the level across the
// wait.
Routine MatchModel::RegenMatches(std::shared_ptr<palq::LevelData> levelData) {
    // With very few colours there may be no board without a match.
    constexpr int kMostPasses = 1000;
    GenerateNewItems(*levelData);
    co_await NextFixedStep();

    int passes = 0;
    // A new colour can make a match with a cell that was already checked, so the passes repeat
    // until one changes nothing.
    while (passes < kMostPasses && MatchsCheckAndChange(*levelData)) {
        ++passes;
    }
    start_Shuffling();
}

void MatchModel::GenerateNewItems(const palq::LevelData& levelData) {
    for (const Ref<Board>& board : ListBoard) {
        // A cell that already has a piece keeps it.
        if (board->IsNowItemEmpty()) {
            board->GenItem(levelData.items.at(board->Index()), levelData.colors.at(board->Index()));
        }
    }
}

bool MatchModel::MatchsCheckAndChange(const palq::LevelData& levelData) {
    bool changed = false;
    for (const Ref<Board>& board : ListBoard) {
        // Only cells marked Rnd are recoloured here, so a match made wholly of colours that the
        // level fixes stays on the board.
        if (levelData.colors.at(board->Index()) == ColorType::Rnd &&
            !board->FindMatchesAround(MatchDefines::MatchPartners).empty()) {
            board->m_Item->SetColorRandomOther();
            changed = true;
        }
        if (board->m_IsRingBoard && StarveRing(*board)) {
            // Counts as a change because the new colour may complete a match, which the next pass
            // must look for.
            changed = true;
        }
    }
    return changed;
}

} // namespace palq
