/*
 * Plays the effects laid over a winning symbol: a blink, a pulse, a sprite shown in the symbol's
 * place, and a copy that leaps between two targets. OnStart gathers the symbol's sprite and
 * sorting and the machine from the parents, then calls PlayWin, where each variant begins its
 * effect. The timed variants chain tweens in tweenSeq, each step handing its next callback to a
 * tween's completion. Their Cancel breaks the sequence first, so that no further step starts, and
 * then cancels the tween in progress.
 */
#include "slot/machine/show/WinSymbolBehavior.hpp"

#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/util/Creator.hpp"

namespace palq::slot {
namespace {

constexpr int kLargestAddOrder = 100;
constexpr float kBlinkHalf = 0.25f;
constexpr float kPulseHalf = 0.15f;
constexpr float kPulseGrowth = 1.1f;

} // namespace

using toolkit::EaseAnim;
using toolkit::SimpleTween;

// Counts 1 to 100, then 0, then 1 again, in one counter for all callers, so that effects playing
// at once mostly get different orders.
int WinSymbolBehavior::GetNextAddSortingOrder() {
    AddSortingOrder = AddSortingOrder < kLargestAddOrder ? AddSortingOrder + 1 : 0;
    return AddSortingOrder;
}

// PlayWin comes last because the variants read the fields set here. The effect must already lie
// under its symbol by then; with no symbol among the parents, the sprite stays empty and the
// default sorting applies.
void WinSymbolBehavior::OnStart() {
    symbol = Object().GetInParents<SlotSymbol>();
    SymbolSprite = symbol ? symbol->GetSprite() : Sprite();
    SymbolSortingOrder = symbol ? symbol->GetSortingOrder() : defaultSortingOrder;
    SymbolSortingLayerID = symbol ? symbol->GetSortingLayerID() : defaultSortingLayerID;
    slot = Object().GetInParents<SlotController>();
    PlayWin();
}

void WinSpriteBlinkBehavior::PlayWin() {
    const Ref<SpriteRenderer> renderer = Object().Get<SpriteRenderer>();
    if (!renderer) {
        return;
    }
    renderer->SortingOrder = SymbolSortingOrder + GetNextAddSortingOrder();
    // At least one blink is played, even for a count of zero or less. A blink takes 0.25 seconds
    // out and 0.25 back, so a count of 3 lasts 1.5 seconds.
    count = std::max(1, count);
    const Color start = renderer->Color;
    const auto fade = [this, renderer, start](float from, float to) -> toolkit::TweenStep {
        return {this, [this, renderer, start, from, to](Callback<> next) {
                    SimpleTween::Value(Object(), from, to, kBlinkHalf)
                        .SetEase(EaseAnim::EaseInSine)
                        .SetOnUpdate(
                            {renderer,
                             [renderer, start](float alpha) { renderer->Color = {start.r, start.g, start.b, alpha}; }})
                        .AddCompleteCallBack(std::move(next));
                }};
    };
    tweenSeq = {};
    for (int blink = 0; blink < count; ++blink) {
        tweenSeq.Add(fade(1, 0));
        tweenSeq.Add(fade(0, 1));
    }
    tweenSeq.Start();
}

void WinSpriteBlinkBehavior::Cancel() {
    tweenSeq.Break();
    SimpleTween::Cancel(Object(), false);
}

// Pulses the symbol's own object, not this one, and does nothing without a symbol. The tweens
// still belong to this object, which is where Cancel looks for them.
void WinSpriteScaleBehavior::PlayWin() {
    if (!symbol) {
        return;
    }
    localScale = symbol->Object().LocalScale();
    count = std::max(1, count);
    const Ref<SlotSymbol> target = symbol;
    const auto pulse = [this, target](float from, float to) -> toolkit::TweenStep {
        return {
            this, [this, target, from, to](Callback<> next) {
                SimpleTween::Value(Object(), from, to, kPulseHalf)
                    .SetEase(EaseAnim::EaseInSine)
                    .SetOnUpdate({target, [target](float scale) { target->Object().SetLocalScale({scale, scale, 1}); }})
                    .AddCompleteCallBack(std::move(next));
            }};
    };
    tweenSeq = {};
    for (int beat = 0; beat < count; ++beat) {
        // With a scale of 1 in x, a beat goes from 1 to 1.1 and back in 0.3 seconds. Both x and y
        // take this value and z becomes 1.
        tweenSeq.Add(pulse(localScale.x, localScale.x * kPulseGrowth));
        tweenSeq.Add(pulse(localScale.x * kPulseGrowth, localScale.x));
    }
    // The pulses write x into y, so a symbol scaled (1, 0.8, 1) would be left at (1, 1, 1); this
    // step brings back the whole recorded scale.
    tweenSeq.Add({this, [this, target](Callback<> next) {
                      target->Object().SetLocalScale(localScale);
                      next();
                  }});
    tweenSeq.Start();
}

// The scale is restored after the tween is cancelled, since a later update of the tween would
// overwrite it.
void WinSpriteScaleBehavior::Cancel() {
    tweenSeq.Break();
    SimpleTween::Cancel(Object(), false);
    if (symbol) {
        symbol->Object().SetLocalScale(localScale);
    }
}

// Hides the symbol so that its still picture does not show along with this effect's sprite.
void WinSpriteSeqAnimBehavior::PlayWin() {
    if (symbol) {
        symbol->HideSymbol();
    }
    if (const Ref<SpriteRenderer> renderer = Object().Get<SpriteRenderer>()) {
        renderer->SortingOrder = SymbolSortingOrder + GetNextAddSortingOrder();
    }
}

// Gives null when there is no sprite to copy, and PlayWin then ends without a jump.
Ref<SceneObject> WinJumpBehavior::CreateJumpClone() {
    if (!SymbolSprite) {
        return nullptr;
    }
    return toolkit::Creator::CreateSprite(Object(), SymbolSprite, Object().Position(), 0,
                                          SymbolSortingOrder + GetNextAddSortingOrder())
        .Object();
}

void WinJumpBehavior::PlayWin() {
    constexpr float kGrowSeconds = 0.2f;
    constexpr float kFlightSeconds = 0.5f;
    constexpr float kShrinkAfter = 0.26f;
    constexpr float kShrinkSeconds = 0.25f;
    // Tested before the clone is made, so that no copy is left standing without a place to fly to.
    if (!slot || !slot->topJumpTarget || !slot->bottomJumpTarget) {
        return;
    }
    tweenClone = CreateJumpClone();
    if (!tweenClone) {
        return;
    }
    const Ref<SceneObject> clone = tweenClone;
    // The clone grows from this object's x scale to twice that: from 1 to 2, for example.
    const float start = Object().LocalScale().x;
    tweenSeq = {};
    tweenSeq.Add({this, [clone, start](Callback<> next) {
                      SimpleTween::Value(clone, start, 2 * start, kGrowSeconds)
                          .SetOnUpdate({clone,
                                        [clone](float scale) {
                                            clone->SetActive(true);
                                            clone->SetLocalScale(scale);
                                        }})
                          .AddCompleteCallBack(std::move(next));
                  }});
    // The clone's and the target's positions are read when the step runs, not when it is added, so
    // each flight starts where the last one ended.
    tweenSeq.Add({this, [this, clone](Callback<> next) {
                      SimpleTween::Move(clone, clone->Position(), slot->topJumpTarget->Position(), kFlightSeconds)
                          .SetEase(EaseAnim::EaseOutBounce)
                          .AddCompleteCallBack(std::move(next));
                  }});
    tweenSeq.Add({this, [this, clone](Callback<> next) {
                      SimpleTween::Move(clone, clone->Position(), slot->bottomJumpTarget->Position(), kFlightSeconds)
                          .SetEase(EaseAnim::EaseInCirc)
                          .AddCompleteCallBack(std::move(next));
                      // The shrinking runs beside the fall: it starts after 0.26 seconds and takes
                      // 0.25, so it ends at 0.51, just after the flight's 0.5. The clone is
                      // therefore destroyed only once it has landed.
                      const float from = clone->LocalScale().x;
                      SimpleTween::Value(clone, from, 0, kShrinkSeconds)
                          .SetDelay(kShrinkAfter)
                          .SetOnUpdate({clone, [clone](float scale) { clone->SetLocalScale(scale); }})
                          .AddCompleteCallBack({clone, [clone] { clone->Destroy(); }});
                  }});
    tweenSeq.Start();
}

void WinJumpBehavior::Cancel() {
    tweenSeq.Break();
    // Taking the clone out of the field makes a second Cancel pass over it. Its tweens run on the
    // clone itself, so they are cancelled there before it is destroyed.
    if (const Ref<SceneObject> clone = std::exchange(tweenClone, nullptr)) {
        SimpleTween::Cancel(clone, false);
        clone->Destroy();
    }
}

} // namespace palq::slot
