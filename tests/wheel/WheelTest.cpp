/*
 * Spins wheels of fortune and checks that pointer, reported prize and order of events agree, then
 * covers the sectors, the object that makes wheels and the ring of lamps. Each sector's gold is
 * its index plus one, so an amount names its sector. The fixture builds a wheel and has its events
 * write into one list, which the tests compare as a whole. Most tests wait for a spin to run out;
 * the others step frame by frame and measure angles or lamps.
 */
#include <set>

#include "engine/core/Random.hpp"
#include "support/EngineTest.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"
#include "wheel/WheelTools.hpp"

namespace palq::wheel {
namespace {

using testing::ElementsAre;

/// Sector i holds i + 1 gold.
Template WheelOf(int sectors) {
    return {"Wheel", [sectors](SceneObject& root) {
                WheelController& wheel = root.Add<WheelController>();
                wheel.Reel = root.AddChild("Disc");
                wheel.spinButton = root.AddChild("Spin").Add<toolkit::SceneButton>();
                wheel.arrowBeviour = root.AddChild("Arrow").Add<SpriteRenderer>().Object().Add<ArrowBeviour>();
                for (int index = 0; index < sectors; ++index) {
                    wheel.Reel->AddChild("Sector").Add<Sector>().SetGold(index + 1);
                }
                // The layout comes after the sectors, since it places the children that are there.
                // At a distance of 1, the sector under the pointer stands at (0, 1, 0).
                SetTextPosition& layout = wheel.Reel->Add<SetTextPosition>();
                layout.dist = 1;
                layout.SetPostion();
            }};
}

class Wheel : public EngineTest {
protected:
    WheelController& Start(int sectors) {
        WheelController& wheel = *WheelOf(sectors).Instantiate().Get<WheelController>();
        for (const Ref<Sector>& sector : wheel.Object().GetAllInChildren<Sector>()) {
            sector->HitEvent.Add({sector, [this, sector] { events.push_back(fmt::format("hit {}", sector->Gold())); }});
        }
        wheel.SpinResultEvent.Add(
            Unowned{[this](Sector& won) { events.push_back(fmt::format("won {}", won.Gold())); }});
        Step();
        return wheel;
    }

    Callback<> Done() {
        return Unowned{[this] { events.emplace_back("done"); }};
    }

