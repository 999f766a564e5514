/*
 * Plays the result on screen: stars, gold counts, badge and buttons. RevealFirstStar switches on
 * the first star, whose clip calls back into ResultStarNext, starEffect and RewardGoldSetting, so
 * the clips drive the sequence until nowcnt reaches the stars won. Then laststarsetting brings in
 * the buttons, and FinishShow lifts the cover from the next-level button. Gold from the box is
 * counted beside this by a routine of its own. The routines share `shown`, where resultskipchk
 * tells late callbacks that the show is over.
 */
#include <algorithm>

#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/match/GameResultPopup.hpp"
#include "game/screens/match/GoldBoxPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

void Hide(ParticleSystem& effect) {
    effect.Stop();
    effect.Object().SetActive(false);
}

void Play(ParticleSystem& effect) {
    // Activated before playing, because Hide leaves the object switched off.
    effect.Object().SetActive(true);
    effect.Play();
}

} // namespace

void GameResultPopup::ResetView() {
    NativeAdPosition->SetActive(true);
    restart->SetActive(!SingleAttempt->Value());
    SetupNextLevelButton();
    newscore->SetActive(false);
    titletxt->Text = fmt::format("Level {0}", MatchModel::Instance->SelectLevel);
    rewardgold->Text = "0";
    EnlargeGold(false);
    rewardgoldBonus->Object().SetActive(false);
    for (int star = 0; star < kStars; ++star) {
        m_resultstar[star]->SetActive(false);
        Hide(*effectstar[star]);
    }
    if (GoldSpriteEffect) {
        GoldSpriteEffect->SetActive(false);
    }
    for (const Ref<ParticleSystem>& effect : m_newscoreeffect) {
        Hide(*effect);
    }
    Hide(*IncreaseGoldEffectByAds);

    // The last level's box, whose reveal may have been cut short.
    Popup->OnClickSkip();
    Popup->Object().SetActive(false);
}

void GameResultPopup::ArrangeLayout() {
    constexpr float kAboveNativeAd = -30;
    constexpr float kAlone = -164.17f;
    // Asked once, so that the two backgrounds, the offset and the ad callback follow the same
    // answer.
    const bool withAd = ShowsNativeAd();
    BG->SetActive(!withAd);
    BGForNativeAdsLayout->SetActive(withAd);
    ReusltLayout->SetLocalPosition({0, withAd ? kAboveNativeAd : kAlone, 0});
    if (withAd) {
        OnShowNativeAd();
    }
}

void GameResultPopup::SetupNextLevelButton() {
    nextlevel->SetActive(HasNextLevel());
    LeaveLevelButton->SetActive(!HasNextLevel());
    // The cover goes back on at each call, so a caller that wants the button free has to run
    // FinishShow afterwards.
    NextLevelCover->SetActive(true);
}

void GameResultPopup::OfferAdBonus(bool offered) {
    AdObj->GetInChildren<Animator>(IncludeInactive::Yes)->SetEnabled(offered);
    // The cover is also the state that OnAdditionalCoinButtonClick reads: while it is active,
    // presses are ignored.
    AdCoverObj->SetActive(!offered);
}

Routine GameResultPopup::RevealFirstStar() {
    constexpr float kDelaySeconds = 0.5f;
    co_await Seconds(kDelaySeconds);
    // Checked after the wait, since the show may have ended during it.
    if (shown.resultskipchk) {
        co_return;
    }
    if (GoldSpriteEffect) {
        GoldSpriteEffect->SetActive(true);
    }
    ResultStarNext();
}

void GameResultPopup::ResultStarNext() {
    // nowcnt is both the number of stars shown and the index of the next. With 2 stars won, the
    // calls show index 0, then index 1, and a third call does nothing, so the last clip may ask
    // for another star without harm.
    if (shown.nowcnt < settled.starcnt) {
        m_resultstar.at(shown.nowcnt)->SetActive(true);
        shown.addgold = settled.rewardstarlist.at(shown.nowcnt++);
    }
}

void GameResultPopup::starEffect() {
    constexpr float kSettleSeconds = 0.03f;
    if (shown.resultskipchk) {
        return;
    }
    if (shown.nowcnt > 0) {
        // The star that has landed is the last one revealed: with nowcnt at 1, effect 0 plays and
        // the event carries 1.
        Play(*effectstar.at(shown.nowcnt - 1));
        OnStageGetStartEvent->Raise(shown.nowcnt);
    }
    const Callback<> settle(this, [this] { Object().SetLocalScale(1); });
    settle();
    // The scale is set now and once more shortly after, which undoes a change made to it in
    // between.
    CallAfter(kSettleSeconds, settle);
    laststarsetting();
}

void GameResultPopup::laststarsetting() {
    // Runs for each star that lands but passes only at the last: with 3 stars won, nowcnt at 1 or
    // 2 returns here.
    if (shown.nowcnt != settled.starcnt) {
        return;
    }
    const Callback<> finish(this, &GameResultPopup::FinishShow);
    // Compares with the best score from before this match, as the stored record already holds the
    // new one. The finish goes to just one of the two routines, so that ShowAds is not called
    // twice.
    if (BestScorechk()) {
        StartRoutine(ButtonDisplay({}));
        StartRoutine(BestScoreDisplay(finish));
    } else {
        StartRoutine(ButtonDisplay(finish));
    }
}

