#pragma once

#include "engine/scene/Component.hpp"

namespace palq::slot {

class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

/// One row of a reel's window: after each spin it holds the symbol that lies under it, nearest first. It has none
/// while the reels turn.
class RayCaster : public Component {
public:
    Ref<SlotSymbol> Symbol() const { return symbol; }
    /// An icon id that the payout tools set in place of a symbol.
    int ID = 0;

    Ref<SlotController> Controller() const { return controller; }
    Ref<SlotGroupBehavior> Reel() const { return sGB; }

    /// Looks again at what lies under it.
    void Read();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Clear() { symbol = nullptr; }

    Ref<SlotSymbol> symbol;
    Ref<SlotController> controller;
    Ref<SlotGroupBehavior> sGB;
};

} // namespace palq::slot
