#pragma once

#include "engine/render/Camera.hpp"
#include "engine/ui/Anchor.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "scenes/theme/Palette.hpp"

namespace palq::theme {

struct UiStage {
    Camera& camera;
    /// Carries the ui::Root; its origin is the middle of the screen.
    SceneObject& root;
};

/// A tree of widgets for a screen of the present size, with a camera of its own. While a dimmer is shown, the idle
/// loops drawn under it, on this stage or any other, hold still.
UiStage AddStage(SceneObject& parent, std::string name, int cameraDepth);

/// An empty object.
SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 at = {});
/// What is added under its object is drawn, and hit, at that depth.
ui::Panel& AddPanel(SceneObject& parent, std::string name, int depth);
ui::Anchor& AddAnchor(SceneObject& parent, std::string name, ui::Side side, Vec2 offset = {});
/// Centres its children in rows of `perRow`; in one row when that is 0.
ui::Grid& AddGrid(SceneObject& parent, std::string name, Vec2 at, Vec2 cell, int perRow = 0);

/// Its object is named after the sprite. Without a size it takes the sprite's own.
ui::Image& AddImage(SceneObject& parent, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
/// An image that fits any sprite that it is given into a square.
ui::Image& AddIcon(SceneObject& parent, std::string_view sprite, Vec2 at, float size);
/// The text wraps and shrinks to fit a box centred on `at`. Give one to every text that is translated or can grow.
ui::Label& AddLabel(SceneObject& parent, std::string text, const TextStyle& style, Vec2 at = {}, Vec2 box = {});

/// Covers the screen from a parent at its middle, and stops the pointer. A blocker does so unseen. While it is shown,
/// what loops idly under it holds still.
ui::Image& AddDimmer(SceneObject& parent);
/// A dimmer that holds nothing still, for a shade with holes: what the player is shown through them is to catch the
/// eye.
ui::Image& AddSpotlightShade(SceneObject& parent);
ui::Widget& AddBlocker(SceneObject& parent, std::string name);

/// Add the content under the view's object, whose origin is the middle of the region, and call ResetPosition to show
/// its beginning.
ui::ScrollView& AddScrollView(SceneObject& parent, std::string name, Vec2 at, Vec2 size,
                              ui::Direction movement = ui::Direction::Vertical);

struct ScrollList {
    ui::ScrollView& view;
    /// Add the rows under its object. After a later change, call its Reposition.
    ui::Grid& rows;
};

/// A column of rows from the top, with soft edges and a thumb just beyond its right side.
ScrollList AddScrollList(SceneObject& parent, std::string name, Vec2 at, Vec2 size, float rowHeight);

} // namespace palq::theme
