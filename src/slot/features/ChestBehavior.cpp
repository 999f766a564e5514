/*
 * Animates one chest and shows what it holds. ScaleOut brings it in; Open, which a click also
 * starts, runs Squash, BounceBack and ShowOpen as a sequence in which each step starts the next
 * through the callback it is given. The scale tweens go through Scale and are bound to the chest's
 * object, where OnDestroy cancels them. Coins and CoinsFountain are read as the chest opens, so
 * their owner has to set them before that.
 */
#include "slot/features/ChestBehavior.hpp"

#include <numbers>

#include "engine/ui/Button.hpp"
#include "slot/machine/controls/CoinsFormat.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {
namespace {

constexpr float kScaleInSeconds = 0.5f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kSinkSeconds = 0.15f;
constexpr float kSinkDepth = 5;
constexpr float kBounceSeconds = 0.25f;
constexpr float kLightPulseSeconds = 1;
constexpr Vec3 kSquashed{1.5f, 0.5f, 1};
constexpr Vec3 kStretched{1.55f, 0.5f, 1};
// The light's alpha is the cosine of an angle between -45 and 45 degrees, so it moves between
// about 0.71 and 1 and never goes dark.
constexpr float kLightSwing = std::numbers::pi_v<float> / 4;

} // namespace

void ChestBehavior::OnStart() {
    if (const Ref<ui::Button> button = Object().Get<ui::Button>()) {
        button->Clicked.Add({this, &ChestBehavior::Click});
    }
    if (const Ref<ui::Image> image = Object().Get<ui::Image>(); image && closedChest) {
        image->Sprite = closedChest;
    }
}

void ChestBehavior::OnDestroy() {
    toolkit::SimpleTween::ForceCancel(Object());
}

toolkit::SimpleTween::SimpleTweenObject& ChestBehavior::ScaleOut(float delay, Callback<> completion) {
    // Set at once, because the tween waits for its delay and the chest could otherwise stand there
    // at full size until then.
    Object().SetLocalScale(0);
    return Scale(Vec3(0), Vec3(1), kScaleInSeconds)
        .SetDelay(delay)
        .SetEase(toolkit::EaseAnim::EaseOutBounce)
        .AddCompleteCallBack(std::move(completion));
}

void ChestBehavior::Open(Callback<> completion) {
    toolkit::TweenSeq opening;
    opening.Add({this, &ChestBehavior::Squash});
    opening.Add({this, &ChestBehavior::BounceBack});
    opening.Add({this, &ChestBehavior::ShowOpen});
    opening.Add(Unowned{[completion = std::move(completion)](Callback<> next) {
        // Runs after ShowOpen, with the opened sprite and the amount already in place.
        completion();
        next();
    }});
    opening.Start();
}

void ChestBehavior::Squash(Callback<> next) {
    Scale(Vec3(1), kSquashed, kSquashSeconds).AddCompleteCallBack(std::move(next));
}

void ChestBehavior::BounceBack(Callback<> next) {
    if (move) {
        toolkit::SimpleTween::Value(Object(), 0, kSinkDepth, kSinkSeconds)
            .SetOnUpdate(
                {this, [this](float sink) { Object().SetLocalPosition(Object().LocalPosition() - Vec3(0, sink, 0)); }});
    }
    // This tween alone hands on to ShowOpen; its 0.25 seconds outlast the 0.15 of the sinking.
    Scale(kStretched, Vec3(1), kBounceSeconds)
        .SetEase(toolkit::EaseAnim::EaseOutBounce)
        .AddCompleteCallBack(std::move(next));
}

void ChestBehavior::ShowOpen(Callback<> next) {
    if (const Ref<ui::Image> image = Object().Get<ui::Image>(); image && openedChest) {
        image->Sprite = openedChest;
    }
    if (const Ref<ui::Image> light = chestLight) {
        light->Object().SetActive(true);
        toolkit::SimpleTween::Value(light->Object(), -kLightSwing, kLightSwing, kLightPulseSeconds)
            .SetCycled()
            .SetOnUpdate({light, [light](float swing) { light->Color.a = std::cos(swing); }});
    }
    if (CoinsFountain && coinsFountainPosition) {
        CoinsFountain->Object().SetPosition(coinsFountainPosition->Position());
        CoinsFountain->Jump();
    }
    if (coinsText) {
        coinsText->Text = CoinsText();
        coinsText->Object().SetActive(true);
    }
    // Nothing above is waited for, so the sequence ends while the light still pulses.
    next();
}

toolkit::SimpleTween::SimpleTweenObject& ChestBehavior::Scale(Vec3 from, Vec3 to, float seconds) {
    return toolkit::SimpleTween::Value(Object(), from, to, seconds).SetOnUpdateV3({this, [this](Vec3 scale) {
                                                                                       Object().SetLocalScale(scale);
                                                                                   }});
}

std::string ChestBehavior::CoinsText() const {
    return FormatCoins(Coins, coinsFormat);
}

} // namespace palq::slot
