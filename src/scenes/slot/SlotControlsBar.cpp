/*
 * Builds what the player presses and reads at a machine, and wires it to the slot's logic.
 * AddMachineControls makes one SlotControls, links it with the controller and hands it to the
 * helpers, which create widgets and store references to their labels and buttons in it. Clicks on
 * the steppers and the maximum bet go back to its member functions, while the spin and auto
 * buttons are tied to it through behaviours of their own. Windows are described here as templates,
 * for the controller and the jackpots to build from.
 */
#include "scenes/slot/SlotControlsBar.hpp"

#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/slot/SlotReels.hpp"
#include "scenes/slot/SlotStage.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "slot/data/MachineData.hpp"
#include "slot/gui/SlotMenuController.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/HoldFeature.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "toolkit/touch/SceneButton.hpp"
#include "toolkit/util/WidgetExtensions.hpp"
#include "wheel/LampsController.hpp"

namespace palq {
namespace {

using namespace theme;

// The centre line of the steppers and figures. Steps 60 high reach from -346 to -286 here, which
// leaves the strip up to kBarTop for the captions.
constexpr float kBarY = -316;
constexpr float kBarTop = -256;
constexpr float kStepSize = 60;
constexpr Vec2 kFigure{84, 52};
constexpr float kSpinSize = 136;
constexpr int kAutoSpins = 10;
/// From the middle of the screen to its right and bottom edges.
constexpr float kRightEdge = Screen::kLandscape.x / 2;
constexpr float kBottomEdge = -Screen::kLandscape.y / 2;
/// Its picture has some clear room round the dome.
constexpr float kSideMargin = 16;
constexpr float kFootMargin = 6;
/// The spin button keeps the side margin, and stands off the bottom edge onto the bar's lip.
constexpr float kSpinX = kRightEdge - kSideMargin - kSpinSize / 2;
constexpr float kSpinY = kBottomEdge + kFootMargin + kSpinSize / 2;
/// The middle of the window's lower rim.
constexpr float kRimY = ReelWindow::kMiddle.y - ReelWindow::kSize.y / 2 - 20;

/// The spin button looks grey while it takes no press.
class SpinButtonLook : public Component {
public:
    // Both have to be set before the first frame, as OnFrame follows them unchecked.
    Ref<ui::Button> button;
    Ref<ui::Image> plate;

private:
    // Asked anew each frame, so that nothing has to tell the plate when the button's state
    // changes.
    void OnFrame() override { plate->Sprite = Sprite(button->IsInteractable() ? "slot-spin" : "slot-spin-off"); }
};

/// A figure in a well with its caption above it.
ui::Label& AddFigure(SceneObject& bar, std::string caption, Vec2 at, float width) {
    // On the bar's lip, in white as on colour.
    AddLabel(bar, std::move(caption), OnColor(Hue::Orange, 20), {at.x, kBarTop - 13}, {width + 40, 24});
    // The label handed back is the figure itself, blank until a value is written to it; the
    // caption is fixed and not returned.
    return AddLabel(AddWell(bar, at, {width, kFigure.y}).Object(), "", OnCream(32), {}, {width - 20, 44});
}

void AddStep(SceneObject& bar, std::string name, std::string_view glyph, Vec2 at, Callback<> click) {
    const RoundButton button = AddRoundButton(bar, std::move(name), Hue::Blue, glyph, at, std::move(click), kStepSize);
    AddClickSound(button.button.Object());
}

/// A figure between its minus and plus.
ui::Label& AddStepper(SceneObject& bar, const std::string& name, std::string caption, float x, Callback<> minus,
                      Callback<> plus) {
    // The offsets fit a figure 84 wide: its well ends 42 from x, and a button 60 wide whose middle
    // is 78 away begins at 48, so 6 stays clear between them. A wider figure needs wider offsets.
    AddStep(bar, name + "Minus", "glyph-minus", {x - 78, kBarY}, std::move(minus));
    AddStep(bar, name + "Plus", "glyph-plus", {x + 78, kBarY}, std::move(plus));
    return AddFigure(bar, std::move(caption), {x, kBarY}, kFigure.x);
}

/// The maximum bet waits for some experience of the machines: until then it is grey, with a padlock and its level.
void AddLevelLock(SceneObject& button) {
    constexpr int kLevel = 2;
    auto& lock = button.Add<slot::LockButton>();
    lock.level = kLevel;
    // Up and to the right of the button's middle; whatever is added to the mark is placed from
    // there.
    constexpr Vec2 kBadge{56, 22};
    SceneObject& mark = AddGroup(button, "Lock", kBadge);
    AddImage(mark, "round-red", {}, Vec2(40));
    AddIcon(mark, "glyph-lock", {0, 1}, 24);
    // On the bar's lip, where the figures have their captions.
    const float lip = kBarTop - 13 - kBarY;
    // Taking kBadge off undoes the group's offset, so that the caption is centred over the button:
    // lip is -256 - 13 + 316 = 47, which gives (-56, 25) inside the mark and (0, 47) from the
    // button's middle.
    AddLabel(mark, fmt::format("From level {}", kLevel), OnColor(Hue::Orange, 20), Vec2(0, lip) - kBadge, {180, 24});
    // The badge, the padlock and the caption are children of one object, so that the lock can
    // switch them together.
    lock.lockMark = mark;
}

// The controls and each behaviour refer to each other, so both directions have to be set for a
// button added here.
void AddSpinButtons(SceneObject& bar, slot::SlotControls& controls) {
    ui::Button& spin = AddButton(bar, "Spin", {kSpinX, kSpinY}, Vec2(kSpinSize));
    auto& look = bar.Add<SpinButtonLook>();
    look.button = spin;
    // The plate goes onto the face first, so that the captions added after it are drawn over it.
    look.plate = AddImage(*spin.Face, "slot-spin", {}, Vec2(kSpinSize));
    controls.SpinText = AddLabel(*spin.Face, "SPIN", OnColor(Hue::Green, 34), {0, 4}, {110, 44});
    auto& behavior = spin.Object().Add<slot::SpinButtonBehavior>();
    behavior.slotControls = controls;
    behavior.singleSpinModeText = "Hold: auto";
    behavior.autoText = AddLabel(*spin.Face, "", OnColor(Hue::Green, 22), {0, -34}, {104, 26});
    AddClickSound(spin.Object());
    controls.spinButton = behavior;

    // Over the button while free spins wait: "Free" and their number.
    constexpr float kOverSpin = kSpinY + kSpinSize / 2 + 14;
    controls.FreeSpinText = AddLabel(bar, "", OnColor(Hue::Gold, 24), {kSpinX - 26, kOverSpin}, {80, 30});
    controls.FreeSpinCountText = AddLabel(bar, "", OnColor(Hue::Gold, 30), {kSpinX + 34, kOverSpin}, {60, 34});

    // As far off the bottom edge as the spin button.
    constexpr float kAutoSize = 80;
    // The click callback is empty; the tie to the controls is the behaviour added below. The
    // middles are 116 apart, and half of 136 and half of 80 make 108, so 8 stays clear between
    // this button and the spin button.
    const RoundButton autoSpin =
        AddRoundButton(bar, "Auto", Hue::Purple, "glyph-replay",
                       {kSpinX - 116, kBottomEdge + kFootMargin + kAutoSize / 2}, {}, kAutoSize);
    AddClickSound(autoSpin.button.Object());
    // Gold while auto spins run.
    autoSpin.button.Object().Add<toolkit::SourceButtonImages>().pressedSprite = Sprite("round-gold");
    auto& autoBehavior = autoSpin.button.Object().Add<slot::AutoSpinButtonBehavior>();
    autoBehavior.slotControls = controls;
    controls.autoSpinButton = autoBehavior;
    controls.AutoSpinsCountText = AddBadge(autoSpin.button.Object(), "", {30, 30}, Hue::Red).label;
}

void AddBar(SceneObject& root, slot::SlotControls& controls, bool withInfo) {
    SceneObject& bar = AddGroup(root, "Bar");
    // Covers the screen's foot from its bottom edge up to kBarTop: on a screen 720 high the height
    // is -256 + 360 = 104 and the middle (-256 - 360) / 2 = -308, which spans -360 to -256. The
    // scale of -1 turns the picture upside down.
    AddImage(bar, "bar-top", {0, (kBarTop - Screen::Size().y / 2) / 2},
             {Screen::Size().x, kBarTop + Screen::Size().y / 2})
        .Object()
        .SetLocalScale({1, -1, 1});
    using Controls = slot::SlotControls;
    // The callbacks keep the address of the controls. The bar is a child of the controls' own
    // object, so the buttons do not outlast what they call.
    controls.LinesCountText = AddStepper(bar, "Lines", "Lines", -520, {&controls, &Controls::LinesMinus_Click},
                                         {&controls, &Controls::LinesPlus_Click});
    controls.LineBetSumText = AddStepper(bar, "Bet", "Line bet", -270, {&controls, &Controls::LineBetMinus_Click},
                                         {&controls, &Controls::LineBetPlus_Click});
    const PillButton maxBet = AddPillButton(bar, "MaxBet", Hue::Orange, "Max bet", {-72, kBarY},
                                            {&controls, &Controls::MaxBet_Click}, {140, 60});
    AddClickSound(maxBet.button.Object());
    AddLevelLock(maxBet.button.Object());
    controls.TotalBetSumText = AddFigure(bar, "Total bet", {92, kBarY}, 140);
    controls.WinAmountText = AddFigure(bar, "Win", {264, kBarY}, 164);
    AddSpinButtons(bar, controls);

    // On the window's lower rim, which the hold buttons take where the machine has them.
    if (withInfo) {
        // InfoText is assigned in this branch alone; on a machine with hold buttons it keeps its
        // default.
        SceneObject& info = AddWell(root, {0, kRimY}, {440, 34}).Object();
        controls.InfoText = AddLabel(info, "", OnCream(24), {}, {420, 30});
    }
}

/// A toggle under each reel; a held reel stands still through the spins for a higher bet.
slot::HoldFeature& AddHold(SceneObject& root, slot::SlotControls& controls, const slot::HoldData& data) {
    constexpr Vec2 kSize{112, 34};
    auto& hold = root.AddChild("Hold").Add<slot::HoldFeature>();
    hold.maxHold = data.maxHold;
    hold.betMultiplier_1 = data.betMultiplier_1;
    hold.betMultiplier_2 = data.betMultiplier_2;
    hold.betMultiplier_3 = data.betMultiplier_3;
    hold.betMultiplier_4 = data.betMultiplier_4;
    for (int reel = 0; reel < ReelWindow::kReels; ++reel) {
        // Centres the row on x = 0: five reels would stand at -2 to 2 cells, four at -1.5 to 1.5.
        // Dividing by 2.0f keeps the half that an integer division would drop.
        const float x = ReelWindow::kCell * (static_cast<float>(reel) - (ReelWindow::kReels - 1) / 2.0f);
        SceneObject& object = AddGroup(hold.Object(), fmt::format("Hold{}", reel + 1), {x, kRimY});
        object.Add<ui::Widget>(kSize);
        auto& picture = object.Add<SpriteRenderer>(Sprite("pill-small-blue"));
        picture.Size = kSize;
        picture.PixelsPerUnit = 1;
        picture.Mode = SpriteMode::Sliced;
        auto& button = object.Add<toolkit::SceneButton>();
        button.normalSprite = Sprite("pill-small-blue");
        button.pressedSprite = Sprite("pill-small-gold");
        button.canFixed = true;
        AddLabel(object, "Hold", OnColor(Hue::Blue, 22), {0, 3}, kSize - Vec2(20, 8));
        // Added in reel order, so that an index into holdButtons is the reel's index from the
        // left.
        hold.holdButtons.push_back(button);
    }
    controls.hold = hold;
    return hold;
}

/// A window of the win show: a picture, the amount as its message, and a line under it. Its close button is its own,
/// so that the show goes on as soon as the player has read it, even where the message shows no answers.
struct PrizeLook {
    // Plain pointers, which the templates copy and read later: they must point to text that lasts,
    // as string literals do.
    const char* description;
    const char* title;
    const char* icon;
    const char* line;
    const char* sound;
};

void BuildPrizeWindow(SceneObject& root, const PrizeLook& look) {
    auto& window = root.Add<toolkit::WarningMessController>();
    window.description = look.description;
    window.openClip = AudioClip(look.sound);
    const PopupFrame frame = BuildWindow(window, look.title, {560, 440}, kMessageDepth);
    const float top = frame.content.max.y;
    AddImage(frame.body, "sun-rays", {0, top - 70}, Vec2(260)).Color.a = 0.6f;
    AddIcon(frame.body, look.icon, {0, top - 70}, 140);
    // Blank here: the amount comes in as the window's message when it is shown.
    window.message = AddLabel(frame.body, "", OnCream(64), {0, top - 178}, {360, 70});
    AddLabel(frame.body, look.line, Caption(28), {0, top - 226}, {400, 36}).Color = kCaramel;
}

// The look is captured by value, because the function runs after this one has returned. Its
// description names both the template and the window.
Template PrizeWindow(PrizeLook look) {
    return {look.description, [look](SceneObject& root) { BuildPrizeWindow(root, look); }};
}

/// Bulbs along the rim of a jackpot's plaque, dark until the jackpot is won.
wheel::LampRing& AddJackPotLamps(SceneObject& plaque, Vec2 size) {
    constexpr float kBulb = 22;
    constexpr int kAcross = 9;
    SceneObject& ring = AddGroup(plaque, "Lamps");
    const Vec2 half = size / 2.0f;
    // The bulbs are added in one clockwise walk from the top left: 9 along the top, 1 at the
    // right, 9 back along the bottom and 1 at the left, 20 in all. Keep that order among the
    // children, or lamps that light in turn would jump about the rim.
    for (int step = 0; step < kAcross; ++step) {
        // Dividing by kAcross - 1 puts the first and last bulbs on the corners: on a plaque 230
        // wide they run from -115 to 115, 28.75 apart.
        const float x = -half.x + size.x * static_cast<float>(step) / (kAcross - 1);
        AddImage(ring, "slot-bulb", {x, half.y}, Vec2(kBulb));
    }
    AddImage(ring, "slot-bulb", {half.x, 0}, Vec2(kBulb));
    for (int step = kAcross - 1; step >= 0; --step) {
        const float x = -half.x + size.x * static_cast<float>(step) / (kAcross - 1);
        AddImage(ring, "slot-bulb", {x, -half.y}, Vec2(kBulb));
    }
    AddImage(ring, "slot-bulb", {-half.x, 0}, Vec2(kBulb));
    auto& lamps = ring.Add<wheel::LampsControllerGUI>();
    lamps.lampOn = Sprite("slot-bulb-lit");
    lamps.lampFlash = wheel::LampsFlash::NoneDisabled;
    return lamps;
}

/// A jackpot's plaque, and what its win shows: rays behind it, its bulbs chasing, coins leaping out of it.
SceneObject& AddJackPotPlaque(SceneObject& root, slot::JackPot& jackPot, Vec2 at, Vec2 size) {
    constexpr float kRays = 220;
    constexpr int kFountainDepth = 20;
    // Added before the plaque, so that the rays lie behind it.
    ui::Image& rays = AddImage(root, "sun-rays", at, Vec2(kRays));
    SceneObject& plaque = AddImage(root, "slot-jackpot-plaque", at, size).Object();
    rays.Color.a = 0.7f;
    // Off until a win; the jackpot gets them in winRenderers.
    rays.SetEnabled(false);
    jackPot.winRenderers.emplace_back(rays);
    jackPot.lamps.emplace_back(AddJackPotLamps(plaque, size));
    jackPot.coinsFountains.emplace_back(AddSlotCoinFountain(plaque, kFountainDepth));
    jackPot.jackPotWinTemplate = {"JackPotWin", [](SceneObject& show) {
                                      show.Add<slot::JackPotWin>().coinsClip = AudioClip("AFX_SlotWinCoins");
                                  }};
    // Returned so that the caller can put the title and the amount on it.
    return plaque;
}

void AddJackPots(SceneObject& root, slot::SlotController& controller, slot::SlotControls& controls,
                 const slot::MachineData& machine) {
    constexpr Vec2 kPlaque{kJackPotPlaqueWidth, 64};
    // Measured from the window's upper edge: a plaque 64 high with its middle 46 above that edge
    // leaves 14 between them.
    const float y = ReelWindow::kMiddle.y + ReelWindow::kSize.y / 2 + 46;
    for (std::size_t index = 0; index < machine.jackPots.size(); ++index) {
        const slot::JackPotData& data = machine.jackPots[index];
        const float x = JackPotX(machine.jackPots.size(), index);
        // The jackpot's logic lives under the controls and its picture under the root. What joins
        // them is the references stored in the jackpot, here and in AddJackPotPlaque.
        auto& jackPot = controls.Object().AddChild(data.jpName).Add<slot::JackPot>();
        SceneObject& plaque = AddJackPotPlaque(root, jackPot, {x, y}, kPlaque);
        jackPot.jpName = data.jpName;
        jackPot.slot = controller;
        jackPot.controls = controls;
        jackPot.jp_symbol_id = data.jp_symbol_id;
        jackPot.startAmount = data.startAmount;
        // The data has an enum of its own; whatever is not Percent there becomes a constant
        // increase.
        jackPot.incType = data.incType == slot::JackPotIncrease::Percent ? slot::JackPotIncType::Percent
                                                                         : slot::JackPotIncType::Const;
        jackPot.incValue = data.incValue;
        jackPot.symbolsCount = data.symbolsCount;
        jackPot.titleText = AddLabel(plaque, data.jpName, OnColor(Hue::Purple, 22), {-62, 2}, {80, 28});
        jackPot.amountText = AddLabel(plaque, "", OnColor(Hue::Gold, 28), {36, 2}, {120, 32});
        jackPot.jackPotWinPuTemplate =
            PrizeWindow({"jackpotwin", "Jackpot!", "slot-jackpot", "coins drop into your wallet", "AFX_SlotJackpot"});
    }
}

} // namespace

// A lone jackpot stands on the right, at 290; of two, the first goes to -290 and the second to
// 290. A plaque 230 wide at 290 covers 175 to 405.
float JackPotX(std::size_t count, std::size_t index) {
    constexpr float kSide = 290;
    return count == 1 || index > 0 ? kSide : -kSide;
}

// The controller must already have its win controller, and that its lines controller, since both
// are followed here without a check. The menu controller is looked up on the stage's root, so it
// has to be added there earlier.
void AddMachineControls(const SlotStage& stage, slot::SlotController& controller, const slot::MachineData& machine) {
    auto& controls = stage.root.AddChild("Controls").Add<slot::SlotControls>();
    controller.controls = controls;
    controls.slot = controller;
    controls.saveData = true;
    controls.maxLineBet = machine.maxLineBet;
    controls.defLineBet = machine.defLineBet;
    controls.autoPlayFreeSpins = machine.autoPlayFreeSpins;
    controls.manualStop = machine.manualStop;
    controls.holdToAutoSpin = machine.holdToAutoSpin;
    controls.defAutoSpins = kAutoSpins;
    controls.linesController = controller.winController->linesController;
    controls.linesController->controls = controls;
    controls.menuController = stage.root.Get<slot::SlotMenuController>();

    // The info line and the hold buttons take the same place on the rim, so one flag decides for
    // both and just one of them is built.
    AddBar(controls.Object(), controls, !machine.hold.useHold);
    if (machine.hold.useHold) {
        AddHold(controls.Object(), controls, machine.hold);
    }
    AddJackPots(stage.root, controller, controls, machine);
    controller.BigWinTemplate = PrizeWindow({"bigwin", "Big win!", "coins-5", "coins in one spin", "AFX_SlotBigWin"});
    controller.FreeGamesPUTemplate =
        PrizeWindow({"freespinswin", "Free spins!", "slot-scatter", "spins on the house", "AFX_SlotWinFreeSpin"});
}

} // namespace palq
