/*
 * Builds the template for one cell of the level editor's grid. A cell is a stack of images, one
 * for each PanelSort with a few extras between and above them, plus direction arrows and small
 * notes. The images and notes start out hidden and empty, and EditTile holds references to them to
 * show what the cell contains. Pointer events over the cell's square go straight to EditTile's
 * handlers.
 */
#include "devtools/editor/DropDirectionMask.hpp"
#include "devtools/editor/EditTile.hpp"
#include "engine/ui/PointerTrigger.hpp"
#include "scenes/devtools/EditorScene.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr float kSize = EditTile::kSize;
// The cell's origin is its top left corner, so x grows into the cell and y falls.
constexpr Vec2 kMiddle{kSize / 2, -kSize / 2};

// An icon without a sprite, kept inactive until it is given something to show.
ui::Image& AddHidden(SceneObject& cell, float size = kSize, Vec2 at = kMiddle) {
    ui::Image& image = AddIcon(cell, "", at, size);
    image.Object().SetActive(false);
    return image;
}

ui::Label& AddNote(SceneObject& cell, Vec2 at) {
    ui::Label& label = AddLabel(cell, "", OnColor(Hue::Purple, 22), at);
    // Above the slot image that is raised to depth 1, which may come from a neighbouring cell.
    label.Depth = 2;
    label.Object().SetActive(false);
    return label;
}

DropDirectionMask& AddArrows(SceneObject& cell) {
    constexpr float kOffCentre = 20;
    auto& arrows = AddGroup(cell, "Arrows", kMiddle).Add<DropDirectionMask>();
    // The side is a direction that the offset stretches: {0, 1} puts an arrow 20 above the middle,
    // and {1, 1} puts the pin 20 up and 20 to the right, clear of the four arrows.
    const auto add = [&](const char* sprite, Vec2 side) -> ui::Image& {
        return AddIcon(arrows.Object(), sprite, side * kOffCentre, 38);
    };
    arrows.Drop_U = add("board-arrow-up", {0, 1});
    arrows.Drop_D = add("board-arrow-down", {0, -1});
    arrows.Drop_L = add("board-arrow-left", {-1, 0});
    arrows.Drop_R = add("board-arrow-right", {1, 0});
    arrows.Drop_Last = add("glyph-pin", {1, 1});
    return arrows;
}

void BuildEditTile(SceneObject& cell) {
    auto& tile = cell.Add<EditTile>();
    for (const PanelSort sort : EnumValues<PanelSort>()) {
        // These two are created just before the Upper slot's own image, so they come between it
        // and the slots before it.
        if (sort == PanelSort::Upper) {
            tile.PanelUn_Img_Sub = AddHidden(cell);
            tile.Item_Img = AddHidden(cell, kSize - 8);
        }
        // The slot's index is the sort's number. EditTile looks images up by that, so the enum and
        // the slots must keep the same order and length.
        tile.Slots.at(ToInt(sort)).image = AddHidden(cell);
    }
    // It reaches into the neighbouring cell.
    tile.Slots.back().image->Depth = 1;
    tile.Etc_Img_Focus = AddHidden(cell);
    tile.Etc_Img_TutorialMask = AddHidden(cell, 40, {62, -58});
    tile.Drop_DirectionMask = AddArrows(cell);
    tile.PanelB_Text = AddNote(cell, {16, -66});
    tile.PanelT_Text = AddNote(cell, kMiddle);
    tile.CoordinatesText = AddNote(cell, {20, -14});

    tile.PanelD_Spr1 = Sprite("board-floor-a");
    tile.PanelD_Spr2 = Sprite("board-floor-b");
    tile.ConveyerBelt1 = Sprite("layer-belt-straight");
    tile.ConveyerBelt2 = Sprite("layer-belt-corner");
    tile.ConveyerBelt3 = Sprite("layer-belt-gate");

    // The pivot at the top left makes the area that takes the pointer match the images, which are
    // laid out from that corner.
    cell.Add<ui::Widget>(Vec2(kSize)).Pivot = {0, 1};
    auto& pointer = cell.Add<ui::PointerTrigger>();
    pointer.Pressed.Add({&tile, &EditTile::EventPointerDown});
    pointer.Entered.Add({&tile, &EditTile::EventPointerEnter});
    pointer.ReleasedWith.Add({&tile, &EditTile::EventPointerUp});
    pointer.Left.Add({&tile, &EditTile::EventPointerExit});
}

} // namespace

Template EditTileTemplate() {
    return {"Cell", BuildEditTile};
}

} // namespace palq