    std::vector<std::string> events;
};

TEST_F(Wheel, StopsWithThePointerOnTheSectorThatItReports) {
    for (const RotDir direction : {RotDir::Counter, RotDir::ClockWise}) {
        for (const int sectors : {7, 8}) {
            WheelController& wheel = Start(sectors);
            wheel.rotDir = direction;
            std::set<int> winners;
            for (int seed = 0; seed < 100; ++seed) {
                SCOPED_TRACE(seed);
                // A fixed seed makes a failing spin repeatable; the trace above names it.
                Random::Seed(seed);
                Step();
                events.clear();
                wheel.StartSpin(Done());
                Wait(0.5f);
                // The wheel is still turning, so this call must be ignored: a second spin or
                // callback would add to the events below.
                wheel.StartSpin(Done());
                Wait(1.1f);

                const int gold = wheel.WinSector()->Gold();
                ASSERT_THAT(events, ElementsAre(fmt::format("hit {}", gold), fmt::format("won {}", gold), "done"));
                ASSERT_LT(glm::distance(wheel.WinSector()->Object().Position(), Vec3(0, 1, 0)), 0.01f);
                winners.insert(gold);
            }
            // The set holds each amount once, so its size equals the number of sectors only if
            // every one of them has won.
            EXPECT_EQ(std::ssize(winners), sectors);
        }
    }
}

TEST_F(Wheel, TurnsItsWayWithItsSettingsBroughtIntoRange) {
    // simPos 12 is brought down to the last of 8 sectors, 7, at 7 * 45 = 315 degrees.
    // Counter-clockwise that is one full turn more, 360 + 315 = 675; clockwise it is -360 + 315 =
    // -45. The turn shows that a multiplier of 0 counts as 1, and the 10 degrees wound back that
    // an inRotAngle of 30 is cut to 10.
    for (const auto& [direction, degrees] : {std::pair(RotDir::Counter, 675), {RotDir::ClockWise, -45}}) {
        WheelController& wheel = Start(8);
        wheel.rotDir = direction;
        wheel.simulate = true;
        wheel.simPos = 12;
        wheel.spinSpeedMultiplier = 0;
        wheel.inRotAngle = 30;
        wheel.StartSpin();
        float turned = 0;
        float woundBack = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            // The angle read back starts again after a full turn, so the shortest difference is
            // added up: with 350 turned and 5 read, the remainder of -345 is 15, which makes 365.
            // It works while a frame turns the reel by less than 180 degrees.
            turned += std::remainder(wheel.Reel->LocalEulerAngles().z - turned, 360.0f);
            woundBack = std::max(woundBack, degrees > 0 ? -turned : turned);
        }
        EXPECT_NEAR(turned, degrees, 0.1f);
        EXPECT_NEAR(woundBack, 10, 0.1f);
    }
}

TEST_F(Wheel, ReportsNothingWithoutSectorsOrOnceDestroyed) {
    // Without sectors nothing is hit or won, but the caller is still told that the spin is over.
    Start(0).StartSpin(Done());
    WheelController& doomed = Start(8);
    doomed.StartSpin(Done());
    // This falls in the middle of the spin; a wheel destroyed then must not call back, so the one
    // "done" is from the empty wheel.
    doomed.Object().Destroy(0.6f);
    Wait(2);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Wheel, ASectorShowsItsPrizeAndKeepsWhatItHasNoIconFor) {
    auto& sector = Spawn<Sector>();
    const auto& icon = sector.Object().AddChild("Icon").Add<SpriteRenderer>();
    const auto& label = sector.Object().AddChild("Label").Add<TextRenderer>();
    sector.Sprites = MakeVariable<LuckyWheelSectorSprites>(
        "Icons", {{"Coin", Sprite("item-coin")}, {"Hammer", Sprite("item-hammer"), 2}});
    sector.SetGold(12345);
    // A negative amount counts as 0, and the label keeps the text of the amount before it.
    sector.SetGold(-5);
    EXPECT_EQ(sector.Gold(), 0);
    EXPECT_EQ(label.Text, "12 345");
    EXPECT_EQ(icon.Sprite.Name(), "item-coin");

    sector.SetPowerItem(PowerItemType::Hammer);
    // The set has no entry for this item, so the hammer must stay, along with its scale of 2.
    sector.SetBoostItem(BoostItemType::LineCandy);
    EXPECT_EQ(icon.Sprite.Name(), "item-hammer");
    EXPECT_EQ(icon.Object().LocalScale(), Vec3(2));
}

TEST_F(Wheel, AnInstantiatorGrowsSpinsPaysAndClosesOneWheel) {
    auto& maker = Spawn<FortuneWheelInstantiator>();
    // With a single sector the prize is certain, whatever the random numbers: 1 gold.
    maker.fortuneWheelTemplate = WheelOf(1);
    maker.autoClose = true;
    maker.CreateEvent.Add(Unowned{[this] { events.emplace_back("created"); }});
    maker.SpinResultEvent.Add(Unowned{[this](int gold, bool) { events.push_back(fmt::format("paid {}", gold)); }});
    maker.CloseEvent.Add(Unowned{[this] { events.emplace_back("closed"); }});

    maker.Create(true);
    // One wheel at a time: this call must not make another, and the forced close after it must not
    // cut the wheel off before it has paid.
    maker.Create(true);
    maker.ForceClose();
    Wait(0.45f);
    EXPECT_FALSE(maker.MiniGame()->IsSpinning());
    Wait(6.3f);
    // The wheel is still there at its full size, so this call too is ignored; the closing follows
    // within the next 0.7 seconds.
    maker.Create(true);
    EXPECT_FALSE(maker.MiniGame()->spinButton->interactable);
    EXPECT_EQ(maker.MiniGame()->Object().LocalScale(), Vec3(1));
    Wait(0.7f);
    EXPECT_THAT(events, ElementsAre("created", "paid 1", "closed"));
    EXPECT_EQ(maker.Object().ChildCount(), 0);
}

TEST_F(Wheel, OneMadeForThePlayerIsFreedUnlessAListenerBlocksIt) {
    auto& maker = Spawn<FortuneWheelInstantiator>();
    maker.fortuneWheelTemplate = WheelOf(8);
    for (const bool free : {true, false}) {
        maker.Create(false);
        Wait(1.2f);
        EXPECT_EQ(maker.MiniGame()->spinButton->interactable, free);
        EXPECT_EQ(maker.MiniGame()->arrowBeviour->Object().Get<SpriteRenderer>()->Color.a, free ? 1 : 0);
        maker.ForceClose();
        Wait(0.3f);
        // Added at the end of the first pass, this blocks the wheel of the second, whose button is
        // then off and whose arrow is invisible.
        maker.CreateEvent.Add([](WheelController& wheel) { wheel.SetBlocked(true, false); });
    }
}

TEST_F(Wheel, LampsFollowTheirPatternAndGoOnAfterBeingHidden) {
    auto& ring = Spawn<LampsController>();
    ring.lampOn = Sprite("wheel-lamp-on");
    for (int lamp = 0; lamp < 12; ++lamp) {
        ring.Object().AddChild("Lamp").Add<SpriteRenderer>();
    }
    // Takes the highest count over a stretch of time, since the number of lit lamps varies from
    // frame to frame.
    const auto mostLitWithin = [&](float seconds) {
        std::ptrdiff_t most = 0;
        for (const Moment begun; !begun.HasPassed(seconds); Step()) {
            most = std::max(most, std::ranges::count_if(ring.lampsOn, [](const auto& lamp) { return lamp->IsLive(); }));
        }
        return most;
    };
    EXPECT_EQ(mostLitWithin(10), 5);

    for (const auto& [pattern, lit] : {std::pair(LampsFlash::Sequence, 8),
                                       {LampsFlash::All, 12},
                                       {LampsFlash::NoneDisabled, 0},
                                       {LampsFlash::NoneEnabled, 12},
                                       {LampsFlash::Random, 5}}) {
        ring.Object().SetActive(false);
        ring.Object().SetActive(true);
        ring.lampFlash = pattern;
        // Lamps lit under the previous pattern need time to go out, or they would count towards
        // the maximum.
        Wait(2);
        EXPECT_EQ(mostLitWithin(2), lit) << ToInt(pattern);
    }
}

// While the player is away, what the lamps show changes only on the steps of the idle loops, as all idle motion does,
// even as they go out or change their pattern; while he plays, in every frame, or on the steps of the ring's own rate
// when it has one. The player may come and go while the lamps glow.
TEST_F(Wheel, LampsGlowOnTheStepsOfTheIdleLoopsWhileThePlayerIsAway) {
    for (const int ringSteps : {0, kTurnStepsPerSecond}) {
        SCOPED_TRACE(ringSteps);
        auto& ring = Spawn<LampsController>();
        ring.lampOn = Sprite("wheel-lamp-on");
        ring.StepsPerSecond = ringSteps;
        for (int lamp = 0; lamp < 12; ++lamp) {
            ring.Object().AddChild("Lamp").Add<SpriteRenderer>();
        }
        // A lamp that is not live counts as 0, so switching it off is seen as a change just like a
        // change of its glow.
        const auto shown = [](const Ref<Renderer>& lamp) { return lamp->IsLive() ? lamp->Color.a : 0; };
        Step();
        // The rates alternate so that the player leaves and returns while lamps are lit, both
        // within a pattern and along with a change of pattern.
        for (const auto [pattern, rate] : {std::pair(LampsFlash::Random, kIdleStepsPerSecond),
                                           {LampsFlash::Random, 0},
                                           {LampsFlash::Sequence, 0},
                                           {LampsFlash::Sequence, kIdleStepsPerSecond},
                                           {LampsFlash::All, 0},
                                           {LampsFlash::All, kIdleStepsPerSecond}}) {
            SCOPED_TRACE(rate);
            SCOPED_TRACE(ToInt(pattern));
            ring.lampFlash = pattern;
            Engine::Current().IdleLoopRate = rate;
            // Without a rate of its own, they change in every frame: in most of those off the idle loops' steps.
            const int stepRate = rate > 0 ? rate : ringSteps;
            const int countedRate = stepRate > 0 ? stepRate : kIdleStepsPerSecond;
            IdleStep steps;
            int changes = 0;
            int changesOffSteps = 0;
            for (int frame = 0; frame < 300; ++frame) {
                std::vector<float> before;
                for (const Ref<Renderer>& lamp : ring.lampsOn) {
                    before.push_back(shown(lamp));
                }
                Step();
                // Asked once a frame, outside the loop over the lamps, so that all of them are
                // judged by the same answer.
                const bool onStep = steps.IsNew(ring.Object().OwnClock(), countedRate);
                for (std::size_t lamp = 0; lamp < before.size(); ++lamp) {
                    const bool changed = shown(ring.lampsOn[lamp]) != before[lamp];
                    changes += changed ? 1 : 0;
                    changesOffSteps += changed && !onStep ? 1 : 0;
                }
            }
            // Without enough changes, finding none off the steps would prove nothing.
            EXPECT_GT(changes, 20);
            if (stepRate > 0) {
                EXPECT_EQ(changesOffSteps, 0);
            } else {
                EXPECT_GT(changesOffSteps, changes / 2);
            }
        }
        // The rate belongs to the engine, not to the ring, and must not carry over into the next
        // pass.
        Engine::Current().IdleLoopRate = 0;
        ring.Object().Destroy();
    }
}

} // namespace
} // namespace palq::wheel
