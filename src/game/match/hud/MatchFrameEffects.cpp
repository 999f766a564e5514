/*
 * Runs the timed extras of the match frame: the countdown to the skip button, the pooled banners,
 * the scene of the combined breads and a cheat move. The countdown is a routine that adds up frame
 * times, while the bread scene is a tween sequence that outlives the routine which builds it.
 */
#include "engine/motion/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/BaseRestore.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/hud/AnimationText.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/CombineBreadPanel.hpp"
#include "game/match/layers/RingPanel.hpp"
#include "game/match/pieces/NormalItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

void RemoveRings() {
    std::vector<Ref<RingPanel>>& rings = *Board::m_ListRingPanel;
    while (!rings.empty()) {
        // A copy and not a reference, because pop_back destroys the list's own entry. The ring
        // leaves the list before PanelDestroy, so each pass brings the loop nearer its end.
        const Ref<RingPanel> ring = rings.back();
        rings.pop_back();
        ring->m_Board->PanelDestroy(ring);
    }
}

} // namespace

void MatchFrameViewModel::setEnableSkipButton(float delayTime) {
    showSkipButtonTime = delayTime;
    isSkipButton = true;
    for (const Ref<SceneObject>& cover : List_CashItemLock) {
        cover->SetActive(true);
    }
    OptionButton->SetInteractable(false);

    // Two countdowns at once would both add to curSkipButtonTime, and the button would come too
    // early.
    skipCountdown.Stop();
    skipCountdown = StartRoutine(CountDownToSkipButton());
}

Routine MatchFrameViewModel::CountDownToSkipButton() {
    co_await NextFrame();
    // Ends when the button appears or when SetDisableSkipButton clears the flag.
    while (isSkipButton) {
        UpdateSkipButton();
        co_await NextFrame();
    }
}

void MatchFrameViewModel::UpdateSkipButton() {
    curSkipButtonTime += Time::Delta();
    if (showSkipButtonTime <= curSkipButtonTime) {
        BonusSkipButton->SetActive(true);
        isSkipButton = false;
        curSkipButtonTime = 0;
    }
}

void MatchFrameViewModel::SetDisableSkipButton() {
    BonusSkipButton->SetActive(false);
    isSkipButton = false;
    curSkipButtonTime = 0;
}

void MatchFrameViewModel::BonusTime() {
    constexpr float kBannerSeconds = 1.1f;
    SceneObject& banner = Take(PF_TextBonus);
    // A pooled banner may still have the place and scale of its last use.
    banner.SetLocalPosition({});
    banner.SetLocalScale(1);
    banner.Get<BaseRestore>()->SetRestoreTime(kBannerSeconds);
}

void MatchFrameViewModel::ShufflingText() {
    Take(PF_TextShuffling).Get<AnimationText>()->SetTextAni(kShufflingText);
}

Routine MatchFrameViewModel::Co_BonusTimeEffect(Ref<Board> /*board*/) {
    co_await EndOfFrame();
}

// The breads swell until 0.1 seconds and sink back until 0.35, when the overlays appear; the burst
// comes at 1.35. The routine itself ends after one frame, so a caller that needs the end of the
// scene must rely on `complete`.
Routine MatchFrameViewModel::PlayCombineBreadScene(std::vector<Ref<CombineBreadPanel>> combineBreads,
                                                   Callback<> complete) {
    constexpr Vec3 kSwollen{1.1f, 1.1f, 1};
    constexpr float kSwellSeconds = 0.1f;
    constexpr float kSinkSeconds = 0.25f;
    constexpr float kGlowSeconds = 1;
    constexpr float kQuakeSeconds = 0.2f;
    static constexpr Shake kQuake{.strength = {0.2f, 0.2f, 0}, .vibrations = 3, .randomness = 60};

    const Sequence show(*this);
    for (const Ref<CombineBreadPanel>& bread : combineBreads) {
        show.Insert(0, Tween::Scale(bread->Object(), kSwollen, kSwellSeconds).Ease(Ease::Linear));
        show.Insert(kSwellSeconds, Tween::Scale(bread->Object(), 1, kSinkSeconds).Ease(Ease::Linear));
    }

    // Filled by `glow` and read by `burst`, both of which run after this routine has ended, so the
    // two callbacks share its ownership.
    const auto overlays = std::make_shared<std::vector<Ref<SceneObject>>>();
    const Callback<> glow(this, [this, combineBreads, overlays] {
        // Worked out when the glow begins, from the camera's size at that moment. A CameraSize of
        // 6 over an OrthographicSize of 5 scales the overlays by 1.2.
        const float zoom = ApplicationSettings->Value().CameraSize / Camera::Main()->OrthographicSize;
        for (const Ref<CombineBreadPanel>& bread : combineBreads) {
            SceneObject& overlay = TakeOver(PF_CombineBreadOverlay, bread->m_Board->Object().Position());
            overlay.SetLocalScale({zoom, zoom, 1});
            overlays->emplace_back(overlay);
        }
    });
    const Callback<> burst(this, [complete, overlays] {
        Tween::ShakePosition(Camera::Main()->Object(), kQuakeSeconds, kQuake);
        // Called while the overlays are still up; they go back to the pool straight afterwards.
        complete();
        for (const Ref<SceneObject>& overlay : *overlays) {
            ObjectPoolSystem::Instance->Restore(*overlay);
        }
    });
    show.AppendCallback(glow).AppendInterval(kGlowSeconds).OnComplete(burst);
    co_await NextFrame();
}

void MatchFrameViewModel::setCheatClearClick() {
    if (MatchModel->StepType != StepType::Wait) {
        return;
    }
    RemoveRings();

    // A copy, so that dropping boards without a NormalItem leaves the model's list whole.
    MatchModel::Boards plain = MatchModel->ListBoard;
    std::erase_if(plain, [](const Ref<Board>& board) { return !board->m_Item.As<NormalItem>(); });
    // With fewer than two such boards no move is made, though the rings are already gone.
    if (plain.size() >= 2) {
        // The two pieces are the first found in list order, and need not be neighbours.
        Item::Swap_A = plain[0]->m_Item;
        Item::Swap_B = plain[1]->m_Item;
        AbilitySystem::Instance->Ability_Cheat(plain[0]);
    }
}

} // namespace palq
