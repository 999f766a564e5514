/*
 * Works out sizes from the screen's shape, measured in the units of the root. Each scaler first
 * asks ConstrainedRootOf whether it applies, and leaves its target alone if not. The starting
 * sizes are recorded in OnCreate, so enabling a scaler again does not scale twice.
 */
#include "game/screens/layout/ConstrainedScalers.hpp"

#include "engine/render/Screen.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {
namespace {

/// Empty unless it is one that the scalers work under.
Ref<ui::Root> ConstrainedRootOf(const SceneObject& object) {
    const Ref<ui::Root> root = object.GetInParents<ui::Root>();
    return root && root->ScalingStyle() != ui::Scaling::Flexible && root->FitMode() == ui::Fit::Height ? root : nullptr;
}

int WidthInUnits(Vec2 screenSize, const ui::Root& root) {
    // A screen of 1080 by 1920 under an active height of 1280 is 720 units wide.
    return static_cast<int>(screenSize.x * static_cast<float>(root.ActiveHeight()) / screenSize.y);
}

/// Where the limits cross, the upper one holds.
template <class T>
T Limited(T value, T least, T most) {
    // Unlike std::clamp, this is defined even when least exceeds most.
    return std::min(std::max(value, least), most);
}

} // namespace

void FitController::OnCreate() {
    const Vec2 screen = Screen::Size();
    const bool listed =
        std::ranges::any_of(Aspects, [screen](Vec2 aspect) { return aspect.x / aspect.y == screen.x / screen.y; });
    Object().Get<ui::Root>()->SetFitMode(listed ? ui::Fit::Height : ui::Fit::Width);
}

void UIConstrainedScaler::OnCreate() {
    initialScale = Vec2(Target->LocalScale());
    CurrentScreenSize = Screen::Size();
}

void UIConstrainedScaler::OnEnable() {
    const Ref<ui::Root> root = ConstrainedRootOf(Object());
    if (!root) {
        return;
    }
    const Vec2 ratio = Vec2(WidthInUnits(CurrentScreenSize, *root), root->ActiveHeight()) / TargetBound;
    // The smaller ratio keeps the whole rectangle on the screen; the other modes look at one side
    // only.
    const float wanted = ScaleMode == ScaleMode::ScreenWidth    ? ratio.x
                         : ScaleMode == ScaleMode::ScreenHeight ? ratio.y
                                                                : std::min(ratio.x, ratio.y);
    Target->SetLocalScale(Vec3(initialScale * Limited(wanted, MinimumScale, MaximumScale), 0));
}

void UIRootConstrainedScaler::OnCreate() {
    initialHeight = Target->ManualHeight();
    initialPosition = Target->Object().LocalPosition();
    initialWidth = WidthInUnits(Screen::Size(), *Target);
}

void UIRootConstrainedScaler::OnEnable() {
    if (!ConstrainedRootOf(Object())) {
        return;
    }
    const float scale = Limited(static_cast<float>(initialWidth) / Bound.x, MinimumScale, MaximumScale);
    // Fewer units over the same screen make each one larger: a width of 720 against a bound of 600
    // gives 1.2, if the limits allow it, and a height of 1280 becomes 1066.
    Target->SetManualHeight(static_cast<int>(static_cast<float>(initialHeight) / scale));
    if (AdjustPivot) {
        Target->Object().SetLocalPosition(initialPosition - Vec3(0, (scale - 1) / 2 * AdjustPivotScale, 0));
    }
}

void UITextureWidthScaler::Stretch(int extraWidth) const {
    if (const Ref<ui::Root> root = ConstrainedRootOf(Object())) {
        const int width = Limited(WidthInUnits(Screen::Size(), *root), MinimumWidth, MaximumWidth);
        // The margin is added after the limits, so the result may exceed MaximumWidth.
        Target->Size.x = static_cast<float>(width + extraWidth);
    }
}

} // namespace palq
