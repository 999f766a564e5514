#pragma once

#include <string>

#include "engine/core/Statics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {

class SlotController;
class SlotSymbol;

/// The effect laid over a winning symbol, found by its tag. It is the root of a win template; the variants below
/// animate it, and destroying it ends the animation.
class WinSymbolBehavior : public Component {
public:
    std::string winTag;
    int defaultSortingOrder = 10;
    int defaultSortingLayerID = 0;

    static inline Static<int> AddSortingOrder{0};
    /// 1 to 100, and round again from 0, so that newer effects draw over older ones.
    static int GetNextAddSortingOrder();

    Ref<SlotSymbol> Symbol() const { return symbol; }
    Ref<SlotController> Slot() const { return slot; }

    virtual void PlayWin() {}
    virtual void Cancel() {}

protected:
    void OnStart() override;
    void OnDestroy() override { Cancel(); }

    Ref<SlotSymbol> symbol;
    Sprite SymbolSprite;
    int SymbolSortingOrder = 0;
    int SymbolSortingLayerID = 0;
    Ref<SlotController> slot;
};

/// Fades its own sprite out and in, count times.
class WinSpriteBlinkBehavior : public WinSymbolBehavior {
public:
    int count = 3;

    void PlayWin() override;
    void Cancel() override;

private:
    toolkit::TweenSeq tweenSeq;
};

/// Swells the symbol a little and back, count times.
class WinSpriteScaleBehavior : public WinSymbolBehavior {
public:
    int count = 3;

    void PlayWin() override;
    void Cancel() override;

private:
    toolkit::TweenSeq tweenSeq;
    Vec3 localScale{1};
};

/// Hides the symbol behind its own frame animation, which its template holds.
class WinSpriteSeqAnimBehavior : public WinSymbolBehavior {
public:
    void PlayWin() override;
};

/// Throws a copy of the symbol up to the machine's top target and down to its bottom one.
class WinJumpBehavior : public WinSymbolBehavior {
public:
    void PlayWin() override;
    void Cancel() override;
    Ref<SceneObject> CreateJumpClone();

private:
    Ref<SceneObject> tweenClone;
    toolkit::TweenSeq tweenSeq;
};

} // namespace palq::slot
