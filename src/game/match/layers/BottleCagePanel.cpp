/*
 * Opens a bottle by one step for each key that bursts. A routine per key sends a copy of the key
 * flying from its cell, waits for it to land, then lowers Defence and shows the step. RemoveChek
 * falls at launch and Defence at landing, so the two differ while a key is in the air. When the
 * last bottle has gone from the shared list, the keys still on the board become plain pieces.
 */
#include "game/match/layers/BottleCagePanel.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/pieces/KeyItem.hpp"
#include "game/match/pieces/Leap.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

void TurnKeysIntoPlainPieces(const MatchModel& match) {
    for (const Ref<Board>& cell : match.ListBoard) {
        // A key that is bursting has been used already.
        if (cell->Holds(ItemType::Key) && !cell->m_ItemBrusting) {
            cell->GenItem(ItemType::Normal, cell->m_Item->m_Color);
            cell->m_MatchingCheck = true;
        }
    }
}

} // namespace

void BottleCagePanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    RemoveChek = Defence;
    isAnim = false;
}

// Colour and cell are taken from the key now, because the routine runs on after this call and the
// key may not last as long.
void BottleCagePanel::BottleBrust(const Item& key) {
    StartRoutine(Co_BottleBrust(key.m_Color, key.m_Board));
}

Routine BottleCagePanel::Co_BottleBrust(ColorType color, Ref<Board> keyBoard) {
    Board& cell = *m_Board;
    // Stays raised for the whole flight, and is lowered once the step is open, whether or not the
    // bottle is finished.
    ++cell.m_PanelBrusting_Ctn;
    LaunchKey(color, *keyBoard);
    // The bottle leaves the list as soon as enough keys are on their way. With 2 needed, the
    // second launch removes it, though Defence is still above 0.
    if (--RemoveChek == 0) {
        std::erase(*Board::m_ListBottlePanel, this);
    }
    // LaunchKey has set isAnim before this first test, so the step cannot open ahead of the
    // landing.
    while (isAnim) {
        co_await NextFrame();
    }

    OpenOneStep();
    --cell.m_PanelBrusting_Ctn;
    if (Defence > 0) {
        co_return;
    }
    cell.m_MatchingCheck = true;
    if (Board::m_ListBottlePanel->empty() && *KeyItem::Count > 0) {
        TurnKeysIntoPlainPieces(*cell.MatchMgr);
    }
    // Comes last, as nothing may touch this panel once it is destroyed.
    cell.PanelDestroy(this);
}

void BottleCagePanel::LaunchKey(ColorType color, Board& keyBoard) {
    isAnim = true;
    SceneObject& key = keyBoard.CreateItem(ItemType::Key, color)->Object();
    SceneObject& shine = EffectSystem::Instance->BottleShine(keyBoard.GetBoardPos(), color).Object();
    shine.SetParent(key);
    key.SetPosition(key.Position() + kLeapLift);

    const auto arrive = [this, &key, &shine] {
        isAnim = false;
        // The shine may have burnt out on the way, and be in use elsewhere.
        if (shine.Parent() == &key) {
            shine.SetParent(MatchModel::Instance->GameField);
            shine.SetLocalScale(1);
        }
        ObjectPoolSystem::Instance->Restore(key);
    };
    Leap(key, CellPosition(), {.seconds = 0.7f, .peakScale = 1.5f, .endScale = 0.9f}).OnComplete({this, arrive});
}

void BottleCagePanel::OpenOneStep() {
    // The effect has a group of frames for each of the six locks, and then two for the glass.
    constexpr int kLockCount = 6;
    constexpr int kThinGlassGroup = 6;
    constexpr int kThickGlassGroup = 7;

    SetSprite(--Defence);
    // Tests the value just lowered. Going from 4 to 3 plays groups 7 and 3, going from 3 to 2
    // plays 6 and 2, and a bottle with 6 or more left plays neither.
    if (Defence >= 0 && Defence < kLockCount) {
        EffectSystem::Instance->BottleEffect(CellPosition(),
                                             Defence < kLockCount / 2 ? kThinGlassGroup : kThickGlassGroup);
        EffectSystem::Instance->BottleEffect(CellPosition(), Defence);
    }
    BoardSounds::Play(BoardSounds::kClearPanel);
    MatchModel::Instance->ShowScoreText(DestoryScore, m_Board, ColorType::None);
    MissionApply();
}

} // namespace palq
