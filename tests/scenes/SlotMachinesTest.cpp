#include "engine/input/Pointer.hpp"
#include "engine/render/Frame.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "playtest/TestApp.hpp"
#include "scenes/slot/CabinetLights.hpp"
#include "scenes/slot/SlotReels.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/data/WindowEvaluator.hpp"
#include "slot/features/ChestBehavior.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/wild/WildFeature.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/Damaged.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"
#include "wheel/Sector.hpp"
#include "wheel/WheelController.hpp"

namespace palq {
namespace {

using namespace slot;

/// The machines as their scenes build them, played through their buttons.
class SlotMachines : public testing::TestWithParam<const char*> {
protected:
    void Enter() {
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.Tap(machine.machineID);
        app.WaitUntil("the machine", [] { return SlotController::CurrentSlot && Controls().IsReady(); });
    }

    static SlotController& Slot() { return *SlotController::CurrentSlot; }
    static SlotControls& Controls() { return *Slot().controls; }
    static SlotPlayer& Wallet() { return *SlotPlayer::Instance; }

    /// At rest and waiting for the player, with the controls on and nothing to pick.
    static bool AtRest() {
        return !Slot().ReelsSpin() && Controls().spinButton->IsInteractable() && Controls().FreeSpins() == 0 &&
               toolkit::GuiController::Instance->HasNoPopUp();
    }

    /// Picks a chest when the chests are up, and closes the windows that wait for the player, as the free spins' does.
    /// Notes a bonus, which pays beyond the window, and whether it was the chests.
    void PlayUntilRest() {
        // A run of free spins that win on many lines shows each line in turn, which can take minutes.
        constexpr float kPatience = 900;
        for (const Moment start(Time::SystemClock()); !AtRest(); app.Step()) {
            bonus = bonus || (SlotEvents::Instance && SlotEvents::Instance->MiniGameStarted());
            ASSERT_FALSE(start.HasPassed(kPatience))
                << "The machine does not come to rest: reels " << Slot().ReelsSpin() << ", spin button "
                << Controls().spinButton->IsInteractable() << ", free spins " << Controls().FreeSpins() << ", windows "
                << toolkit::GuiController::Instance->GetAllPopUps().size() << ", " << app.State().Dump();
            for (const TapTarget& target : Pointer::TapTargets()) {
                if (target.name == "Chest1" || target.name == "Close") {
                    bonus = bonus || target.name == "Chest1";
                    chestPicked = chestPicked || target.name == "Chest1";
                    app.Tap(target.point);
                    break;
                }
            }
        }
    }

    /// What the reels show, by reel and then by row from the top, as the ray casters read it.
    static SlotWindow Shown() {
        SlotWindow shown;
        for (const Ref<SlotGroupBehavior>& reel : Slot().slotGroupsBeh) {
            std::vector<int>& column = shown.emplace_back();
            for (const Ref<RayCaster>& row : reel->rayCasters) {
                column.push_back(row->Symbol() ? row->Symbol()->IconID() : -1);
            }
        }
        return shown;
    }

    static std::vector<int> Stops() {
        std::vector<int> stops;
        for (const Ref<SlotGroupBehavior>& reel : Slot().slotGroupsBeh) {
            stops.push_back(reel->CurrOrderPosition());
        }
        return stops;
    }

