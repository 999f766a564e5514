#include "scenes/theme/Layout.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/ui/Root.hpp"
#include "engine/ui/Spring.hpp"
#include "game/match/hud/SmallAnimations.hpp"

namespace palq::theme {
namespace {

/// Large enough to cover the screen from a parent that is on the move.
Vec2 CoverSize() {
    return Screen::Size() * 3.0f;
}

/// The dimmers that are live, faded out or not.
struct LiveDimmers {
    std::vector<const ui::Image*> images;
};

class DimmerMark : public Component {
public:
    explicit DimmerMark(const ui::Image& dimmer) : image(&dimmer) {}

private:
    void OnEnable() override { PerRun<LiveDimmers>().images.push_back(image); }
    void OnDisable() override { std::erase(PerRun<LiveDimmers>().images, image); }

    const ui::Image* image;
};

/// Holds the idle loops of a stage's animators and rotators that a dimmer of the stage is shown over, such as the map's
/// bobbing buttons behind a popup: dimmed and out of reach, they are barely seen, and a software renderer pays for each
/// frame of them. They go on where they were once no dimmer covers them.
class IdleBehindDimmers : public Component {
    using Order = std::pair<int, int>;

    static Order OrderOf(const SceneObject& object) {
        const ui::Panel::Influence on = ui::Panel::On(object);
        return {on.layer, on.depth};
    }

    void OnFrame() override {
        // Animators that come while a dimmer is shown are found as often.
        constexpr std::int64_t kFramesBetweenLooks = 30;
        std::optional<Order> top;
        for (const ui::Image* dimmer : PerRun<LiveDimmers>().images) {
            if (!dimmer->Object().IsUnder(Object())) {
                continue;
            }
            // One that has faded out covers nothing.
            const ui::Panel::Influence on = ui::Panel::On(dimmer->Object());
            if (const Order order{on.layer, on.depth}; dimmer->Color.a * on.tint.a > 0) {
                top = std::max(top.value_or(order), order);
            }
        }
        if (top == heldUnder && (!top || Time::Frame() % kFramesBetweenLooks != 0)) {
            return;
        }
        heldUnder = top;
        Hold(animators);
        Hold(rotators);
    }

    void OnDisable() override {
        heldUnder.reset();
        Hold(animators);
        Hold(rotators);
    }

    /// Lets go of all that it held, wherever they are now, so that none stays held that was hidden or moved away in the
    /// meantime; then holds those that the top dimmer covers.
    template <class Motion>
    void Hold(std::vector<Ref<Motion>>& held) {
        for (const Ref<Motion>& motion : held) {
            if (motion) {
                motion->HoldsIdleLoop = false;
            }
        }
        held.clear();
        if (!heldUnder) {
            return;
        }
        for (const Ref<Motion>& motion : Object().GetAllInChildren<Motion>()) {
            if (OrderOf(motion->Object()) < *heldUnder) {
                motion->HoldsIdleLoop = true;
                held.push_back(motion);
            }
        }
    }

    std::optional<Order> heldUnder;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<AnimationRotator>> rotators;
};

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
    root.Add<IdleBehindDimmers>();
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
    ui::Image& dimmer = AddSpotlightShade(parent);
    dimmer.Object().Add<DimmerMark>(dimmer);
    return dimmer;
}

ui::Image& AddSpotlightShade(SceneObject& parent) {
    constexpr float kAlpha = 0.72f;
    ui::Image& shade = parent.AddChild("Dimmer").Add<ui::Image>(Sprite("white-square"), CoverSize());
    shade.Color = kDusk.WithAlpha(kAlpha);
    shade.Solid = true;
    return shade;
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
