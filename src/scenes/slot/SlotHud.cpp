/*
 * Lays out the strip along the screen's top edge and puts two displays on it, the level and the
 * balance. Each builder makes the labels and images first and hands them to a controller's fields,
 * through which they are filled later, so the texts start empty. The two level windows are passed
 * on as templates: one is stored in the level's controller, the other is shown by the stage's
 * window controller on a tap.
 */
#include "scenes/slot/SlotHud.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "slot/gui/BalanceGUIController.hpp"
#include "slot/gui/LevelGUIController.hpp"
#include "slot/gui/SlotPopUps.hpp"
#include "toolkit/sliders/PSlider.hpp"

namespace palq {
namespace {

using namespace theme;

// The bar's origin is the screen's top edge, so places on it have a negative y: half of 92 down
// gives -46.
constexpr float kBarY = -kSlotHudHeight / 2;
constexpr float kLevelX = -560;
constexpr float kGaugeWidth = 210;
constexpr float kBalanceX = -100;
constexpr float kBalanceWidth = 290;
constexpr float kStarSize = 84;

void BuildLevelUpWindow(SceneObject& root) {
    constexpr Vec2 kSize{560, 540};
    auto& window = root.Add<toolkit::WarningMessController>();
    const PopupFrame frame = BuildWindow(window, "Level up!", kSize, kMessageDepth);
    window.cancelButton = frame.close;
    // Whatever BuildWindow hooked to the cross goes first, so that a tap on it runs Cancel_Click
    // and nothing else.
    frame.close.Clicked.Clear();
    frame.close.Clicked.Add({&window, &toolkit::WarningMessController::Cancel_Click});

    const float top = frame.content.max.y;
    AddImage(frame.body, "sun-rays", {0, top - 70}, Vec2(300)).Color.a = 0.5f;
    SceneObject& star = AddIcon(frame.body, "slot-level", {0, top - 70}, 140).Object();
    window.message = AddLabel(star, "", OnColor(Hue::Gold, 54), {0, -4}, {90, 60});
    AddLabel(frame.body, "Your reward", Caption(26), {0, top - 162}, {360, 34}).Color = kCaramel;
    window.caption = AddCounter(frame.body, "item-coin", "", {12, top - 212}, 260).label;

    const PillButton collect = AddPillButton(frame.body, "Yes", Hue::Green, "Collect", {0, frame.content.min.y + 48},
                                             {&window, &toolkit::WarningMessController::Yes_Click}, {240, 88});
    AddClickSound(collect.button.Object());
    window.yesButton = collect.button;
}

void BuildLevelWindow(SceneObject& root) {
    constexpr Vec2 kSize{520, 420};
    auto& window = root.Add<slot::LevelXP_PU>();
    const PopupFrame frame = BuildWindow(window, "Level", kSize);
    const float top = frame.content.max.y;
    AddIcon(frame.body, "slot-level", {-150, top - 64}, 110);
    window.XPText = AddLabel(frame.body, "To the next level", Caption(26), {60, top - 40}, {280, 34});
    window.XPText->Color = kCaramel;
    // The number ends where the sign begins, so that the two read as one amount under the caption.
    constexpr float kSignAt = 112;
    // The number's box spans -94 to 106 and the sign's 118 to 168, so the gap stays 12 however
    // many digits there are.
    window.XPValue = AddLabel(frame.body, "", OnCream(56, TextAlign::Right), {kSignAt - 106, top - 90}, {200, 64});
    AddLabel(frame.body, "%", OnCream(40, TextAlign::Left), {kSignAt + 31, top - 92}, {50, 64});
    AddLabel(frame.body, "Every winning line brings you closer, and each new level pays a reward.", OnCream(28),
             {0, frame.content.min.y + 70}, {frame.content.Size().x, 110});
}

void AddLevel(SceneObject& bar, const SlotStage& stage) {
    SceneObject& group = AddGroup(bar, "Level", {kLevelX, kBarY});
    auto& display = group.Add<slot::LevelGUIController>();
    display.LevelUpCongratulationTemplate = {"LevelUp", BuildLevelUpWindow};

    // The callback outlives this function, so it keeps its own copy of the template.
    const Template popup{"LevelProgress", BuildLevelWindow};
    toolkit::GuiController& windows = stage.windows;
    // One touch area for star and gauge together: it spans -48 to 246, around the star's left edge
    // at -42 and the gauge's right end at 238.
    AddButton(group, "LevelInfo", {kGaugeWidth / 2 - 6, 0}, {kGaugeWidth + kStarSize, kStarSize},
              {&windows, [&windows, popup] { windows.ShowPopUp(popup); }});
    // Looked up by the name given just above; the two must stay the same, as the result is used
    // unchecked.
    AddClickSound(*group.Find("LevelInfo"));

    ui::ProgressBar& gauge = AddGauge(group, Hue::Gold, {kStarSize / 2 + kGaugeWidth / 2 - 14, 0}, kGaugeWidth);
    auto& slider = gauge.Object().Add<toolkit::SimpleSlider>();
    slider.fillImage = gauge.Fill;
    display.progressSlider = slider;

    // The star reaches to 42 and the gauge starts at 28, so the star overlaps its first 14 units.
    SceneObject& star = AddIcon(group, "slot-level", {}, kStarSize).Object();
    display.LevelNumberText = AddLabel(star, "", OnColor(Hue::Gold, 32), {0, -3}, {52, 36});
}

void AddBalance(SceneObject& bar) {
    SceneObject& group = AddGroup(bar, "Balance", {kBalanceX, kBarY});
    auto& display = group.Add<slot::BalanceGUIController>();
    display.balanceAmountText = AddCounter(group, "item-coin", "", {}, kBalanceWidth).label;
}

} // namespace

SceneObject& AddSlotHud(const SlotStage& stage) {
    const Vec2 screen = Screen::Size();
    SceneObject& bar = AddGroup(stage.root, "Hud", {0, screen.y / 2});
    // The picture is 108 high and centred at -54, so it starts at the screen's edge and hangs 16
    // below the bar's nominal height.
    AddImage(bar, "bar-top", {0, -kSlotHudHeight / 2 - 8}, {screen.x, kSlotHudHeight + 16}).Solid = true;
    AddLevel(bar, stage);
    AddBalance(bar);
    return bar;
}

} // namespace palq
