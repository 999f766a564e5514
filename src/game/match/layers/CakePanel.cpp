/*
 * Wears down a cake that covers two by two cells, one panel to a quarter. Hits lower the defence
 * of the quarter they land on, but are counted together in quarter A, which the others find at
 * Init. The eighth hit makes quarter A start the cake's ability, and the callback given to it
 * removes all four quarters.
 */
#include "game/match/layers/CakePanel.hpp"

#include <algorithm>

#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {
namespace {

void RemoveQuarter(Board& cell, PanelType quarter) {
    cell.PanelDestroy(quarter);
    cell.m_IsCakeBoard = false;
}

// Expects the cell of quarter A, as the other three are reached from it to the right and below.
void RemoveCake(Board& first) {
    RemoveQuarter(*first.Right(), PanelType::Cake_B);
    RemoveQuarter(*first.Bottom(), PanelType::Cake_C);
    RemoveQuarter(*first.BottomRight(), PanelType::Cake_D);
    RemoveQuarter(first, PanelType::Cake_A);
}

} // namespace

void BaseCakePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    CakeBrustCnt = 0;
    IsCakeAbility = false;
    CakePanel_A = FindFirstQuarter();
}

// Runs once, at Init, so quarter A has to be laid before the others can find it. Quarter C, for
// example, looks in the cell above its own.
Ref<BaseCakePanel> BaseCakePanel::FindFirstQuarter() {
    Ref<Board> cell;
    switch (m_PanelType) {
    case PanelType::Cake_B:
        cell = m_Board->Left();
        break;
    case PanelType::Cake_C:
        cell = m_Board->Top();
        break;
    case PanelType::Cake_D:
        cell = m_Board->TopLeft();
        break;
    default:
        return this;
    }
    return cell ? cell->GetPanel(PanelType::Cake_A).As<BaseCakePanel>() : nullptr;
}

void BaseCakePanel::Brust(Ref<Board> arroundRoot, Completion Complete) {
    constexpr int kLocked = -1;
    // While the ability flag is set, a hit that comes with a root cell is refused and changes
    // nothing; one without a root still counts.
    if (*IsCakeAbility && arroundRoot) {
        Complete(false, this);
        return;
    }
    SetSprite(--Defence);
    ShowHit();
    EffectSystem::Instance->CakeEffect(CellPosition(), 0);
    Complete(true, this);

    // The empty plate stays until the whole cake goes.
    if (Defence == 1) {
        // A quarter that starts at 3 goes to 2, then to 1, and is locked at -1, so four such
        // quarters give the eight hits. The sprite was set before this, and keeps showing the
        // plate.
        Defence = kLocked;
    }
    if (CakePanel_A->CakeBrustCount()) {
        CakePanel_A->Blast();
    }
}

bool BaseCakePanel::CakeBrustCount() {
    constexpr int kSliceCount = 8;
    BoardSounds::Play(BoardSounds::kClearPanel);
    return ++CakeBrustCnt >= kSliceCount;
}

void BaseCakePanel::Blast() {
    Board& first = *m_Board;
    // The callback holds the cell and not this panel, because RemoveCake destroys the panel.
    AbilitySystem::Instance->Ability_CakePanel(first, {&first, [&first] { RemoveCake(first); }});
}

void ObjectCakePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    BaseCakePanel::Init(board, type, def, val, addInfo);
    ResetPieceObject();
}

// Init may meet slices that were hidden before, so all are shown again.
void ObjectCakePanel::ResetPieceObject() {
    for (const Ref<SceneObject>& slice : PieceObjects) {
        slice->SetActive(true);
    }
}

// Hides the first slice still shown, in list order, and does nothing when none is left.
void ObjectCakePanel::RemovePieceObject() {
    if (const auto shown = std::ranges::find_if(PieceObjects, &SceneObject::IsActive); shown != PieceObjects.end()) {
        (*shown)->SetActive(false);
    }
}

} // namespace palq
