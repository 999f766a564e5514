/*
 * Converts between world units and screen pixels for a camera whose object sits at the middle of
 * the screen, and keeps the list of enabled cameras that the main one is picked from. The
 * conversions share one scale, PixelsPerUnit, so they stay consistent with one another.
 */
#include "engine/render/Camera.hpp"

#include "engine/render/Screen.hpp"

namespace palq {
namespace {

struct LiveCameras {
    /// In the order in which they were enabled.
    std::vector<Camera*> all;
};

} // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& live = PerRun<LiveCameras>().all;
    const auto found = std::find_if(live.rbegin(), live.rend(), [](const Camera* camera) { return camera->IsMain; });
    return found == live.rend() ? nullptr : *found;
}

Ref<Camera> Camera::Of(const SceneObject& object) {
    const Ref<Stage> stage = object.GetInParents<Stage>();
    // A stage that is found decides even when its camera is empty; the main camera serves only
    // objects under no stage.
    return stage ? stage->Camera : Main();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::VisibleArea() const {
    return Rect::Around(Object().Position(), Screen::Size() / PixelsPerUnit());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 offset = point - Object().Position();
    return {Vec2(offset) * PixelsPerUnit() + Screen::Size() / 2.0f, offset.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return Object().Position() + Vec3((Vec2(point) - Screen::Size() / 2.0f) / PixelsPerUnit(), point.z);
}

Mat4 Camera::WorldToScreenMatrix() const {
    Mat4 matrix(1);
    matrix[0].x = matrix[1].y = PixelsPerUnit();
    // The image of the world's origin is the translation, which makes the matrix agree with
    // WorldToScreen, z included.
    matrix[3] = Vec4(WorldToScreen({0, 0, 0}), 1);
    return matrix;
}

void Camera::OnEnable() {
    PerRun<LiveCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<LiveCameras>().all, this);
}

float Camera::PixelsPerUnit() const {
    // A screen 720 pixels high with a size of 6.4 shows 12.8 units, at 56.25 pixels each.
    return ShowsLayoutPixels ? 1 : Screen::Size().y / (2 * OrthographicSize);
}

} // namespace palq
