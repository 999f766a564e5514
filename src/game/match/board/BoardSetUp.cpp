/*
 * Brings one cell to its starting state for a level: it links the cells around it, takes its drop
 * directions and position from the level and its coordinates, then clears items, panels, routines
 * and tweens left on it. MatchModel::Instance must be set before Init runs, since it is asked for
 * the neighbors at once.
 */
#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

struct NeighborOffset {
    SQR_DIR dir;
    int x;
    int y;
};

constexpr std::array<NeighborOffset, 8> kNeighborOffsets{{
    {SQR_DIR::TOPLEFT, -1, -1},
    {SQR_DIR::TOP, 0, -1},
    {SQR_DIR::TOPRIGHT, 1, -1},
    {SQR_DIR::LEFT, -1, 0},
    {SQR_DIR::RIGHT, 1, 0},
    {SQR_DIR::BOTTOMLEFT, -1, 1},
    {SQR_DIR::BOTTOM, 0, 1},
    {SQR_DIR::BOTTOMRIGHT, 1, 1},
}};

} // namespace

void Board::Init(int x, int y, std::shared_ptr<palq::LevelData> levelData) {
    MatchMgr = MatchModel::Instance;
    ItemMgr = ItemModel::Instance;
    LevelData = std::move(levelData);
    X = x;
    Y = y;
    for (const NeighborOffset& offset : kNeighborOffsets) {
        // The slot comes from the direction, so the order of the table does not matter. Cells on
        // the rim ask for coordinates outside the board too: (0, 0) asks for (-1, -1).
        neighbors.at(ToInt(offset.dir)) = MatchMgr->GetBoard(x + offset.x, y + offset.y);
    }

    PossibleDrop_Dirs = LevelData->DropDirs.at(Index());
    // List is a marker, not a way to fall. It moves from the directions into the flag: {U, List}
    // becomes {U} and true.
    isListDrop = std::erase(PossibleDrop_Dirs, DROP_DIR::List) > 0;
    SeleteDropIndex = 0;
    // A higher row lies lower: cell (2, 3) sits at 2 tile widths and -3 tile heights.
    Object().SetLocalPosition(
        {MatchDefines::TileWidth * static_cast<float>(x), -MatchDefines::TileHeight * static_cast<float>(y), 0});

    ClearBurstState();
    ItemDestroy();
    CoveyerItem = nullptr;
    PanelDestroy();
    ClearLayerLinks();
    StopAllRoutines();
    Tween::KillAll(*this);
    Side_Dir = Random::Pick(std::array{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT});
}

void Board::ClearBurstState() {
    m_NextItemType = ItemType::None;
    m_isMatchBrust = false;
    m_MatchingCheck = false;
    m_ItemBrusting = false;
    m_PanelBrusting = false;
    m_PanelBrusting_Ctn = 0;
    ScoreShowing = false;
    m_ItemScoreDelay = false;
    m_PanelScoreDelay = false;
    m_BrustScore = 0;
}

} // namespace palq
