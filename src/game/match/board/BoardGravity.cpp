/*
 * Moves pieces between cells as the board drains, and carries them through warps. A request climbs
 * from an empty cell: GravityDropItemRow checks that the cell may answer, Refill then takes a
 * piece from its source, spawns one or lets one slide in, and an emptied source with a single drop
 * direction is asked in turn. A piece changes cells at once, while m_DropAnim marks it as
 * travelling until Land clears it. isBeingRefilled and isBeingAsked end walks that come back to
 * where they began.
 */
#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/layers/Panel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// Sets a flag for as long as it lives.
class Visit {
public:
    // The flag must be down beforehand, since the destructor lowers it instead of restoring an old
    // value.
    explicit Visit(bool& visited) : flag(visited) { flag = true; }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit() { flag = false; }

private:
    bool& flag;
};

} // namespace

// The argument is the cell that asks; a warp entry turns down whoever is not its exit. True means
// that this cell can pass pieces on, now or after a fall, not that one has moved.
bool Board::GravityDropItemRow(const Board* pb) {
    const bool feedsAnother = m_IsWarpInBoard && m_WarpOutBoard != pb;
    if (isBeingRefilled || feedsAnother || IsPanelFixed()) {
        return false;
    }
    if (HasSeveralDropDirs()) {
        if (!IsNowItemEmpty()) {
            return false;
        }
        ChangeDropDir();
    }
    const Visit visit(isBeingRefilled);
    return Refill() && IsCondItemDrop();
}

bool Board::Refill() {
    const Ref<Board> source = GetDropBoard();
    if (IsNowItemEmpty()) {
        return source ? RefillFrom(*source) : TopSpawnItem();
    }
    // A filled cell still passes the request up, so that gaps further along its line fill in the
    // same pass.
    if (source && !source->HasSeveralDropDirs()) {
        source->GravityDropItemRow(this);
    }
    return true;
}

// The piece is taken before the source is asked, because the source counts as empty only once its
// piece has gone. With C fed by B and B by A, C takes B's piece and then B takes A's, in one call.
bool Board::RefillFrom(Board& source) {
    // A source that this pass has come through lies downstream too: its piece would go round and round.
    if (source.isBeingRefilled) {
        return false;
    }
    if (!CreatorSpawnItem(source) && source.IsNowItemDrop()) {
        ItemDrop(source, false);
    }
    if (source.HasSeveralDropDirs()) {
        return IsItemExist();
    }
    return source.GravityDropItemRow(this) || IsItemExist() || RefillFromSide();
}

bool Board::RefillFromSide() {
    if (const Ref<Board> side = SideDrop(*this)) {
        // The side cell keeps its piece while a cell that it feeds itself is waiting, so straight
        // falls go before slides.
        if (!side->CheckLastDrop()) {
            return false;
        }
        ItemDrop(*side, true);
        return true;
    }
    if (m_IsWarpInBoard || !Drop() || !Drop()->IsHole()) {
        return false;
    }
    return (DropLeft() && CreatorSpawnItem_Side(*DropLeft())) || (DropRight() && CreatorSpawnItem_Side(*DropRight()));
}

Ref<Board> Board::GetDropBoard() const {
    if (m_IsWarpOutBoard) {
        return m_WarpInBoard;
    }
    Board* source = Drop().Get();
    // Holes are skipped to reach the real supplier. A hole is returned when the next cell has
    // several drop directions, or after CellCount steps, which means that the holes form a ring.
    for (int holes = 0; source && source->IsHole(); ++holes) {
        Board* next = source->Drop().Get();
        const bool isLoop = holes == MatchDefines::CellCount;
        if (isLoop || (next && next->HasSeveralDropDirs())) {
            break;
        }
        source = next;
    }
    return source;
}

Ref<Board> Board::GetTopBoard() const {
    if (m_IsWarpOutBoard) {
        return m_WarpInBoard;
    }
    Board* source = Top().Get();
    while (source && source->IsHole()) {
        source = source->Top().Get();
    }
    return source;
}

void Board::ItemDrop(Board& drop, bool side) {
    m_Item = std::exchange(drop.m_Item, nullptr);
    m_Item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    StartFall(GetBoardPos(), create, side, {this, [this] {
                                                ChangeDropDir();
                                                Land();
                                            }});
}

// The falling piece must already be in m_Item. The routine is kept so that ItemDestroy can stop
// it; a stopped fall does not reach Land, so ItemDestroy lowers m_DropAnim itself.
void Board::StartFall(Vec3 destination, bool create, bool side, Callback<> landed) {
    m_DropAnim = true;
    fall = StartRoutine(m_Item->DropAnim(destination, create, side, this, std::move(landed), Drop_Dir()));
}

void Board::Land() {
    m_DropAnim = false;
    m_MatchingCheck = true;
}

Ref<Board> Board::SideDrop(const Board& bd) {
    const bool prefersLeft = Side_Dir == SQR_DIR::TOPLEFT;
    if (const Ref<Board>& preferred = prefersLeft ? bd.DropLeft() : bd.DropRight(); CanSlideFrom(preferred)) {
        return preferred;
    }
    if (const Ref<Board>& other = prefersLeft ? bd.DropRight() : bd.DropLeft(); CanSlideFrom(other)) {
        // The preference changes only when the other side has to step in: from TOPLEFT, with left
        // blocked and right ready, it becomes TOPRIGHT and the next slide tries right first.
        Side_Dir = prefersLeft ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return other;
    }
    return nullptr;
}

