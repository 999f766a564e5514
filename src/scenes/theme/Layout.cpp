#include "scenes/theme/Layout.hpp"

#include "engine/ui/Root.hpp"
#include "engine/ui/Spring.hpp"

namespace palq::theme {
namespace {

/// Large enough to cover the screen from a parent that is on the move.
Vec2 CoverSize() {
    return Screen::Size() * 3.0f;
}

} // namespace

UiStage AddStage(SceneObject& parent, std::string name, int cameraDepth) {
    SceneObject& stage = parent.AddChild(std::move(name));
    Camera& camera = stage.AddChild("Camera").Add<Camera>();
    camera.ShowsLayoutPixels = true;
    camera.Depth = cameraDepth;
    stage.Add<Stage>(camera);

    SceneObject& root = stage.AddChild("Root");
    root.Add<ui::Root>();
    root.Add<ui::Panel>(0);
    return {camera, root};
}

SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 at) {
    return parent.AddChild(std::move(name), {at, 0});
}

ui::Panel& AddPanel(SceneObject& parent, std::string name, int depth) {
    return parent.AddChild(std::move(name)).Add<ui::Panel>(depth);
}

ui::Anchor& AddAnchor(SceneObject& parent, std::string name, ui::Side side, Vec2 offset) {
    ui::Anchor& anchor = parent.AddChild(std::move(name)).Add<ui::Anchor>(side);
    anchor.SetPixelOffset(offset);
    return anchor;
}

ui::Grid& AddGrid(SceneObject& parent, std::string name, Vec2 at, Vec2 cell, int perRow) {
    ui::Grid& grid = AddGroup(parent, std::move(name), at).Add<ui::Grid>();
    grid.CellWidth = cell.x;
    grid.CellHeight = cell.y;
    grid.MaxPerLine = perRow;
    return grid;
}

ui::Image& AddImage(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    return AddGroup(parent, std::string(sprite), at).Add<ui::Image>(Sprite(sprite), size);
}

ui::Image& AddIcon(SceneObject& parent, std::string_view sprite, Vec2 at, float size) {
    ui::Image& icon = AddImage(parent, sprite, at, Vec2(size));
    icon.KeepAspect = true;
    return icon;
}

ui::Label& AddLabel(SceneObject& parent, std::string text, const TextStyle& style, Vec2 at, Vec2 box) {
    return AddGroup(parent, "Label", at).Add<ui::Label>(std::move(text), style, box);
}

ui::Image& AddDimmer(SceneObject& parent) {
    constexpr float kAlpha = 0.72f;
    ui::Image& dimmer = parent.AddChild("Dimmer").Add<ui::Image>(Sprite("white-square"), CoverSize());
    dimmer.Color = kDusk.WithAlpha(kAlpha);
    dimmer.Solid = true;
    return dimmer;
}

ui::Widget& AddBlocker(SceneObject& parent, std::string name) {
    ui::Widget& blocker = parent.AddChild(std::move(name)).Add<ui::Widget>(CoverSize());
    blocker.Solid = true;
    return blocker;
}

ui::ScrollView& AddScrollView(SceneObject& parent, std::string name, Vec2 at, Vec2 size, ui::Direction movement) {
    SceneObject& object = AddGroup(parent, std::move(name), at);
    object.Add<ui::Panel>().ClipRegion = Rect::Around({}, size);
    object.Add<ui::Spring>();
    ui::ScrollView& view = object.Add<ui::ScrollView>();
    view.Movement = movement;
    return view;
}

ScrollList AddScrollList(SceneObject& parent, std::string name, Vec2 at, Vec2 size, float rowHeight) {
    constexpr float kSoftEdge = 12;
    constexpr float kThumbGap = 8;
    ui::ScrollView& view = AddScrollView(parent, std::move(name), at, size);
    view.Object().Get<ui::Panel>()->ClipSoftness = kSoftEdge;
    view.Padding = kSoftEdge;
    view.Thumb = AddImage(parent, "scroll-thumb", at + Vec2(size.x / 2 + kThumbGap, 0));

    ui::Grid& rows = AddGrid(view.Object(), "Rows", {0, (size.y - rowHeight) / 2 - kSoftEdge}, {size.x, rowHeight}, 1);
    rows.Pivot = ui::ToPivot(ui::Side::Top);
    return {view, rows};
}

} // namespace palq::theme
