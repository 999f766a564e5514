#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "slot/machine/reels/SlotIcon.hpp"

namespace palq::slot {

class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

/// Notes where wilds landed after each spin. It goes under the SlotController, which starts it when it uses wilds.
class WildFeature : public Component {
public:
    const std::vector<Ref<SlotGroupBehavior>>& WildReels() const { return wildReels; }
    const std::vector<Ref<SlotSymbol>>& WildSymbols() const { return wildSymbols; }
    int WildId() const { return wild_id; }

    void InitStart() { StartFeature(); }
    virtual void StartFeature();
    virtual void StartSpinEventHandler() {}
    virtual void EndSpinEventHandler() { GetWildsOnReel(); }
    void GetWildsOnReel();

protected:
    void OnDestroy() override;

    Ref<SlotController> controller;
    std::vector<Ref<SlotGroupBehavior>> wildReels;
    std::vector<Ref<SlotSymbol>> wildSymbols;
    int wild_id = -1;
    std::optional<SlotIcon> wildIcon;

private:
    void OnStartSpin() { StartSpinEventHandler(); }
    void OnEndSpin() { EndSpinEventHandler(); }
};

class ExpandingWildSymbol;

/// Turns every reel that shows a wild into a reel of wilds for that spin's wins, covers it, and gives it back its own
/// symbols when the next spin starts. A scene gives it the template of the cover.
class ExpandingWildFeature : public WildFeature {
public:
    /// Its root holds an ExpandingWildSymbol.
    Template expandingWildTemplate;

    const std::vector<Ref<ExpandingWildSymbol>>& Covers() const { return ewObjects; }

    void StartFeature() override;
    void StartSpinEventHandler() override;
    void EndSpinEventHandler() override;

private:
    std::vector<Ref<ExpandingWildSymbol>> ewObjects;
    /// Each converted symbol with the id that it had.
    std::vector<std::pair<Ref<SlotSymbol>, int>> dict;
};

/// The cover of a wild reel: it grows in over the reel, shows its own win effect while a covered symbol's win is
/// shown, and shrinks away.
class ExpandingWildSymbol : public Component {
public:
    /// Shown in its place while a covered symbol wins.
    Template winObjectTemplate;

    void CloseAndDestroy();
    void WinShowEventHandler();
    void WinShowCancelEventHandler();
    Ref<SceneObject> WinObject() const { return winObject; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Scale(Vec3 scale) { Object().SetLocalScale(scale); }

    Ref<SlotGroupBehavior> sGB;
    std::vector<Ref<SlotSymbol>> wilds;
    Ref<SceneObject> winObject;
    Ref<SpriteRenderer> sR;
    Vec3 sourceScale{1, 1, 1};
};

} // namespace palq::slot
