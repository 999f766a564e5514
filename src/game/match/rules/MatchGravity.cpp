/*
 * Works out where the flows of falling pieces begin and end: ListDropStart holds the cells at the
 * downstream ends, and ListDropHead the cells that nothing feeds. GravityPathSetting rebuilds
 * both, taking the cells marked isListDrop if there are some and otherwise tracing the flows with
 * PathTracer. A cell's Drop() is the cell it takes pieces from, so going downstream means finding
 * the neighbours whose Drop() is the current cell. DropStartSetting fills ListDropStart in a
 * simpler way, by looking straight down.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/GravityDisplayer.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

using Boards = MatchModel::Boards;

void Append(Boards& list, const Boards& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void AppendOnce(Boards& list, const Ref<Board>& board) {
    if (std::ranges::find(list, board) == list.end()) {
        list.push_back(board);
    }
}

/// Whether a warp keeps `next` from taking the pieces of its neighbour and source `cell`.
bool IsCutByWarp(const Board& cell, const Board& next) {
    // The two warp ends follow opposite rules: an exit takes from a neighbour only if both drop
    // the same way, and an entrance gives to a neighbour only if they drop different ways.
    const bool sameWay = next.Drop_Dir() == cell.Drop_Dir();
    if (next.m_IsWarpOutBoard && !sameWay) {
        Log::Debug("DropSetting: WarpOutBoard (DropDir != DropDir) Found. Find Stopped.");
        return true;
    }
    if (cell.m_IsWarpInBoard && sameWay) {
        Log::Debug("DropSetting: WarpInBoard (DropDir == DropDir) Found. Find Stopped.");
        return true;
    }
    return false;
}

/// Follows the flow downstream to the cells where it ends.
class PathTracer {
public:
    Boards EndsBelow(Board& cell, Board& stop) {
        // A flow may loop without ever coming back to `stop`.
        const std::pair visit(cell.Index(), stop.Index());
        // Only the current chain of calls is in `path`, since each call removes its entry on
        // leaving. The same cell can therefore be reached again along another branch.
        if (std::ranges::count(path, visit) > 0) {
            return {};
        }
        path.push_back(visit);

        Boards ends;
        for (const Ref<Board>& next : {cell.Top(), cell.Bottom(), cell.Right(), cell.Left()}) {
            if (!cell.IsPanelFixed() && next && !next->IsPanelFixed()) {
                Follow(cell, *next, stop, ends);
            }
        }
        // From a warp entrance the trace goes on at its exit, with the entrance as the new stop
        // cell.
        if (const Ref<Board> exit = cell.m_WarpOutBoard; cell.m_IsWarpInBoard && exit && !exit->IsPanelFixed()) {
            Append(ends, EndsBelow(*exit, cell));
        }
        // Either nothing further on takes from this cell or the trace ran into its own path, so
        // the flow ends here. A visit that is not a repeat thus returns at least one cell.
        if (ends.empty()) {
            ends.emplace_back(cell);
        }
        path.pop_back();
        return ends;
    }

private:
    void Follow(Board& cell, Board& next, Board& stop, Boards& ends) {
        if (next.HasSeveralDropDirs()) {
            // The trace does not pass through a cell with several directions. The current cell
            // counts as an end if its own direction is one of them.
            if (MatchModel::IsCheckSameDirection(next.PossibleDrop_Dirs, cell.Drop_Dir())) {
                ends.emplace_back(cell);
            }
            return;
        }
        if (next.Drop() != &cell || IsCutByWarp(cell, next)) {
            return;
        }
        // The flow has come round to the stop cell, which is then an end itself; going on would
        // only repeat the circle.
        if (next.Equals(stop)) {
            if (stop.m_IsWarpInBoard) {
                Board::WarpPanelDestroy(stop);
            }
            ends.emplace_back(next);
            return;
        }
        if (next.m_IsWarpOutBoard) {
            // The cell in front of a warp exit is an end as well, and the trace still goes on past
            // the exit.
            AppendOnce(ends, cell);
        }
        Append(ends, EndsBelow(next, stop));
    }

    /// The cells being traced, each with the cell at which its trace stops.
    std::vector<std::pair<int, int>> path;
};

} // namespace

void MatchModel::GravityPathSetting() {
    ListDropStart.clear();
    std::ranges::copy_if(ListBoard, std::back_inserter(ListDropStart),
                         [](const Ref<Board>& board) { return board->isListDrop; });
    if (ListDropStart.empty()) {
        GetBoardDropStartSetting();
    }
    ListDropHead.clear();
    // Only appends, which is why ListDropHead is cleared first.
    GetGravitySetting();
}

void MatchModel::GetBoardDropStartSetting() {
    Log::Debug("DropStartSetting: Find Target");
    for (const Ref<Board>& board : ListBoard) {
        if (board->IsPanelFixed()) {
            continue;
        }
        // The refill never walks up through such a cell, so it needs a pass of its own.
        if (board->HasSeveralDropDirs()) {
            ListDropStart.push_back(board);
        }
        const Ref<Board>& source = board->Drop();
        // A cell with a usable source lies in the middle of a flow and is reached from further up.
        // Only the cells where a flow begins are traced.
        if (source && !source->IsPanelFixed() && !source->HasSeveralDropDirs()) {
            continue;
        }
        Log::Debug("Drop Start Find Target X:{0}, Y:{1}", board->X, board->Y);
        for (const Ref<Board>& end : FindListDropBoards(*board, *board)) {
            Log::Debug("{} : {}", end->X, end->Y);
            // Two flows may end in the same cell, which must be listed once.
            AppendOnce(ListDropStart, end);
        }
    }
    Log::Debug("DropStartSetting: drop count is  {}", ListDropStart.size());
}

Boards MatchModel::FindListDropBoards(Board& cell, Board& stopBoard) {
    return PathTracer().EndsBelow(cell, stopBoard);
}

bool MatchModel::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return std::ranges::find(dirList, dir) != dirList.end();
}

void MatchModel::GetGravitySetting() {
    const auto feeds = [](const Ref<Board>& source) { return source && !source->m_IsCreatorEmpty; };
    for (const Ref<Board>& board : ListBoard) {
        // A missing source and one marked m_IsCreatorEmpty count alike as no source.
        if (std::ranges::none_of(board->Drops(), feeds)) {
            ListDropHead.push_back(board);
        }
    }
    Log::Debug("★★★★★★★ ListDropHead ★★★★★★★ {}", ListDropHead.size());
}

void MatchModel::DropStartSetting() {
    ListDropStart.clear();
    for (const Ref<Board>& board : ListBoard) {
        if (board->IsPanelFixed() || board->m_IsWarpInBoard) {
            continue;
        }
        Ref<Board> below = board->Bottom();
        // Holes are looked through: a cell above two holes and then an ordinary cell is not an
        // end, but one with only holes down to the edge is.
        while (below && below->IsHole()) {
            below = below->Bottom();
        }
        if (!below || below->IsPanelFixed() || below->m_IsWarpOutBoard) {
            ListDropStart.push_back(board);
        }
    }
}

void MatchModel::ShowGravity() {
    for (const Ref<Board>& head : ListDropHead) {
        head->m_GravityDisplayer->Play();
    }
}

} // namespace palq
