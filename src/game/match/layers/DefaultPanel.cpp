/*
 * Dresses a floor tile according to its place on the board. SetSprite does all of it: it picks one
 * of two background sprites, places the mask at an open upper or lower edge, and lists the special
 * pieces that can enter there. The floor layout and the spawn settings come from the level data,
 * the neighbours from the board.
 */
#include "game/match/layers/DefaultPanel.hpp"

#include <algorithm>
#include <array>

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/layers/PanelSpawn.hpp"
#include "game/match/layers/UIMask.hpp"

namespace palq {
namespace {

// Ties a kind of piece to its per-column spawn flags and its maximum in the level. Member pointers
// let one loop read them all; a new kind needs only a row in the table.
struct SpawnedKind {
    ItemType kind;
    LevelData::SpawnLine LevelData::* line;
    int LevelData::* maxExist;
};

constexpr std::array<SpawnedKind, 9> kSpawnedKinds{{
    {ItemType::Misson_Food1, &LevelData::foodSpawnLine, &LevelData::food_MaxExist},
    {ItemType::Spiral, &LevelData::SpiralSpawnLine, &LevelData::Spiral_MaxExist},
    {ItemType::Chameleon, &LevelData::ChameleonSpawnLine, &LevelData::Chameleon_MaxExist},
    {ItemType::TimeBomb, &LevelData::TimeBombSpawnLine, &LevelData::TimeBomb_MaxExist},
    {ItemType::FireTimeBomb, &LevelData::FireTimeBombSpawnLine, &LevelData::FireTimeBomb_MaxExist},
    {ItemType::Donut, &LevelData::DonutSpawnLine, &LevelData::Donut_MaxExist},
    {ItemType::Clam, &LevelData::ClamSpawnLine, &LevelData::Clam_MaxExist},
    {ItemType::Mystery, &LevelData::MysterySpawnLine, &LevelData::Mystery_MaxExist},
    {ItemType::Key, &LevelData::KeySpawnLine, &LevelData::Key_MaxExist},
}};

/// An edge of the cell at which the indicator may stand.
struct Inlet {
    DROP_DIR side;
    float degrees;
    float offsetY;
};

// Order matters: the upper edge is tried first and wins when both sides lack a floor.
constexpr std::array<Inlet, 2> kInlets{{{DROP_DIR::U, 0, 0.41f}, {DROP_DIR::D, 180, -0.415f}}};

/// Asks the level, as the floors further down have not been laid yet.
bool HasFloor(const Ref<Board>& cell, const LevelData& level) {
    // A missing neighbour, past the edge of the board, counts as having no floor.
    return cell && std::ranges::count(level.panels.at(cell->Index()).listinfo, PanelType::Default_Full,
                                      &PanelData::paneltype) > 0;
}

std::vector<ItemType> KindsSpawnedIn(int column, const LevelData& level) {
    std::vector<ItemType> kinds;
    for (const SpawnedKind& row : kSpawnedKinds) {
        // A maximum of 0 switches the kind off even where its column is flagged.
        if ((level.*row.line).at(column) && level.*row.maxExist != 0) {
            kinds.push_back(row.kind);
        }
    }
    return kinds;
}

void SetLocalY(SceneObject& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

} // namespace

void DefaultPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

// The argument is ignored, since the look depends on the cell alone. Without a renderer nothing is
// set up.
void DefaultPanel::SetSprite(int /*def*/) {
    if (m_SpriteRender) {
        SelectBackgroundSprite();
        SetMask();
        SetSpawn();
    }
}

void DefaultPanel::SelectBackgroundSprite() {
    // Gives a checkerboard. The difference may be negative, and & 1 still yields 0 or 1: X 2 and Y
    // 5 give -3 & 1 = 1, where % 2 would give -1.
    m_SpriteRender->Sprite = List_Sprite.at((m_Board->X - m_Board->Y) & 1);
}

void DefaultPanel::SetMask() {
    // The heights of the lower edges of the cells above and below.
    constexpr float kAbove = 0.36f;
    constexpr float kBelow = -1.08f;
    SceneObject& mask = Object().GetInChildren<UIMask>(IncludeInactive::Yes)->Object();
    // There is one mask per tile, so a cell with no neighbour above or below gets it above.
    SetLocalY(mask, m_Board->Top() ? kBelow : kAbove);
    mask.SetActive(!m_Board->Top() || !m_Board->Bottom());
}

void DefaultPanel::SetSpawn() {
    const LevelData& level = *m_Board->LevelData;
    PanelSpawn& indicator = *Object().GetInChildren<PanelSpawn>(IncludeInactive::Yes);
    const auto inlet = std::ranges::find_if(
        kInlets, [&](const Inlet& edge) { return !HasFloor(m_Board->Neighbor(edge.side), level); });
    // With floor on both sides, or when pieces cannot drop from the open side, an empty list is
    // set in place of any kinds.
    if (inlet == kInlets.end() || std::ranges::count(m_Board->PossibleDrop_Dirs, inlet->side) == 0) {
        indicator.SetSpawnItems({});
        return;
    }
    indicator.Object().SetLocalEulerAngles({0, 0, inlet->degrees});
    SetLocalY(indicator.Object(), inlet->offsetY);
    indicator.SetSpawnItems(KindsSpawnedIn(m_Board->X, level));
}

} // namespace palq
