/*
 * Builds a complete slot machine in code from a short recipe and gives tests the means to play it
 * and read its result. Start turns the recipe into a template, instantiates it and hooks the
 * planner to the machine's start-of-spin event. A test then queues stops with Plan and presses
 * buttons with Click or Spin; at each start of a spin the oldest plan is handed to the reels.
 * WaitForRest steps frames until the player could act again, after which Window, Wallet and
 * MessageShown tell what happened.
 */
#pragma once

#include <deque>
#include <vector>

#include "engine/input/Collider.hpp"
#include "engine/render/Screen.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/states/SlotStates.hpp"
#include "slot/machine/wild/WildFeature.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::slot {

/// A small machine of three-row reels, made in code.
struct MachineRecipe {
    // Gives the number of icons the machine knows. The ids in the strips run from 0, so five icons
    // cover the ids 0 to 4.
    int icons = 5;
    // One strip for each reel, so the number of strips also sets the number of reels. A recipe
    // with five strips needs pay lines and rows for five reels as well.
    std::vector<std::vector<int>> strips{{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}};
    // Three 0s on a line pay 10. With the default strips, stops {0, 0, 0} bring that about on the
    // bottom row only.
    std::vector<PayLine> payTable{PayLine({0, 0, 0}, 10, 0)};
    /// The row, from 0 at the top, that each line reads on each reel.
    std::vector<std::vector<int>> lines{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}};
    bool useScatter = false;
    int scatterId = 4;
    std::vector<ScatterPay> scatterPays;
    bool useWild = false;
    int wildId = 3;
    bool expandingWild = false;
    bool randomStart = false;
    /// Whole strips turned on top of the way to a stop.
    int extraStrips = 1;
    /// A jackpot won by that many symbols of any kind, with its start amount.
    int jackPotSymbols = 0;
    std::int64_t jackPotStart = 100;
    /// Gives the controls their labels.
    bool labels = false;
    int tiles = 30;
};

/// A test that plays a machine through its buttons, beside a wallet of 500 coins.
class MachineTest : public EngineTest {
protected:
    // Distance between the rows that a reel's ray casters read. It is larger than the 3.13 side of
    // a tile's collider, so tiles placed one row apart do not overlap.
    static constexpr float kRowHeight = 3.4418f;

    /// Makes the machine and lets it start.
    SlotController& Start(const MachineRecipe& recipe = {}) {
        // A second Start in the same test keeps the wallet and the coins in it. The window
        // controller depends on the same check, so a test that spawns its own wallet first must
        // also supply the controller if it needs message windows.
        if (!SlotPlayer::Instance) {
            Spawn<SlotPlayer>();
            Spawn<toolkit::GuiController>().MessageWindowTemplate = MessageWindow();
            Step();
        }
        SceneObject& root = MachineOf(recipe).Instantiate();
        slot = root.Get<SlotController>();
        // Runs at the start of every spin, including those that the machine starts by itself, so
        // each spin uses up one plan.
        slot->StartSpinEvent.Add(Unowned{[this] { PlanNextSpin(); }});
        Step(3);
        return *slot;
    }

    /// The message window, whose text tests read.
    static Template MessageWindow() {
        return {"Message", [](SceneObject& root) {
                    root.Add<ui::Widget>(Screen::Size());
                    SceneObject& panel = root.AddChild("Panel");
                    root.Add<toolkit::GuiFader_v2>().guiPanel = panel.Add<ui::Image>(Sprite(), Vec2(400, 200));
                    auto& window = root.Add<toolkit::WarningMessController>();
                    window.message = panel.AddChild("Text").Add<ui::Label>();
                }};
    }