    MachineData machine = MachineLoader::Load(GetParam());
    TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
    bool bonus = false;
    bool chestPicked = false;
};

TEST_P(SlotMachines, EachSpinShowsItsStopsPaysItsWindowAndComesBackToRest) {
    constexpr int kSpins = 25;
    constexpr int kLineBet = 2;
    Enter();
    app.Tap("BetPlus");
    app.WaitUntil("the bet", [] { return Controls().LineBet() == kLineBet; });
    Wallet().SetCoinsCount(100'000);
    const WindowEvaluator evaluator(machine);
    const std::int64_t bet = Controls().TotalBet();
    const int lines = static_cast<int>(machine.lines.size());
    ASSERT_EQ(bet, kLineBet * static_cast<std::int64_t>(lines));

    // Each turn, a free one too, is read and paid on its own as it ends: the rows read the stops' symbols, with the
    // reels that a wild took over read as wild, and the jackpots won are those that the window names.
    std::int64_t paid = 0;
    const Callback<bool> check = Unowned{[&](bool won) {
        const SlotWindow window = WindowAt(machine, Stops());
        EXPECT_EQ(Shown(), evaluator.Searched(window)) << testing::PrintToString(Stops());
        const WindowPay pay = evaluator.Evaluate(window, kLineBet, lines);
        EXPECT_EQ(won, pay.won) << testing::PrintToString(window);
        std::vector<int> jackPots;
        for (const Ref<JackPot>& jackPot : Slot().JackPotWin()) {
            jackPots.push_back(
                static_cast<int>(std::ranges::find(Controls().JackPots(), jackPot) - Controls().JackPots().begin()));
            paid += jackPot->Amount();
        }
        std::ranges::sort(jackPots);
        EXPECT_EQ(jackPots, pay.jackPots) << testing::PrintToString(window);
        paid += pay.coins;
    }};
    Slot().EndWinCalcEvent.Add(check);
    // A chest or the bonus wheel pays one of the machine's prizes beyond the window.
    const BonusPrizeData& prizes = machine.bonusPrizes;
    std::vector<std::int64_t> wheelPrizes;
    for (const int sector : prizes.wheelSectorBets) {
        wheelPrizes.push_back(BonusCoins(bet, 2 * std::int64_t{sector}));
    }

    for (int spin = 0; spin < kSpins; ++spin) {
        SCOPED_TRACE(spin);
        const std::int64_t before = Wallet().Coins();
        paid = 0;
        bonus = false;
        chestPicked = false;
        app.Tap("Spin");
        if (machine.manualStop) {
            // The reels turn until the player stops them.
            app.Wait(1);
            EXPECT_TRUE(Slot().ReelsSpin());
            app.Tap("Spin");
        }
        PlayUntilRest();
        // One bet, whatever free spins followed it.
        const std::int64_t extra = Wallet().Coins() - (before - bet + paid);
        if (chestPicked) {
            EXPECT_GE(extra, BonusCoins(bet, prizes.chestMinHalfBets));
            EXPECT_LE(extra, BonusCoins(bet, prizes.chestMaxHalfBets));
        } else if (bonus) {
            EXPECT_THAT(wheelPrizes, testing::Contains(extra));
        } else {
            EXPECT_EQ(extra, 0);
        }
    }
}

/// The reels' window on the screen, and a pixel around it.
Rect ReelWindowOnScreen() {
    // The screen's y runs down, the world's up.
    const Vec2 middle = Screen::Size() / 2.0f + Vec2(ReelWindow::kMiddle.x, -ReelWindow::kMiddle.y);
    return Rect::Around(middle, ReelWindow::kSize + 2.0f);
}

/// How many times over the triangles that lie within the reels' window cover it, on the screen.
float LayersInReelWindow(const DrawList& list) {
    const Rect window = ReelWindowOnScreen();
    const auto inside = [&](Vec2 point) {
        return glm::all(glm::greaterThanEqual(point, window.min)) && glm::all(glm::lessThanEqual(point, window.max));
    };
    float covered = 0;
    const std::span<const DrawList::ScreenVertex> corners = list.Vertices();
    for (std::size_t first = 0; first + 3 <= corners.size(); first += 3) {
        const Vec2 a = corners[first].position;
        const Vec2 b = corners[first + 1].position;
        const Vec2 c = corners[first + 2].position;
        if (inside(a) && inside(b) && inside(c)) {
            covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return covered / (ReelWindow::kSize.x * ReelWindow::kSize.y);
}

// Each frame of a spin paints the window's reels again; on a computer that paints in software, each layer costs a
// share of a core.
TEST_P(SlotMachines, ATurningReelIsPaintedOnceOverItsPaperAndUnderItsShade) {
    constexpr float kMostLayers = 2.75f;
    Enter();
    app.Tap("Spin");
    app.Wait(0.6f);
    ASSERT_TRUE(Slot().ReelsSpin());
    DrawList list;
    BuildFrame(list);
    EXPECT_LE(LayersInReelWindow(list), kMostLayers);
}

/// Each reel's drum as it is shown, and the angle by which it stands past a whole tile, in degrees.
std::vector<Quat> Drums() {
    std::vector<Quat> drums;
    for (const Ref<SlotGroupBehavior>& reel : SlotController::CurrentSlot->slotGroupsBeh) {
        drums.push_back(reel->TilesGroup()->LocalRotation());
    }
    return drums;
}

float PastATile(const SlotGroupBehavior& reel) {
    const Quat drum = reel.TilesGroup()->LocalRotation();
    const float degrees = glm::degrees(2 * std::atan2(drum.x, drum.w));
    const float tile = reel.AnglePerTileDeg();
    const float past = std::fmod(degrees, tile);
    return past < 0 ? past + tile : past;
}

// A spinning machine changes the whole of the reels' window each time that its drums move. They are shown in steps of
// every other frame, all in the same frames, and the frames between change nothing in the window; where the reels
// stop, and what they show there, is as it would be had each frame shown them.
TEST_P(SlotMachines, TurningDrumsAreShownInEveryOtherFrameAndStopWhereTheirTurnsTakeThem) {
    constexpr int kStepsBeforeAStop = 40;
    constexpr float kAngleTolerance = 1e-3f;
    Enter();
    std::vector<float> pastATile;
    for (const Ref<SlotGroupBehavior>& reel : Slot().slotGroupsBeh) {
        pastATile.push_back(PastATile(*reel));
    }
    // The cabinet's bulbs, which lie over the window's edge, chase on steps of their own.
    for (const Ref<BulbChase>& bulbs : Scenes::FindAll<BulbChase>()) {
        bulbs->SetEnabled(false);
    }
    const Rect window = ReelWindowOnScreen();
    const auto anyTurning = [] { return std::ranges::any_of(Slot().slotGroupsBeh, &SlotGroupBehavior::IsTurning); };
    const auto allTurning = [] { return std::ranges::all_of(Slot().slotGroupsBeh, &SlotGroupBehavior::IsTurning); };

    app.Tap("Spin");
    DrawList before;
    DrawList after;
    BuildFrame(before);
    std::vector<Quat> shown = Drums();
    bool shownBefore = false;
    bool allTurnedBefore = false;
    bool stopAsked = !machine.manualStop;
    int steps = 0;
    int frames = 0;
    int framesInStepsAfterEachOther = 0;
    int stillFramesDamaged = 0;
    for (bool turned = false; !turned || anyTurning(); ++frames) {
        ASSERT_LT(frames, 60 * 60) << "the reels never stop";
        app.Step();
        turned = turned || anyTurning();
        const std::vector<Quat> drums = Drums();
        // A reel that stops is shown where it stops, in whichever frame.
        bool shownTurning = false;
        for (std::size_t reel = 0; reel < drums.size(); ++reel) {
            shownTurning = shownTurning || (drums[reel] != shown[reel] && Slot().slotGroupsBeh[reel]->IsTurning());
        }
        shown = drums;
        steps += shownTurning ? 1 : 0;
        framesInStepsAfterEachOther += shownTurning && shownBefore ? 1 : 0;
        BuildFrame(after);
        if (!shownTurning && allTurnedBefore && allTurning()) {
            const bool damaged = std::ranges::any_of(
                ChangedAreas(before, after), [&](const Rect& area) { return !area.Intersection(window).IsEmpty(); });
            stillFramesDamaged += damaged ? 1 : 0;
        }
        std::swap(before, after);
        shownBefore = shownTurning;
        allTurnedBefore = allTurning();
        if (!stopAsked && steps == kStepsBeforeAStop) {
            app.Tap("Spin");
            stopAsked = true;
            BuildFrame(before);
            shown = Drums();
            shownBefore = allTurnedBefore = false;
        }
    }
    EXPECT_GE(steps, kStepsBeforeAStop);
    EXPECT_EQ(framesInStepsAfterEachOther, 0) << "of " << steps << " steps in " << frames << " frames";
    EXPECT_EQ(stillFramesDamaged, 0);

    PlayUntilRest();
    EXPECT_EQ(Shown(), WindowEvaluator(machine).Searched(WindowAt(machine, Stops())));
    for (std::size_t reel = 0; reel < pastATile.size(); ++reel) {
        const float tile = Slot().slotGroupsBeh[reel]->AnglePerTileDeg();
        const float apart = std::fmod(std::abs(PastATile(*Slot().slotGroupsBeh[reel]) - pastATile[reel]), tile);
        EXPECT_LT(std::min(apart, tile - apart), kAngleTolerance) << "reel " << reel;
    }
}

/// The pictures and sizes of the runs that reach over the whole of the reels' window, from the back.
std::vector<std::pair<const Picture*, std::size_t>> RunsOverReelWindow(const DrawList& list) {
    constexpr float kInside = 10;
    const Rect window = Rect::Around(Screen::Size() / 2.0f + ReelWindow::kMiddle, ReelWindow::kSize - 2 * kInside);
    std::vector<std::pair<const Picture*, std::size_t>> found;
    for (const DrawList::Run& run : list.Runs()) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const DrawList::ScreenVertex& corner : list.Vertices().subspan(run.firstVertex, run.vertexCount)) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
        if (bounds.Contains(window.min) && bounds.Contains(window.max)) {
            found.emplace_back(run.picture, run.vertexCount);
        }
    }
    return found;
}

// The tiles show papers of their own only at rest. The window's paper, which stands for them while the reels turn,
// must not share a run with them: the cache under the reels would change, and be painted again, each time that the
// reels begin to turn and each time that one stops.
TEST_P(SlotMachines, TheWindowsPaperStaysTheSameRunWhileTheTilesPapersComeAndGo) {
    Enter();
    app.Tap("Spin");
    if (machine.manualStop) {
        app.Wait(1);
        app.Tap("Spin");
    }
    PlayUntilRest();
    DrawList list;
    BuildFrame(list);
    const auto atRest = RunsOverReelWindow(list);
    ASSERT_GE(atRest.size(), 4U) << "the backdrop, the cabinet, its window and the paper";
    app.Tap("Spin");
    app.Wait(0.6f);
    ASSERT_TRUE(Slot().ReelsSpin());
    BuildFrame(list);
    EXPECT_THAT(atRest, testing::IsSupersetOf(RunsOverReelWindow(list))) << "only the tiles' papers are gone";
}

/// The first stops, over every combination, at which the reels show what is asked for. The last reel turns fastest, so
/// that a window that needs a certain stop on every reel is found after few turns of the first.
std::optional<std::vector<int>> StopsWhere(const MachineData& machine,
                                           const std::function<bool(const SlotWindow&)>& wanted) {
    std::vector<int> stops(machine.reels.size(), 0);
    for (;;) {
        if (wanted(WindowAt(machine, stops))) {
            return stops;
        }
        auto reel = std::ssize(stops) - 1;
        while (reel >= 0 && ++stops[reel] == std::ssize(machine.reels[reel].symbOrder)) {
            stops[reel--] = 0;
        }
        if (reel < 0) {
            return std::nullopt;
        }
    }
}

TEST(SlotJackPot, EachJackPotIsShownPaidOnceAndStartsAgainAndAGrowingOneGrows) {
    const MachineData machine = MachineLoader::Load("fruit-party");
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    ASSERT_EQ(machine.jackPots.size(), 2U);
    for (int index = 0; index < std::ssize(machine.jackPots); ++index) {
        const JackPotData& data = machine.jackPots[index];
        SCOPED_TRACE(data.jpName);
        // This jackpot alone, and no free spins, which would land on the same stops again.
        const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
            if (!evaluator.JackPotWon(data, evaluator.Searched(window))) {
                return false;
            }
            const WindowPay pay = evaluator.Evaluate(window, 1, lines);
            return pay.jackPots == std::vector{index} && pay.freeSpins == 0;
        });
        ASSERT_TRUE(stops);

        TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.Tap(machine.machineID);
        app.WaitUntil("the machine",
                      [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
        SlotController& slot = *SlotController::CurrentSlot;
        const Ref<JackPot> jackPot = slot.controls->JackPots().at(index);
        ASSERT_EQ(jackPot->jpName, data.jpName);
        // On its plaque too; the amounts here stay below a thousand, which would be grouped.
        const auto expectShown = [&](std::int64_t amount) {
            EXPECT_EQ(jackPot->Amount(), amount);
            EXPECT_EQ(jackPot->amountText->Text, fmt::format("{}", amount));
        };
        expectShown(data.startAmount);

        app.Tap("Spin");
        app.WaitUntil("a spin", [&] { return !slot.ReelsSpin() && slot.controls->spinButton->IsInteractable(); });
        EXPECT_EQ(jackPot->Amount() > data.startAmount, data.incValue > 0);
        const std::int64_t grown = jackPot->Amount();
        expectShown(grown);

        for (std::size_t reel = 0; reel < stops->size(); ++reel) {
            slot.slotGroupsBeh[reel]->simulate = true;
            slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
        }
        SlotPlayer::Instance->SetCoinsCount(1000);
        app.Tap("Spin");
        app.WaitUntil("the jackpot", [&] { return !slot.JackPotWin().empty(); });
        app.Tap("Close");
        app.WaitUntil("the rest", [&] {
            return !slot.ReelsSpin() && slot.controls->spinButton->IsInteractable() &&
                   toolkit::GuiController::Instance->HasNoPopUp();
        });
        // The winning spin grows it once more before it pays.
        const std::int64_t won = slot.JackPotsWinCoins();
        EXPECT_EQ(won, grown + data.incValue);
        const WindowPay pay = evaluator.Evaluate(WindowAt(machine, *stops), 1, lines);
        EXPECT_EQ(SlotPlayer::Instance->Coins(), 1000 - slot.controls->TotalBet() + pay.coins + won);
        expectShown(data.startAmount);
    }
}

/// Whether a picture stands over the reel that the cover covers: its own, or the win effect in its place.
bool ShowsAPicture(const ExpandingWildSymbol& cover) {
    const auto drawn = [](const SceneObject& object) {
        return std::ranges::any_of(object.GetAllInChildren<SpriteRenderer>(), [](const Ref<SpriteRenderer>& picture) {
            return picture->IsEnabled() && picture->Sprite && picture->Object().IsActiveInScene();
        });
    };
    return cover.Object().IsActiveInScene() && drawn(cover.Object());
}

TEST(SlotWild, AReelThatTheWildCoversIsNeverBlankWhileItsWinIsShown) {
    const MachineData machine = MachineLoader::Load("fruit-party");
    ASSERT_TRUE(machine.useExpandingWild);
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    // A wild on the second reel, which every winning line passes through, and a line that wins.
    const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
        const WindowPay pay = evaluator.Evaluate(window, 1, lines);
        return std::ranges::count(window.at(1), machine.wild_id) > 0 && !pay.winningLines.empty() &&
               pay.freeSpins == 0 && pay.jackPots.empty();
    });
    ASSERT_TRUE(stops);

    TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
    app.WaitUntil("the daily reward",
                  [] { return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp(); });
    app.Tap("Collect");
    app.Tap(machine.machineID);
    app.WaitUntil("the machine",
                  [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
    SlotController& slot = *SlotController::CurrentSlot;
    for (std::size_t reel = 0; reel < stops->size(); ++reel) {
        slot.slotGroupsBeh[reel]->simulate = true;
        slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
    }
    const auto& wild = dynamic_cast<const ExpandingWildFeature&>(*slot.wildFeature);
    app.Tap("Spin");
    app.WaitUntil("the cover", [&] { return !wild.Covers().empty(); });

    // The show goes on until the next spin; several passes of it are watched.
    constexpr int kFrames = 60 * 12;
    int blankFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        app.Step();
        for (const Ref<ExpandingWildSymbol>& cover : wild.Covers()) {
            blankFrames += ShowsAPicture(*cover) ? 0 : 1;
        }
    }
    EXPECT_EQ(blankFrames, 0);
    EXPECT_TRUE(std::ranges::any_of(wild.Covers(), [](const Ref<ExpandingWildSymbol>& cover) {
        return static_cast<bool>(cover->WinObject());
    })) << "the win was never shown on the covered reel";
}

TEST(SlotFreeSpins, CostNothingAndPlayThemselves) {
    const MachineData machine = MachineLoader::Load("fruit-party");
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
        const WindowPay pay = evaluator.Evaluate(window, 1, lines);
        return pay.freeSpins > 0 && pay.jackPots.empty();
    });
    ASSERT_TRUE(stops);
    const std::int64_t freeSpins = evaluator.Evaluate(WindowAt(machine, *stops), 1, lines).freeSpins;

    TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
    app.WaitUntil("the daily reward",
                  [] { return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp(); });
    app.Tap("Collect");
    app.Tap(machine.machineID);
    app.WaitUntil("the machine",
                  [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
    SlotController& slot = *SlotController::CurrentSlot;
    // Only the first spin lands on the stops; the free ones are drawn.
    for (std::size_t reel = 0; reel < stops->size(); ++reel) {
        slot.slotGroupsBeh[reel]->simulate = true;
        slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
    }
    int turns = 0;
    slot.StartSpinEvent.Add(Unowned{[&turns] { ++turns; }});
    slot.EndSpinEvent.Add(Unowned{[&slot] {
        for (const Ref<SlotGroupBehavior>& reel : slot.slotGroupsBeh) {
            reel->simulate = false;
        }
    }});
    const std::int64_t bet = slot.controls->TotalBet();
    // Each fall of the balance is a charge.
    std::vector<std::int64_t> charges;
    std::int64_t last = SlotPlayer::Instance->Coins();
    SlotPlayer::Instance->ChangeCoinsEvent.Add(Unowned{[&charges, &last](std::int64_t coins) {
        if (coins < last) {
            charges.push_back(last - coins);
        }
        last = coins;
    }});

    app.Tap("Spin");
    app.WaitUntil("the free spins", [&] { return !toolkit::GuiController::Instance->HasNoPopUp(); });
    EXPECT_EQ(slot.controls->FreeSpins(), freeSpins);
    app.Tap("Close");
    app.WaitUntil(
        "the free spins to end",
        [&] {
            return slot.controls->FreeSpins() == 0 && !slot.ReelsSpin() &&
                   slot.controls->spinButton->IsInteractable() && toolkit::GuiController::Instance->HasNoPopUp();
        },
        300);
    EXPECT_GE(turns, 1 + freeSpins);
    EXPECT_THAT(charges, testing::ElementsAre(bet));
}

bool CanTap(std::string_view name) {
    return std::ranges::any_of(Pointer::TapTargets(), [name](const TapTarget& target) { return target.name == name; });
}

/// Opens a machine from the lobby of a game that starts again, whose daily reward was taken before.
SlotController& Reopen(TestApp& app, const MachineData& machine) {
    app.WaitUntil("the lobby", [&] { return CanTap(machine.machineID); });
    app.Tap(machine.machineID);
    app.WaitUntil("the machine",
                  [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
    app.Step();
    return *SlotController::CurrentSlot;
}

TEST(SlotFreeSpins, AGameClosedDuringThemKeepsThemAtTheirBetUntilTheyArePlayedOnce) {
    constexpr int kLineBet = 2;
    const MachineData machine = MachineLoader::Load("fruit-party");
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
        const WindowPay pay = evaluator.Evaluate(window, 1, lines);
        return pay.freeSpins > 0 && pay.jackPots.empty();
    });
    ASSERT_TRUE(stops);
    const std::int64_t won = evaluator.Evaluate(WindowAt(machine, *stops), kLineBet, lines).freeSpins;

    // The spin that wins them is evaluated long before its show adds them; a free spin that is turning is its own
    // stake, and comes back.
    for (const bool duringAFreeSpin : {false, true}) {
        SCOPED_TRACE(duringAFreeSpin ? "as a free spin turns" : "as the spin that wins them is evaluated");
        TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.Tap(machine.machineID);
        app.WaitUntil("the machine",
                      [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
        SlotController& slot = *SlotController::CurrentSlot;
        app.Tap("BetPlus");
        for (std::size_t reel = 0; reel < stops->size(); ++reel) {
            slot.slotGroupsBeh[reel]->simulate = true;
            slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
        }
        slot.EndSpinEvent.Add(Unowned{[&slot] {
            for (const Ref<SlotGroupBehavior>& reel : slot.slotGroupsBeh) {
                reel->simulate = false;
            }
        }});
        int evaluated = 0;
        bool freeSpinTurning = false;
        slot.StartSpinEvent.Add(Unowned{[&] { freeSpinTurning = slot.IsFreeSpin(); }});
        slot.EndWinCalcEvent.Add(Unowned{[&](bool) {
            ++evaluated;
            freeSpinTurning = false;
        }});
        SlotPlayer::Instance->SetCoinsCount(1000);
        app.Tap("Spin");
        app.WaitUntil("the moment", [&] {
            if (CanTap("Close")) {
                app.Tap("Close");
            }
            return duringAFreeSpin ? freeSpinTurning : evaluated == 1;
        });
        const std::int64_t kept = duringAFreeSpin ? slot.controls->FreeSpins() + 1 : won;
        const std::int64_t coins = SlotPlayer::Instance->Coins() + SlotPlayer::Instance->CoinsInPlay();

        app.Restart();
        {
            SlotController& again = Reopen(app, machine);
            SlotControls& controls = *again.controls;
            EXPECT_EQ(controls.FreeSpins(), kept);
            EXPECT_EQ(controls.LineBet(), kLineBet);
            EXPECT_EQ(SlotPlayer::Instance->Coins(), coins);
            // The free spins wait for the spin button, which shows how many are left, and the bet cannot change.
            EXPECT_EQ(controls.SpinText->Text, fmt::format("{}", kept));
            EXPECT_EQ(controls.FreeSpinText->Text, "Free");
            EXPECT_TRUE(CanTap("Spin"));
            EXPECT_FALSE(CanTap("BetPlus"));

            std::int64_t lowest = SlotPlayer::Instance->Coins();
            SlotPlayer::Instance->ChangeCoinsEvent.Add(
                Unowned{[&lowest](std::int64_t balance) { lowest = std::min(lowest, balance); }});
            app.Tap("Spin");
            app.WaitUntil(
                "the free spins to end",
                [&] {
                    return controls.FreeSpins() == 0 && !again.ReelsSpin() && controls.spinButton->IsInteractable() &&
                           toolkit::GuiController::Instance->HasNoPopUp();
                },
                300);
            EXPECT_GE(lowest, coins);
            EXPECT_EQ(controls.SpinText->Text, "SPIN");
            EXPECT_TRUE(CanTap("BetPlus"));
        }
        app.Restart();
        EXPECT_EQ(Reopen(app, machine).controls->FreeSpins(), 0);
    }
}

TEST(SlotSpin, AGameClosedDuringASpinGivesBackItsBetOrPaysItsWinOnce) {
    // What the machines' level progress is for each winning line, at a line bet of one.
    constexpr float kProgressOfALine = 2;
    const MachineData machine = MachineLoader::Load("fruit-party");
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    // Coins on the lines and a jackpot, whose show comes first and takes seconds; no free spins, which turn again.
    const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
        const WindowPay pay = evaluator.Evaluate(window, 1, lines);
        return pay.coins > 0 && pay.jackPots.size() == 1 && pay.freeSpins == 0;
    });
    ASSERT_TRUE(stops);
    const WindowPay pay = evaluator.Evaluate(WindowAt(machine, *stops), 1, lines);
    const JackPotData& jackPotData = machine.jackPots.at(pay.jackPots.at(0));

    struct Leaving {
        const char* when;
        float after;
        std::function<bool(const SlotController&)> reached;
        bool evaluated;
    };
    const std::vector<Leaving> moments{
        {"as the spin starts", 0, [](const SlotController&) { return true; }, false},
        {"as the reels turn", 2, [](const SlotController& slot) { return slot.ReelsSpin(); }, false},
        {"once the jackpot is paid", 0, [](const SlotController& slot) { return slot.JackPotsWinCoins() > 0; }, true},
        {"at rest", 0, [](const SlotController& slot) { return !slot.ReelsSpin() && slot.JackPotsWinCoins() > 0; },
         true},
    };
    for (const auto& [when, after, reached, evaluated] : moments) {
        SCOPED_TRACE(when);
        TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.Tap(machine.machineID);
        app.WaitUntil("the machine",
                      [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
        SlotController& slot = *SlotController::CurrentSlot;
        for (std::size_t reel = 0; reel < stops->size(); ++reel) {
            slot.slotGroupsBeh[reel]->simulate = true;
            slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
        }
        SlotPlayer::Instance->SetCoinsCount(1000);
        SlotPlayer::Instance->SetLevelProgress(10);
        const int level = SlotPlayer::Instance->Level();
        const std::int64_t bet = slot.controls->TotalBet();
        app.Tap("Spin");
        app.Wait(after);
        app.WaitUntil(when, [&] { return reached(slot); });
        const std::int64_t jackPot = slot.JackPotsWinCoins();

        app.Restart();
        app.WaitUntil("the wallet", [] { return static_cast<bool>(SlotPlayer::Instance); });
        app.Step();
        EXPECT_EQ(SlotPlayer::Instance->Coins(), evaluated ? 1000 - bet + pay.coins + jackPot : 1000);
        // So is its level progress, a share of each winning line, though the show adds it last.
        EXPECT_EQ(SlotPlayer::Instance->Level(), level);
        EXPECT_FLOAT_EQ(SlotPlayer::Instance->LevelProgress(),
                        10 + (evaluated ? kProgressOfALine * static_cast<float>(pay.winningLines.size()) : 0));
        // A jackpot that has paid starts again, though the game ended during its show.
        EXPECT_EQ(JackPot::GetJPAmount(machine.machineID, jackPotData.jpName, jackPotData.startAmount),
                  jackPotData.startAmount);
    }
}

TEST(SlotBonus, AGameClosedWhileOneIsOwedReopensItAtTheBetOfItsSpinAndPaysItOnce) {
    // A bet well above the default, so that no chest or sector of the default bet could pass for one of this.
    constexpr int kLineBet = 6;
    const MachineData machine = MachineLoader::Load("gold-rush");
    const WindowEvaluator evaluator(machine);
    const int lines = static_cast<int>(machine.lines.size());
    const BonusPrizeData& prizes = machine.bonusPrizes;
    const std::int64_t bet = std::int64_t{kLineBet} * lines;
    ASSERT_GT(BonusCoins(bet, prizes.chestMinHalfBets),
              BonusCoins(std::int64_t{machine.defLineBet} * lines, prizes.chestMaxHalfBets));

    for (const SlotEventCall bonus : {SlotEventCall::ShowChestMiniGame, SlotEventCall::ShowFortuneWheel}) {
        SCOPED_TRACE(bonus == SlotEventCall::ShowChestMiniGame ? "the chests" : "the bonus wheel");
        const std::optional<std::vector<int>> stops = StopsWhere(machine, [&](const SlotWindow& window) {
            const WindowPay pay = evaluator.Evaluate(window, 1, lines);
            return pay.scatterPay >= 0 && machine.scatterPayTable.at(pay.scatterPay).WinEvent == bonus &&
                   pay.jackPots.empty() && pay.freeSpins == 0;
        });
        ASSERT_TRUE(stops);

        TestApp app{{.launch = {.mode = LaunchMode::Slot}}};
        app.WaitUntil("the daily reward", [] {
            return toolkit::GuiController::Instance && !toolkit::GuiController::Instance->HasNoPopUp();
        });
        app.Tap("Collect");
        app.Tap(machine.machineID);
        app.WaitUntil("the machine",
                      [] { return SlotController::CurrentSlot && SlotController::CurrentSlot->controls->IsReady(); });
        SlotController& slot = *SlotController::CurrentSlot;
        while (slot.controls->LineBet() < kLineBet) {
            const int before = slot.controls->LineBet();
            app.Tap("BetPlus");
            app.WaitUntil("the bet", [&] { return slot.controls->LineBet() > before; });
        }
        ASSERT_EQ(slot.controls->TotalBet(), bet);
        for (std::size_t reel = 0; reel < stops->size(); ++reel) {
            slot.slotGroupsBeh[reel]->simulate = true;
            slot.slotGroupsBeh[reel]->simPos = stops->at(reel);
        }
        SlotPlayer::Instance->SetCoinsCount(1000);
        app.Tap("Spin");
        app.Wait(1);
        app.Tap("Spin");
        // Closed as soon as it is up, long before it pays.
        app.WaitUntil("the bonus", [&] {
            if (CanTap("Close")) {
                app.Tap("Close");
            }
            return SlotEvents::Instance->MiniGameStarted() || !Scenes::FindAll<ChestBehavior>().empty();
        });

        app.Restart();
        Reopen(app, machine);
        ASSERT_EQ(SlotController::CurrentSlot->controls->TotalBet(), std::int64_t{machine.defLineBet} * lines);
        const std::int64_t coins = SlotPlayer::Instance->Coins();
        std::int64_t won = 0;
        if (bonus == SlotEventCall::ShowChestMiniGame) {
            app.WaitUntil("the chests", [] { return Scenes::FindAll<ChestBehavior>().size() == 3; });
            for (const Ref<ChestBehavior>& chest : Scenes::FindAll<ChestBehavior>()) {
                EXPECT_GE(chest->Coins, BonusCoins(bet, prizes.chestMinHalfBets));
                EXPECT_LE(chest->Coins, BonusCoins(bet, prizes.chestMaxHalfBets));
            }
            app.WaitUntil("a chest to pick", [] { return CanTap("Chest1"); });
            const auto chests = Scenes::FindAll<ChestBehavior>();
            won =
                (*std::ranges::find(chests, "Chest1", [](const auto& chest) { return chest->Object().Name(); }))->Coins;
            app.Tap("Chest1");
        } else {
            const Ref<wheel::WheelController> wheel = SlotEvents::Instance->Instantiator->MiniGame();
            ASSERT_TRUE(wheel);
            std::vector<std::int64_t> shown;
            for (const Ref<wheel::Sector>& sector : wheel->Object().GetAllInChildren<wheel::Sector>()) {
                shown.push_back(sector->Gold());
            }
            std::vector<std::int64_t> expected;
            for (const int sector : prizes.wheelSectorBets) {
                expected.push_back(BonusCoins(bet, 2 * std::int64_t{sector}));
            }
            EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
            app.WaitUntil("the wheel to stop", [&] { return SlotPlayer::Instance->Coins() > coins; });
            won = SlotPlayer::Instance->Coins() - coins;
            EXPECT_THAT(expected, testing::Contains(won));
        }
        app.WaitUntil("the bonus to close", [] {
            return !SlotEvents::Instance->MiniGameStarted() && toolkit::GuiController::Instance->HasNoPopUp();
        });
        EXPECT_EQ(SlotPlayer::Instance->Coins(), coins + won);

        app.Restart();
        Reopen(app, machine);
        app.Wait(4);
        EXPECT_FALSE(SlotEvents::Instance->MiniGameStarted());
        EXPECT_TRUE(toolkit::GuiController::Instance->HasNoPopUp());
        EXPECT_EQ(SlotPlayer::Instance->Coins(), coins + won);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SlotMachines, testing::Values("fruit-party", "gold-rush"));

} // namespace
} // namespace palq
