#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// An orthographic view along z, centred on its object, that fills the screen. It draws what stands under its stages;
/// the main camera also draws whatever is under no stage.
class Camera final : public Component {
public:
    /// The live camera with `IsMain` that was enabled last; empty when there is none.
    static Ref<Camera> Main();
    /// The camera that draws an object; empty when there is none.
    static Ref<Camera> Of(const SceneObject& object);

    /// Half of the visible height, in units.
    float OrthographicSize = 6.4f;
    /// For widgets: one unit is one layout pixel, whatever the size above says.
    bool ShowsLayoutPixels = false;
    /// Cameras of greater depth draw over the others.
    int Depth = 0;
    bool IsMain = false;

    /// The screen's width over its height.
    float Aspect() const;
    /// What it sees of the world.
    Rect VisibleArea() const;
    /// The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    Mat4 WorldToScreenMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
};

/// Gives its object and everything under it to a camera, down to the next stage. They are not drawn while that camera
/// is not live.
class Stage final : public Component {
public:
    Stage() = default;
    explicit Stage(Ref<palq::Camera> camera) : Camera(std::move(camera)) {}

    Ref<palq::Camera> Camera;
};

} // namespace palq
