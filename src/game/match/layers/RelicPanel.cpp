/*
 * Collects a shape of several cells once none of them is covered. A cover that has lost its last
 * defence calls Brust on the relic of its own cell, which looks at all the cells in
 * m_ListSteleBoard and either does nothing or counts the goal, removes the relic layer from each
 * cell and shows the score. SetSteleBoards has to run after Init, because it reads the anchor from
 * m_Board, and before the first Brust, because an empty list counts as uncovered.
 */
#include "game/match/layers/RelicPanel.hpp"

#include <algorithm>

#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

/// In cells; nothing for a number that names no shape.
glm::ivec2 SizeOf(int steletype) {
    switch (static_cast<SteleType>(steletype)) {
    case SteleType::Stele_2X1:
        return {2, 1};
    case SteleType::Stele_1X2:
        return {1, 2};
    case SteleType::Stele_2X2:
        return {2, 2};
    case SteleType::Stele_3X2:
        return {3, 2};
    case SteleType::Stele_2X3:
        return {2, 3};
    }
    return {0, 0};
}

bool IsCovered(const Ref<Board>& cell) {
    // Finding a cover is not enough: the one that has just been worn down is still on its cell
    // when it calls the relic, with a defence of 0.
    const Ref<Panel> cover = cell->GetPanel(PanelType::Relic_Hide);
    return cover && cover->Defence > 0;
}

} // namespace

Vec3 RelicPanel::GetCorrectPos(int steletype) {
    // For a 3x2 shape this is (2, 1), and half of it puts the middle one tile right and half a
    // tile down. The max keeps a number without a shape at the anchor instead of half a tile off.
    const Vec2 cellsBeyondAnchor = glm::max(SizeOf(steletype) - 1, 0);
    return {cellsBeyondAnchor * Vec2(MatchDefines::TileWidth, -MatchDefines::TileHeight) / 2.0f, 0};
}

void RelicPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    m_SpriteRender->Object().SetLocalPosition(GetCorrectPos(Defence));
}

void RelicPanel::SetSteleBoards(int steletype) {
    const glm::ivec2 size = SizeOf(steletype);
    const bool isUpright = size.y > size.x;
    m_ListSteleBoard.clear();
    // Along the longer side first.
    for (int index = 0; index < size.x * size.y; ++index) {
        // Index 3 is the cell (1, 0) in an upright 2x3 shape, and (0, 1) in a 3x2 one.
        const glm::ivec2 offset =
            isUpright ? glm::ivec2(index / size.y, index % size.y) : glm::ivec2(index % size.x, index / size.x);
        m_ListSteleBoard.push_back(m_Board->MatchMgr->GetBoard(m_Board->X + offset.x, m_Board->Y + offset.y));
    }
}

void RelicPanel::Brust(Ref<Board> /*arroundRoot*/, Completion /*Complete*/) {
    if (std::ranges::any_of(m_ListSteleBoard, IsCovered)) {
        return;
    }
    BoardSounds::Play(BoardSounds::kClearPanel);
    // Before the pool takes it from its place, which is where the goal's icon starts.
    MissionApply();
    for (const Ref<Board>& cell : m_ListSteleBoard) {
        cell->PanelDestroy(PanelType::Relic);
    }
    m_Board->MatchMgr->ShowScoreText(DestoryScore, m_Board, ColorType::None);
}

void RelicPanel::MissionApply() {
    // Passes the sprite's object, because Init has moved the sprite to the middle of the shape,
    // and Defence, because it tells which shape was collected.
    MissionViewModel::Instance->MissionApply_Relic(m_SpriteRender->Object(), MissionType::Relic, MissionKind::Relic,
                                                   Defence);
}

void RelicHidePanel::OnHit() {
    EffectSystem::Instance->RelicHideEffect(CellPosition(), Defence);
    BoardSounds::Play(BoardSounds::kClearPanel);
    if (Defence == 0) {
        CheckSteleClear();
    }
}

void RelicHidePanel::CheckSteleClear() {
    // A cover may lie on a cell without a relic, and then nothing more happens.
    if (const Ref<Panel> relic = m_Board->GetPanel(PanelType::Relic)) {
        relic->Brust(nullptr, {});
    }
}

} // namespace palq
