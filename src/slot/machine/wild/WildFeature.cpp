/*
 * Turns reels that show a wild into full reels of wilds between the end of one spin and the start
 * of the next. The end-of-spin event collects the wild reels, gives their symbols the wild id and
 * puts a cover on each reel; the start-of-spin event closes the covers and restores the symbols
 * from the saved ids. Each cover listens to the symbols under it, swaps its sprite for a win
 * effect while their win is shown, and destroys itself once it has shrunk.
 */
#include "slot/machine/wild/WildFeature.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/tween/TweenExt.hpp"

namespace palq::slot {
namespace {

// Equal to the growing time below, so the symbols vanish when the cover reaches full size. Change
// the two together.
constexpr float kHideAfter = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

} // namespace

using toolkit::SimpleTween;

// Must run before the spin events matter: it finds the controller among the parents, subscribes to
// it and takes over its wild id, which must have an entry in slotIcons.
void WildFeature::StartFeature() {
    controller = Object().GetInParents<SlotController>();
    if (controller) {
        controller->StartSpinEvent.Add({this, &WildFeature::OnStartSpin});
        controller->EndSpinEvent.Add({this, &WildFeature::OnEndSpin});
        wild_id = controller->wild_id;
        wildIcon = controller->slotIcons.at(wild_id);
    }
    wildSymbols.clear();
    wildReels.clear();
}

void WildFeature::OnDestroy() {
    if (controller) {
        controller->StartSpinEvent.Remove({this, &WildFeature::OnStartSpin});
        controller->EndSpinEvent.Remove({this, &WildFeature::OnEndSpin});
    }
}

// Rebuilds both lists from nothing. A reel is listed once however many wilds it shows, while its
// symbols are listed one by one.
void WildFeature::GetWildsOnReel() {
    wildSymbols.clear();
    wildReels.clear();
    if (!controller) {
        return;
    }
    for (const Ref<SlotGroupBehavior>& reel : controller->slotGroupsBeh) {
        std::vector<Ref<SlotSymbol>> found;
        if (reel->HasSymbolInAnyRayCaster(wild_id, found)) {
            wildSymbols.insert(wildSymbols.end(), found.begin(), found.end());
            wildReels.push_back(reel);
        }
    }
}

void ExpandingWildFeature::StartFeature() {
    WildFeature::StartFeature();
    dict.clear();
    ewObjects.clear();
}

void ExpandingWildFeature::EndSpinEventHandler() {
    GetWildsOnReel();
    ewObjects.clear();
    if (!expandingWildTemplate) {
        return;
    }
    for (const Ref<SlotGroupBehavior>& reel : wildReels) {
        const auto& reels = controller->slotGroupsBeh;
        // Reels are logged from 1, so the reel at index 2 appears as 3.
        Log::Info("The wild expands over reel {}", std::ranges::find(reels, reel) - reels.begin() + 1);
        for (const Ref<RayCaster>& row : reel->rayCasters) {
            const Ref<SlotSymbol> symbol = row ? row->Symbol() : nullptr;
            if (!symbol) {
                continue;
            }
            // The old id is saved before SetIcon replaces it, since the next spin restores the
            // symbol from this entry.
            dict.emplace_back(symbol, symbol->IconID());
            // The picture stays until the cover has grown; the wins see a wild at once.
            symbol->SetIcon(symbol->Icon(), wild_id);
            toolkit::TweenExt::DelayAction(symbol->Object(), kHideAfter,
                                           Unowned{[symbol] { symbol->Object().SetActive(false); }});
        }
        SceneObject& cover = expandingWildTemplate.Instantiate(reel->Object());
        cover.SetLocalPosition({});
        ewObjects.push_back(cover.Get<ExpandingWildSymbol>());
    }
}

// Undoes the expansion. Covers and symbols may be gone by now, so each reference is tested first.
void ExpandingWildFeature::StartSpinEventHandler() {
    for (const Ref<ExpandingWildSymbol>& cover : ewObjects) {
        if (cover) {
            cover->CloseAndDestroy();
        }
    }
    for (const auto& [symbol, id] : dict) {
        if (!symbol) {
            continue;
        }
        // Stops a hide that is still pending. If the next spin starts 0.2 s after the expansion,
        // the delayed call would otherwise switch the restored symbol off 0.3 s later.
        SimpleTween::Cancel(symbol->Object(), false);
        symbol->SetIcon(controller->slotIcons.at(id), id);
        symbol->Object().SetActive(true);
    }
    // The closing covers are still shrinking, but they need no owner here, as they destroy
    // themselves.
    ewObjects.clear();
    dict.clear();
}

void ExpandingWildSymbol::OnCreate() {
    // The template's scale is kept as the target of the growth before the object is set to zero;
    // in the other order the cover would grow to nothing.
    sourceScale = Object().LocalScale();
    Object().SetLocalScale(Vec3(0));
}

void ExpandingWildSymbol::OnStart() {
    SimpleTween::Value(Object(), Vec3(0), sourceScale, kGrowSeconds)
        .SetEase(toolkit::EaseAnim::EaseOutBounce)
        .SetOnUpdateV3({this, &ExpandingWildSymbol::Scale});
    sGB = Object().GetInParents<SlotGroupBehavior>();
    sR = Object().Get<SpriteRenderer>();
    // Without a reel above it the cover still grows, but it follows no symbols.
    if (!sGB) {
        return;
    }
    for (const Ref<RayCaster>& row : sGB->rayCasters) {
        const Ref<SlotSymbol> symbol = row ? row->Symbol() : nullptr;
        if (symbol) {
            wilds.push_back(symbol);
            symbol->WinShowEvent.Add({this, &ExpandingWildSymbol::WinShowEventHandler});
            symbol->WinShowCancelEvent.Add({this, &ExpandingWildSymbol::WinShowCancelEventHandler});
        }
    }
}

// The symbols can outlive the cover, so its handlers must come off them here, or a later win would
// call a destroyed object.
void ExpandingWildSymbol::OnDestroy() {
    for (const Ref<SlotSymbol>& symbol : wilds) {
        if (symbol) {
            symbol->WinShowEvent.Remove({this, &ExpandingWildSymbol::WinShowEventHandler});
            symbol->WinShowCancelEvent.Remove({this, &ExpandingWildSymbol::WinShowCancelEventHandler});
        }
    }
    SimpleTween::Cancel(Object(), false);
}

void ExpandingWildSymbol::WinShowEventHandler() {
    // Several covered symbols may report a win, so an effect already shown is replaced and at most
    // one exists.
    if (const Ref<SceneObject> shown = std::exchange(winObject, nullptr)) {
        shown->Destroy();
    }
    if (winObjectTemplate) {
        winObject = winObjectTemplate.Instantiate(Object());
    }
    if (sR) {
        sR->SetEnabled(false);
    }
}

void ExpandingWildSymbol::WinShowCancelEventHandler() {
    if (const Ref<SceneObject> shown = std::exchange(winObject, nullptr)) {
        shown->Destroy();
    }
    if (sR) {
        sR->SetEnabled(true);
    }
}

void ExpandingWildSymbol::CloseAndDestroy() {
    // Ends a growth still under way, so that two tweens do not set the scale at once. The
    // shrinking starts from the scale reached: a cover at half size goes from half to zero.
    SimpleTween::Cancel(Object(), false);
    SimpleTween::Value(Object(), Object().LocalScale(), Vec3(0), kShrinkSeconds)
        .SetOnUpdateV3({this, &ExpandingWildSymbol::Scale})
        .AddCompleteCallBack({this, [this] { Object().Destroy(); }});
}

} // namespace palq::slot
