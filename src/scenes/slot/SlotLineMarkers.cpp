/*
 * Builds a column of tabs on each side of the reels' window, one tab for each line found under the
 * lines controller. A tap only tells that controller which line was touched; the tab's colour
 * comes back through the line's own selection event, so it also follows changes made elsewhere.
 * The controller's lines must exist before the tabs are built.
 */
#include "scenes/slot/SlotLineMarkers.hpp"

#include "scenes/slot/SlotReels.hpp"
#include "scenes/theme/Theme.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/wins/WinController.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr Vec2 kMarker{58, 30};
constexpr float kMarkerPitch = 48;
// The tab's inner edge lands 34 outside the window, 6 short of the end of a 40 wide rim, so the
// tab overlaps it.
constexpr float kSideX = ReelWindow::kSize.x / 2 + 40 + kMarker.x / 2 - 6;

/// Colours its tab while its line is selected, and greys it while not.
class LineMarker : public Component {
public:
    Ref<slot::LineBehavior> line;
    Ref<ui::Image> tab;
    Sprite selected;

private:
    void OnStart() override {
        // The event tells of changes only, so a line that is already selected needs the direct
        // call that follows.
        line->ChangeSelectionEvent.Add({this, &LineMarker::Show});
        Show(line->IsSelected());
    }
    void OnDestroy() override {
        // The line may be destroyed before its tab.
        if (line) {
            line->ChangeSelectionEvent.Remove({this, &LineMarker::Show});
        }
    }
    void Show(bool isSelected) const { tab->Sprite = isSelected ? selected : Sprite("slot-line-marker-off"); }
};

void AddMarker(SceneObject& column, slot::SlotController& controller, const Ref<slot::LineBehavior>& line, float y,
               bool left) {
    const int number = line->number;
    // The tab is the line's button, and selects as one.
    const Callback<> select{line,
                            [lines = controller.winController->linesController, line] { lines->TouchLine(*line); }};
    ui::Button& button = AddButton(column, fmt::format("Line{}", number), {0, y}, kMarker, select);
    AddClickSound(button.Object());
    ui::Image& tab = AddImage(*button.Face, "slot-line-marker-off", {}, kMarker);
    // Only the picture is mirrored. The number hangs on the button's face, not on the picture, and
    // so stays readable.
    if (!left) {
        tab.Object().SetLocalScale({-1, 1, 1});
    }
    AddLabel(*button.Face, fmt::to_string(number), OnColor(Hue::Stone, 22), {left ? -4.0f : 4.0f, 1},
             kMarker - Vec2(10));
    // OnStart uses the line and the tab, so the fields must be set before it runs.
    auto& marker = button.Object().Add<LineMarker>();
    marker.line = line;
    marker.tab = tab;
    marker.selected = Sprite(kLineMarkers.at((number - 1) % kLineMarkers.size()));
}

} // namespace

void AddLineMarkers(SceneObject& root, slot::SlotController& controller) {
    const auto lines = controller.winController->linesController->Object().GetAllInChildren<slot::LineBehavior>();
    SceneObject& markers = AddGroup(root, "LineMarkers", ReelWindow::kMiddle);
    const std::array<Ref<SceneObject>, 2> columns{AddGroup(markers, "Left", {-kSideX, 0}),
                                                  AddGroup(markers, "Right", {kSideX, 0})};
    // Rounded up, so that an odd line goes left: 5 lines give 3 and 2. Rounded down, index 4 would
    // fall in a third column.
    const int perSide = (static_cast<int>(lines.size()) + 1) / 2;
    // Tabs close up once a column at full pitch would be taller than the window.
    const float pitch = std::min(kMarkerPitch, ReelWindow::kSize.y / static_cast<float>(perSide));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int side = static_cast<int>(index) / perSide;
        const int place = static_cast<int>(index) % perSide;
        // Centred on the window, first line on top: three at pitch 48 stand at 48, 0 and -48. A
        // shorter right column keeps the left one's rows.
        const float y = pitch * ((static_cast<float>(perSide) - 1) / 2 - static_cast<float>(place));
        AddMarker(*columns.at(side), controller, lines[index], y, side == 0);
    }
}

} // namespace palq