    // The recipe is captured by value because the template's function runs later, when the machine
    // is instantiated. Inside it the order matters: the reels and their ray casters come first,
    // since the lines look them up by index, and the controls come before the lines and the
    // jackpot that refer to them.
    static Template MachineOf(const MachineRecipe& recipe) {
        return {"Machine", [recipe](SceneObject& root) {
                    SlotController& controller = root.Add<SlotController>();
                    WinController& wins = root.Add<WinController>();
                    controller.machineID = "Test";
                    controller.winController = wins;
                    // The icons are left blank; a test that needs sprites sets them after Start.
                    controller.slotIcons.resize(recipe.icons);
                    controller.payTable = recipe.payTable;
                    controller.useScatter = recipe.useScatter;
                    controller.scatter_id = recipe.scatterId;
                    controller.scatterPayTable = recipe.scatterPays;
                    controller.useWild = recipe.useWild;
                    controller.wild_id = recipe.wildId;
                    controller.tileTemplate = Tile();
                    controller.logStatistic = false;
                    controller.slotTilesCount = recipe.tiles;
                    // Short times keep the spins quick, and with no random part they take a
                    // predictable number of frames.
                    controller.mainRotateTime = 0.2f;
                    controller.mainRotateTimeRandomize = 0;
                    controller.inRotTime = controller.outRotTime = 0.05f;
                    wins.lineWinShowTime = 3;

                    SceneObject& reels = root.AddChild("Reels");
                    for (std::size_t index = 0; index < recipe.strips.size(); ++index) {
                        SceneObject& object = reels.AddChild(fmt::format("Reel {}", index), {4.0f * index, 0, 0});
                        SlotGroupBehavior& reel = object.Add<SlotGroupBehavior>();
                        reel.symbOrder = recipe.strips[index];
                        reel.randomStartPosition = recipe.randomStart;
                        reel.spinSpeedMultiplier = recipe.extraStrips;
                        // The ray casters are stored from the top row down, so index 0 is the top.
                        // The recipe's lines count in the same way, and Window has to walk them
                        // backwards.
                        for (const float y : {kRowHeight, 0.0f, -kRowHeight}) {
                            reel.rayCasters.push_back(object.AddChild("Row", {0, y, 0}).Add<RayCaster>());
                        }
                        controller.slotGroupsBeh.push_back(reel);
                    }
                    // The cover needs both flags; with useWild alone the machine has a wild symbol
                    // but no feature object.
                    if (recipe.useWild && recipe.expandingWild) {
                        ExpandingWildFeature& feature = root.AddChild("Wild").Add<ExpandingWildFeature>();
                        feature.expandingWildTemplate = {"Cover",
                                                         [](SceneObject& cover) { cover.Add<ExpandingWildSymbol>(); }};
                        controller.wildFeature = feature;
                    }

                    SlotControls& controls = root.AddChild("Controls").Add<SlotControls>();
                    controller.controls = controls;
                    controls.slot = controller;
                    LinesController& lines = controls.Object().AddChild("Lines").Add<LinesController>();
                    lines.slot = controller;
                    lines.controls = controls;
                    lines.burnLinesAtStart = false;
                    controls.linesController = lines;
                    wins.linesController = lines;
                    for (std::size_t number = 0; number < recipe.lines.size(); ++number) {
                        LineBehavior& line =
                            lines.Object().AddChild(fmt::format("Line{}", number + 1)).Add<LineBehavior>();
                        line.number = static_cast<int>(number) + 1;
                        for (std::size_t reel = 0; reel < recipe.lines[number].size(); ++reel) {
                            // Picks one ray caster on each reel: the line {0, 1, 2} reads the top
                            // row, then the middle, then the bottom. The checked access throws if
                            // a line is longer than the number of reels or names a row outside 0
                            // to 2.
                            line.rayCasters.push_back(
                                controller.slotGroupsBeh.at(reel)->rayCasters.at(recipe.lines[number][reel]));
                        }
                    }
                    SceneObject& spin = controls.Object().AddChild("Spin");
                    spin.Add<ui::Widget>(Vec2(100));
                    spin.Add<ui::Button>();
                    controls.spinButton = spin.Add<SpinButtonBehavior>();
                    controls.spinButton->slotControls = controls;
                    SceneObject& autoSpin = controls.Object().AddChild("Auto");
                    autoSpin.Add<ui::Widget>(Vec2(100));
                    autoSpin.Add<ui::Button>();
                    controls.autoSpinButton = autoSpin.Add<AutoSpinButtonBehavior>();
                    controls.autoSpinButton->slotControls = controls;
                    if (recipe.labels) {
                        for (Ref<ui::Label>* label : {&controls.TotalBetSumText, &controls.SpinText, &controls.InfoText,
                                                      &controls.WinAmountText, &controls.FreeSpinCountText}) {
                            *label = controls.Object().AddChild("Label").Add<ui::Label>();
                        }
                    }
                    if (recipe.jackPotSymbols > 0) {
                        JackPot& jackPot = controls.Object().AddChild("Mega").Add<JackPot>();
                        jackPot.jpName = "Mega";
                        jackPot.slot = controller;
                        jackPot.controls = controls;
                        jackPot.symbolsCount = recipe.jackPotSymbols;
                        jackPot.startAmount = recipe.jackPotStart;
                        // A fixed step that makes the growth easy to follow: from the default
                        // start, 100 becomes 110 after one spin.
                        jackPot.incValue = 10;
                    }
                }};
    }

