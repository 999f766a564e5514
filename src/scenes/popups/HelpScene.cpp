/*
 * Builds the help popup: a frame, one page for each HelpPicture, a page number and a button to go
 * on. A page shows the cause in a grid at the top, an arrow, the effect beneath it and a label
 * under the well. The pages all lie in the same place, and GamePlayHelpPopup receives them in a
 * list.
 */
#include "game/screens/popups/GamePlayHelpPopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/popups/MenuPopups.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"

namespace palq {
namespace {

using namespace theme;

/// What the player does, over what comes of it.
struct HelpPicture {
    std::vector<std::string_view> cause;
    std::vector<std::string_view> effect;
    // Above 0 it sets the columns of the cause and also selects the smaller cells; at 0 the cause
    // has the large ones. The effect takes no notice of it.
    int perRow = 0;
};

std::vector<HelpPicture> HelpPictures() {
    constexpr std::string_view kRed = "piece-red";
    constexpr std::string_view kBlue = "piece-blue";
    constexpr std::string_view kGreen = "piece-green";
    constexpr std::string_view kYellow = "piece-yellow";
    constexpr std::string_view kPurple = "piece-purple";
    // The pages follow this order. The views point to string literals, so they stay valid after
    // the function returns. In the third, nine sprites at three to a row form a square in which
    // the five green ones make a T.
    return {
        {{kRed, kRed, kBlue, kRed}, {kRed, kRed, kRed}},
        {{kBlue, kBlue, kBlue, kBlue}, {"piece-row-blue", "piece-column-blue"}},
        {{kGreen, kGreen, kGreen, kRed, kGreen, kBlue, kYellow, kGreen, kRed},
         {"piece-bomb-green", "piece-cross-green"},
         3},
        {{kPurple, kPurple, kPurple, kPurple, kPurple}, {"piece-rainbow"}},
        {{"piece-bomb-red", "piece-row-yellow"}, {"goal-bomb-line"}},
        {{kYellow, kYellow, kYellow, "layer-bread-3"}, {"layer-bread-2"}},
        {{"piece-food-strawberry-cake", "piece-food-parfait", "piece-food-burger"}, {"layer-food-arrive"}},
        {{kRed, "layer-bread-3", kGreen}, {"item-hammer", "item-bomb", "item-rainbow"}},
        {{kBlue, "layer-wafer-1", "piece-food-mint-cake"}, {"item-star", "item-star", "item-star"}},
    };
}

SceneObject& AddPage(SceneObject& body, const HelpPicture& picture) {
    constexpr float kCell = 80;
    constexpr float kBlockCell = 60;
    constexpr float kEffectSize = 104;
    SceneObject& page = AddGroup(body, "Page");
    SceneObject& well = AddWell(page, {0, 100}, {464, 400}).Object();

    // Four cells of 80 take 320 of the well's 464 in width. Three rows of 80 would need 240 in
    // height and come down over the arrow, while three of 60 need 180.
    const float cell = picture.perRow > 0 ? kBlockCell : kCell;
    SceneObject& cause = AddGrid(well, "Cause", {0, 94}, Vec2(cell), picture.perRow).Object();
    for (const std::string_view sprite : picture.cause) {
        // The sprite is a child of its floor tile, not of the grid, so the grid counts the two as
        // one cell.
        AddIcon(AddIcon(cause, "board-floor-a", {}, cell).Object(), sprite, {}, cell);
    }
    ui::Image& arrow = AddIcon(well, "tutorial-arrow", {0, -38}, 68);
    Bob(arrow.Object());
    SceneObject& effect = AddGrid(well, "Effect", {0, -128}, Vec2(kEffectSize)).Object();
    for (const std::string_view sprite : picture.effect) {
        AddIcon(effect, sprite, {}, kEffectSize);
    }
    // The well ends at -100 and this label starts at -111, so a taller label would overlap it. It
    // is reached through its page, as no reference is kept here.
    AddLabel(page, "", OnCream(), {0, -176}, {456, 130});
    return page;
}

} // namespace

void BuildHelp(const GameScene& scene) {
    SceneObject& popup = scene.Popup(PopupSlot::kHelp);
    auto& help = popup.Add<GamePlayHelpPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 840}, {&help, &GamePlayHelpPopup::BackButtonClick});
    help.title = frame.title;
    for (const HelpPicture& picture : HelpPictures()) {
        // Pages are added in the order of the pictures, and their place in the list is their page
        // number less one.
        help.infopage.emplace_back(AddPage(frame.body, picture));
    }
    help.nowpagelabel = AddLabel(frame.body, "", Caption(30), {-180, -304}, {90, 44});
    help.nextlabel =
        AddPillButton(frame.body, "Next", Hue::Green, "", {0, -306}, {&help, &GamePlayHelpPopup::NextPage}).label;
    // This popup is animated as a child and keeps the controller, unlike those of MenuPopups.cpp,
    // which are animated as parents.
    help.M_ChildPopupController = AnimateAsChild(popup, frame.body);
}

} // namespace palq
