#pragma once

#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Root.hpp"
#include "engine/ui/Widget.hpp"

/// Components that size a screen's widgets by its shape. The scalers act only under a root that is constrained and fits
/// the screen's height.
namespace palq {

/// Makes the root on its object fit the height on a screen of one of the listed shapes, and the width on any other.
class FitController : public Component {
public:
    /// Each is a width and a height.
    std::vector<Vec2> Aspects;

private:
    void OnCreate() override;
};

PALQ_ENUM(ScaleMode, ScreenIncluded, ScreenWidth, ScreenHeight);

/// Scales an object so that a rectangle of it fills the screen, within limits.
class UIConstrainedScaler : public Component {
public:
    Ref<SceneObject> Target;
    Vec2 TargetBound{};
    palq::ScaleMode ScaleMode = palq::ScaleMode::ScreenIncluded;
    float MinimumScale = 1;
    float MaximumScale = 1;

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec2 initialScale{};
    Vec2 CurrentScreenSize{};
};

/// Scales a whole root so that a given width fills the screen, within limits.
class UIRootConstrainedScaler : public Component {
public:
    Ref<ui::Root> Target;
    /// Only its width counts.
    Vec2 Bound{};
    float MinimumScale = 1;
    float MaximumScale = 1;
    /// Lowers the root as it grows.
    bool AdjustPivot = false;
    float AdjustPivotScale = 1.2f;

private:
    void OnCreate() override;
    void OnEnable() override;

    int initialHeight = 0;
    int initialWidth = 0;
    Vec3 initialPosition{};
};

/// Makes a widget as wide as the screen, within limits.
class UITextureWidthScaler : public Component {
public:
    Ref<ui::Widget> Target;
    int MinimumWidth = 1024;
    int MaximumWidth = 1280;

protected:
    void OnCreate() override { Stretch(0); }
    void Stretch(int extraWidth) const;
};

/// The same, and then wider by a margin.
class UISpriteConstrainedScaler : public UITextureWidthScaler {
public:
    int AdjustWidth = 0;

private:
    void OnCreate() override { Stretch(AdjustWidth); }
};

} // namespace palq