    static Template Tile() {
        return {"Tile", [](SceneObject& tile) {
                    tile.Add<SpriteRenderer>();
                    tile.Add<BoxCollider>(Vec2(3.13f, 3.13f));
                    tile.Add<SlotSymbol>();
                }};
    }

    // Valid only after Start, which sets the slot.
    SlotControls& Controls() const { return *slot->controls; }
    SlotPlayer& Wallet() const { return *SlotPlayer::Instance; }

    /// The next spins stop at these strip positions, one for each reel; then they are drawn again.
    void Plan(std::vector<int> stops) { planned.push_back(std::move(stops)); }

    void PlanNextSpin() {
        // Copied, not referenced, because the entry is removed from the queue before the stops are
        // used.
        const std::vector<int> stops = planned.empty() ? std::vector<int>() : planned.front();
        if (!planned.empty()) {
            planned.pop_front();
        }
        for (std::size_t reel = 0; reel < slot->slotGroupsBeh.size(); ++reel) {
            // With no plan left, simulation is switched off, so a planned stop does not linger
            // into the next spin. A plan must name a stop for every reel, or the checked access
            // throws.
            slot->slotGroupsBeh[reel]->simulate = !stops.empty();
            slot->slotGroupsBeh[reel]->simPos = stops.empty() ? 0 : stops.at(reel);
        }
    }

    void Click(const Ref<SpinButtonBehavior>& button) {
        button->PointerDown();
        // Puts the press and the release in different frames, as with a real pointer.
        Step();
        button->PointerUp();
    }
    void Click(const Ref<AutoSpinButtonBehavior>& button) {
        button->PointerDown();
        Step();
        button->PointerUp();
    }

    /// Whether the machine waits for the player, with its controls on.
    bool AtRest() const {
        const auto* state = slot->Machine().CurrentState();
        const bool resting = dynamic_cast<const IddleState*>(state) || dynamic_cast<const FreeInputWinState*>(state) ||
                             dynamic_cast<const LooseState*>(state);
        // The state alone is not enough: the reels must stand still, and both buttons and the line
        // controls must be switched on again, or the next click could be lost.
        return resting && !slot->ReelsSpin() && Controls().spinButton->IsInteractable() &&
               Controls().autoSpinButton->IsInteractable() && Controls().linesController->ControlActivity();
    }

    /// Steps until the machine rests, for at most `seconds`.
    bool WaitForRest(float seconds = 30) {
        // Turns the limit into whole frames. Each pass steps before it looks, so even a machine
        // already at rest moves on by one frame.
        for (int frame = 0; frame < RoundToInt(seconds / kFrameSeconds); ++frame) {
            Step();
            if (AtRest()) {
                return true;
            }
        }
        return false;
    }

    /// Plays one spin from the spin button to the rest.
    bool Spin() {
        Click(Controls().spinButton);
        // Gives the machine one more frame to leave its resting state, so that the wait does not
        // mistake the rest before the spin for the one after it.
        Step();
        return WaitForRest();
    }

    /// The icon ids that each reel's rows read, from the bottom up.
    std::vector<std::vector<int>> Window() const {
        std::vector<std::vector<int>> window;
        for (const Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh) {
            std::vector<int> column;
            for (auto row = reel->rayCasters.rbegin(); row != reel->rayCasters.rend(); ++row) {
                // A row whose ray caster finds no symbol is given as -1, which no icon id uses.
                column.push_back((*row)->Symbol() ? (*row)->Symbol()->IconID() : -1);
            }
            window.push_back(column);
        }
        return window;
    }

    /// What a reel's strip shows from a stop, from the bottom up.
    static std::vector<int> StripWindow(const std::vector<int>& strip, int stop) {
        std::vector<int> column;
        for (int row = 0; row < 3; ++row) {
            // The strip is a ring: on a strip of five, stop 4 reads the positions 4, 0 and 1.
            column.push_back(strip.at((stop + row) % strip.size()));
        }
        return column;
    }

    /// The text of the last message window that is open.
    static std::string MessageShown() {
        std::string shown;
        // Each match overwrites the one before, so the last window in the list wins; without one
        // the text is empty.
        for (const Ref<toolkit::PopUpsController>& window : toolkit::GuiController::Instance->GetAllPopUps()) {
            if (const Ref<toolkit::WarningMessController> message = window.As<toolkit::WarningMessController>()) {
                shown = message->Message();
            }
        }
        return shown;
    }

    Ref<SlotController> slot;
    // Plans wait here in the order they were made, one entry per spin.
    std::deque<std::vector<int>> planned;
};

} // namespace palq::slot