void GameResultPopup::FinishShow() {
    PopupViewModel::INSTANCE().ShowAds();
    NextLevelCover->SetActive(false);
}

void GameResultPopup::playbuttondisplay() {
    if (!shown.resultskipchk) {
        StartRoutine(ButtonDisplay({}));
    }
}

Routine GameResultPopup::ButtonDisplay(Callback<> finalStep) {
    constexpr float kReplaySeconds = 0.5f;
    constexpr float kNextSeconds = 0.38f;
    // Without star gold the bonus would be 0 whatever the multiple, so it is not offered even if
    // an ad is ready.
    OfferAdBonus(AdSystem::Instance->IsReady(AdSystem::AdType::Reward) && settled.totalRewardGold > 0);
    co_await Seconds(kReplaySeconds);

    restart->SetActive(!SingleAttempt->Value());
    // Set only after the first wait, so gold events from the last star's clip still count until
    // then.
    shown.resultskipchk = true;
    co_await Seconds(kNextSeconds);

    // This covers the next-level button again; finalStep has to follow it, or the cover that
    // FinishShow lifts would return.
    SetupNextLevelButton();
    if (GoldSpriteEffect) {
        GoldSpriteEffect->SetActive(false);
    }
    finalStep();
}

Routine GameResultPopup::BestScoreDisplay(Callback<> finalStep) {
    constexpr float kEffectSeconds = 0.3f;
    constexpr float kBadgeSeconds = 0.2f;
    constexpr int kRestFrames = 30;
    co_await Seconds(kEffectSeconds);
    // Needs at least one effect in the list; at() throws on an empty one.
    Play(*m_newscoreeffect.at(0));
    co_await Seconds(kBadgeSeconds);
    newscore->SetActive(true);
    // This rest is counted in frames, not seconds: 30 frames last half a second at 60 frames per
    // second.
    for (int frame = 0; frame < kRestFrames; ++frame) {
        co_await NextFrame();
    }
    finalStep();
}

void GameResultPopup::RewardGoldSetting() {
    if (!shown.resultskipchk) {
        StartRoutine(PlayRewardGoldAnimation());
    }
}

std::string GameResultPopup::GetRewardGoldBoxFormat(int nowGold, int additionalGold) {
    return std::to_string(AddGold(nowGold, additionalGold));
}

Routine GameResultPopup::PlayRewardGoldAnimation() {
    constexpr float kEnlargedSeconds = 0.5f;
    ++shown.IncrementalStarCount;
    // Added before the wait, because the next star may replace addgold while this routine sleeps.
    // With 10 counted, 20 to add and 50 counted from the box, nowgold becomes 30 and the label
    // reads 80.
    shown.nowgold = AddGold(shown.nowgold, shown.addgold);
    if (shown.addgold > 0) {
        EnlargeGold(true);
    }
    rewardgold->Text = GetRewardGoldBoxFormat(shown.nowgold, shown.additionalGoldUsed ? shown.nowgold_box : 0);
    co_await Seconds(kEnlargedSeconds);

    EnlargeGold(false);
    // Until a count has run for each star won, the ad button stays covered.
    if (shown.IncrementalStarCount < settled.starcnt) {
        AdCoverObj->SetActive(true);
    }
    Log::Debug("GameResultPopup::PlayRewardGoldAnimation::StarCount: {0}, Gold: {1} ", shown.IncrementalStarCount,
               shown.nowgold);
}

void GameResultPopup::EnlargeGold(bool enlarged) {
    constexpr float kTextSize = 35;
    constexpr float kEnlargedTextSize = 45;
    constexpr float kEnlargedText = 1.4f;
    constexpr float kEnlargedIcon = 1.2f;
    if (UseTextScale) {
        rewardgold->Style.size = enlarged ? kEnlargedTextSize : kTextSize;
        rewardgold->Object().SetLocalScale(enlarged ? kEnlargedText : 1);
    }
    // The icon grows whether or not the text is set to scale.
    m_scaleani->SetLocalScale(enlarged ? kEnlargedIcon : 1);
}

Routine GameResultPopup::RewardGoldAnimation() {
    constexpr int kSteps = 25;
    constexpr float kEnlarged = 1.3f;
    while (true) {
        co_await Until([this] { return shown.remainGold_box > 0; });
        // Fixed once per amount, so the count keeps an even pace of about 25 frames. For 77 gold
        // the step is 3: 25 frames count 75 and one more counts the last 2. Below 25 the division
        // gives 0, and the minimum of 1 keeps the loop moving.
        const int step = std::max(1, shown.remainGold_box / kSteps);
        rewardgoldBonus->Object().SetLocalScale(UseTextScale ? kEnlarged : 1);
        while (shown.remainGold_box > 0) {
            // The last step is cut to what is left, so the label ends on the exact amount.
            const int counted = std::min(step, shown.remainGold_box);
            shown.remainGold_box -= counted;
            shown.nowgold_box += counted;
            rewardgoldBonus->Object().SetActive(true);
            rewardgoldBonus->Text = fmt::format("+{0}", shown.nowgold_box);
            co_await NextFrame();
        }
        SoundSystemImpl::Instance().PlaySfx("AFX_PropsGetCoin");
        rewardgoldBonus->Object().SetLocalScale(1);
    }
}

} // namespace palq