bool Board::CanSlideFrom(const Ref<Board>& side) const {
    if (!side || !side->IsNowItemDrop()) {
        return false;
    }
    const bool flowsAlike = !HasSeveralDropDirs() && !side->HasSeveralDropDirs() && side->Drop_Dir() == Drop_Dir();
    return flowsAlike || IsCheckDropLine(*side);
}

bool Board::IsCheckDropLine(const Board& side) const {
    return std::ranges::any_of(PossibleDrop_Dirs, [&](DROP_DIR dir) {
        const Ref<Board>& source = Neighbor(dir);
        return source && source->HasSource(side);
    });
}

// Calls itself through IsWaitingForPiece where warps are chained. A second entry while the first
// is open answers true, which reports no waiting cell and ends the ring.
bool Board::CheckLastDrop() const {
    if (isBeingAsked) {
        return true;
    }
    const Visit visit(isBeingAsked);
    if (m_IsWarpInBoard) {
        return !m_WarpOutBoard || !m_WarpOutBoard->IsWaitingForPiece();
    }
    return std::ranges::none_of(
        std::array{Top().Get(), Bottom().Get(), Right().Get(), Left().Get()},
        [this](const Board* cell) { return cell && Feeds(*this, *cell) && cell->IsWaitingForPiece(); });
}

bool Board::IsWaitingForPiece() const {
    if (!IsHole() && (!IsCondItemDrop() || m_ItemBrusting)) {
        return false;
    }
    return IsNowItemEmpty() || (m_IsWarpInBoard && !CheckLastDrop());
}

void Board::ChangeDropDir(Ref<Board> drop) {
    Board& cell = drop ? *drop : *this;
    if (!cell.HasSeveralDropDirs()) {
        return;
    }
    // The random direction stands if it has no neighbour or a ready one. Otherwise the last
    // direction in the list with a ready piece wins; if there is none, the random one stays.
    cell.SetDrop_Dir(Random::Pick(cell.PossibleDrop_Dirs));
    if (!cell.Drop() || cell.Drop()->IsNowItemDrop()) {
        return;
    }
    for (const DROP_DIR dir : cell.PossibleDrop_Dirs) {
        if (const Ref<Board>& source = cell.Neighbor(dir); source && source->IsNowItemDrop()) {
            cell.SetDrop_Dir(dir);
        }
    }
}

void Board::ItemDropPause() {
    StopAllRoutines();
    if (m_Item) {
        m_Item->BonusSkip();
        m_Item->SetVisible(true);
        m_Item->Object().SetPosition(GetBoardPos());
    }
}

// Has to run before WarpInItemDestroy, which empties the cell that the original is read from.
void Board::WarpOutItemCreate(Board& top) {
    const Item& original = *top.m_Item;
    // A fresh piece that keeps only the kind, colour and value, and goes on falling as the one that went in.
    const Ref<Item> copy = GenItem(original.m_ItemType, original.m_Color, original.m_Value, false, false, true);
    copy->m_ItemDrop.Copy(original.m_ItemDrop);
    // IsHeldByWarp compares this with the number of warp entries: with two entries, a piece that
    // has passed twice stays in the next entry it reaches instead of circling on.
    copy->m_WarpPassCount = original.m_WarpPassCount + 1;
    // Behind the board from the start, where the exit's mask hides it until it comes out.
    copy->Object().SetPosition(GetBoardPos() + Vec3(-Vec2(GetWarpDropVector()), kWarpDepth));

    const auto landed = [this, copy] {
        Land();
        copy->Object().SetPosition(GetBoardPos());
    };
    StartFall(GetBoardPos() + Vec3(0, 0, kWarpDepth), false, false, {this, landed});
}

void Board::WarpInItemDestroy(Board& top) {
    const Ref<Item> item = std::exchange(top.m_Item, nullptr);
    item->Object().SetPosition(top.GetBoardPos() + Vec3(0, 0, kWarpDepth));
    StartRoutine(item->DropAnim(top.GetBoardPos() + top.GetWarpDropVector(), false, false, nullptr,
                                {item, &Item::Destroy}, top.Drop_Dir()));
}

void Board::WarpPanelDestroy(Board& warpInBoard) {
    if (warpInBoard.m_WarpOutBoard) {
        warpInBoard.m_WarpOutBoard->m_WarpInBoard = nullptr;
    }
    warpInBoard.m_WarpOutBoard = nullptr;
    warpInBoard.m_IsWarpInBoard = false;

    const auto isOnTheCell = [&](const Ref<Panel>& warp) { return warp->m_Board == &warpInBoard; };
    // Counted afresh from the list, leaving out the cell's own panel: with two pairs, removing one
    // entry brings the count from 2 to 1.
    m_WarpCount = 0;
    for (const Ref<Panel>& warp : *m_ListWarpPanel) {
        if (isOnTheCell(warp)) {
            ObjectPoolSystem::Instance->Restore(warp->Object());
        } else if (warp->m_Board->m_IsWarpInBoard) {
            m_WarpCount += 1;
        }
    }
    std::erase_if(*m_ListWarpPanel, isOnTheCell);
}

void Board::DisableWarpDrop(Board& board) {
    board.MatchMgr->ListDropStart.clear();
    WarpPanelDestroy(board);
}

} // namespace palq
