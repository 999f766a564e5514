/*
 * Runs a piece that is fed up to a limit and then sent by the player to another cell. Eating plays
 * an animation, and OnFrame waits for its end before FullCheck updates the look. A touch on a full
 * fox toggles the shared selection, JellyFoxDrop sends the selected fox off, and control then
 * passes through Jump, the leap and Land to the blast. Only after the blast is the old piece
 * removed and a new one made on the target.
 */
#include "game/match/pieces/JellyFox.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/pieces/Leap.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"

namespace palq {

void JellyFox::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
    TouchEffect = Object().GetInChildren<ParticleSystem>(IncludeInactive::Yes);
}

void JellyFox::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    m_EatCnt = 0;
    Animation_Stop();
    Item::Init(board, type, color, val, copy);
    MBrustJellyFox = nullptr;
    TouchEffect->Object().SetActive(false);
}

void JellyFox::CopyJellyFox(int eatcnt) {
    m_EatCnt = eatcnt;
    FullCheck();
}

void JellyFox::SetSprite(int index) {
    if (m_IsFull()) {
        m_SpriteRender->Sprite = List_FullEatSprite.at(index);
    } else {
        Item::SetSprite(index);
    }
    SpriteAnim->Frames = List_EatAnim.at(index);
    ShowBelly();
}

void JellyFox::ShowBelly() {
    const bool isPartlyFed = m_EatCnt > 0 && !m_IsFull();
    // Integer division spreads the counts 1 to 10 over the sprites. With three sprites, 3 gives 9
    // / 11 = 0, 4 gives 12 / 11 = 1 and 8 gives 24 / 11 = 2. A fox that is empty or full shows no
    // belly.
    Belly->Sprite = isPartlyFed ? BellySprites.at(m_EatCnt * BellySprites.size() / kFullCount) : Sprite();
}

void JellyFox::FullCheck() {
    if (m_IsFull()) {
        SetFullSprite();
    } else {
        ShowBelly();
    }
}

void JellyFox::SetFullSprite() {
    SetColor(m_Color);
    TouchEffect->Object().SetActive(true);
}

void JellyFox::Animation_Eat() {
    EatAnim = true;
    PlayFrames(*SpriteAnim, List_EatAnim.at(ToInt(m_Color) - 1), Repeat::Once);
}

void JellyFox::Animation_Stop() {
    SpriteAnim->Pause();
}

void JellyFox::OnFrame() {
    // EatAnim makes this fire once for each animation, not on every frame after it has stopped.
    if (EatAnim && !SpriteAnim->IsPlaying()) {
        EatAnim = false;
        FullCheck();
    }
}

void JellyFox::OnPointerUp(const PointerEvent& event) {
    Item::OnPointerUp(event);
    if (TakesTouch(event) && !*SwitchingTouch && m_IsFull() && !*JellyFox_Fly) {
        ToggleSelection();
    }
}

void JellyFox::ToggleSelection() {
    // The selection is shared by all foxes, so touching any full fox while one is selected clears
    // the selection instead of moving it.
    const bool selects = !MBrustJellyFox;
    m_UIMgr->JellyFox_Select(selects);
    m_MatchMgr->SetTouchState(selects ? TouchState::JellyFoxDrop : TouchState::Switching);
    MBrustJellyFox = selects ? this : nullptr;

    const Ref<TutorialViewModel> tutorial = TutorialViewModel::Instance;
    if (selects && tutorial && tutorial->IsPlayingTutorial) {
        tutorial->EndTutorialPage();
    }
}

void JellyFox::JellyFoxDrop(Board& bd) {
    if (*SwitchingTouch || *JellyFox_Fly || bd.Holds(ItemType::JellyFox)) {
        return;
    }
    if (MBrustJellyFox) {
        MBrustJellyFox->Jump(bd);
    } else {
        // A fox that came onto the board has dropped the selection, and the player must not be left aiming nothing.
        MatchFrameViewModel::Instance->JellyFox_Select(false);
        bd.MatchMgr->SetTouchState(TouchState::Switching);
    }
}

void JellyFox::Jump(Board& target) {
    JellyFox_Fly = true;
    TouchEffect->Object().SetActive(false);
    BoardSounds::Play(BoardSounds::kJump);
    m_UIMgr->JellyFox_Select(false);

    // The lift comes before the leap, whose end point has the same lift, so the fox stays in front
    // all the way.
    Object().SetPosition(Object().Position() + kLeapLift);
    Leap(Object(), target.GetBoardPos(), {.seconds = 1, .peakScale = 2, .endScale = 1})
        .OnComplete({this, [this, &target] { Land(target); }});
}

void JellyFox::Land(Board& target) {
    JellyFox_Fly = false;
    m_MatchMgr->SetTouchState(TouchState::Switching);
    if (m_Board->m_IsJamBoard) {
        target.JamPanelCreate();
    }
    Animation_Stop();
    m_EatCnt = 0;
    SetColor(GetColorRandom(false));

    // The new colour is copied here, because the old fox may be gone by the time GenItem needs it.
    const auto settle = [this, &target, color = m_Color] {
        // The cell may hold another piece by now, and that one must stay.
        if (m_Board->m_Item == this) {
            m_Board->ItemDestroy();
        }
        MBrustJellyFox = nullptr;
        target.GenItem(ItemType::JellyFox, color);
        target.m_MatchingCheck = true;
    };
    m_AbilityMgr->Ability_JellyFox(target, 1, {this, settle});
}

} // namespace palq
