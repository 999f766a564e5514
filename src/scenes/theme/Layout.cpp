#include "scenes/theme/Layout.hpp"

#include <tuple>

#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Root.hpp"
#include "engine/ui/Spring.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/screens/map/MotionPath.hpp"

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

/// Where an object is drawn among the others: by its camera's depth, then by its panel's order. Empty when no camera
/// draws it.
using DrawOrder = std::tuple<int, int, int>;

std::optional<DrawOrder> DrawOrderOf(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Of(object);
    if (!camera) {
        return std::nullopt;
    }
    const ui::Panel::Influence on = ui::Panel::On(object);
    return DrawOrder{camera->Depth, on.layer, on.depth};
}

/// What the topmost shown dimmer holds, on whichever stage or camera it is drawn.
struct IdleHolds {
    std::optional<DrawOrder> under;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<AnimationRotator>> rotators;
    std::vector<Ref<FollowMotionPath>> followers;
    std::vector<Tween> tweens;
    /// The frame in which a holder last looked, for all of them.
    std::optional<std::int64_t> lookedIn;
};

/// Holds the idle loops of the animators, rotators, looping path followers and endless tweens that the topmost shown
/// dimmer is drawn over, whatever stage or camera draws them: the map's bobbing buttons and drifting balloons behind a
/// popup, or a hint that pulses on the board under a match's result. Dimmed and out of reach, they are barely seen, and
/// a software renderer pays for each frame of them. They go on where they were once no dimmer covers them. Each stage
/// has one, and the first in a frame looks for all.
class IdleBehindDimmers : public Component {
    void OnFrame() override {
        // What comes while a dimmer is shown is found as often.
        constexpr std::int64_t kFramesBetweenLooks = 30;
        IdleHolds& holds = PerRun<IdleHolds>();
        if (holds.lookedIn == Time::Frame()) {
            return;
        }
        holds.lookedIn = Time::Frame();
        std::optional<DrawOrder> top;
        for (const ui::Image* dimmer : PerRun<LiveDimmers>().images) {
            // One that has faded out covers nothing.
            const std::optional<DrawOrder> order = DrawOrderOf(dimmer->Object());
            if (order && dimmer->Color.a * ui::Panel::On(dimmer->Object()).tint.a > 0) {
                top = std::max(top.value_or(*order), *order);
            }
        }
        if (top == holds.under && (!top || Time::Frame() % kFramesBetweenLooks != 0)) {
            return;
        }
        holds.under = top;
        Hold(holds);
    }

    /// Lets go, and has the next holder in a frame look again.
    void OnDisable() override {
        IdleHolds& holds = PerRun<IdleHolds>();
        holds.under.reset();
        holds.lookedIn.reset();
        Hold(holds);
    }

    /// Lets go of all that was held, wherever it is now, so that none stays held that was hidden or moved away in the
    /// meantime; then holds what is drawn under the top dimmer.
    static void Hold(IdleHolds& holds) {
        LetGo(holds.animators);
        LetGo(holds.rotators);
        LetGo(holds.followers);
        for (const Tween& tween : std::exchange(holds.tweens, {})) {
            tween.HoldIdleLoop(false);
        }
        if (!holds.under) {
            return;
        }
        const auto covered = [&holds](const SceneObject& object) {
            const std::optional<DrawOrder> order = DrawOrderOf(object);
            return order && *order < *holds.under;
        };
        HoldAll(holds.animators, covered);
        HoldAll(holds.rotators, covered);
        HoldAll(holds.followers, covered);
        for (const Tween& tween : Tween::IdleLoops()) {
            if (const SceneObject* object = tween.Object(); object && covered(*object)) {
                tween.HoldIdleLoop(true);
                holds.tweens.push_back(tween);
            }
        }
    }

    template <class Motion>
    static void LetGo(std::vector<Ref<Motion>>& held) {
        for (const Ref<Motion>& motion : std::exchange(held, {})) {
            if (motion) {
                motion->HoldsIdleLoop = false;
            }
        }
    }

    template <class Motion, class Covered>
    static void HoldAll(std::vector<Ref<Motion>>& held, const Covered& covered) {
        for (const Ref<Motion>& motion : Scenes::FindAll<Motion>()) {
            if (covered(motion->Object())) {
                motion->HoldsIdleLoop = true;
                held.push_back(motion);
            }
        }
    }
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
