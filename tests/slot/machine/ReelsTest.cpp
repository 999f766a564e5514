#include "engine/core/Random.hpp"
#include "slot/machine/MachineTest.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAreArray;

/// A strip of `length` whose symbols rarely repeat, so that a window names its place.
std::vector<int> StripOf(int length, int icons) {
    std::vector<int> strip;
    for (int position = 0; position < length; ++position) {
        strip.push_back((position * 7 + position / icons) % icons);
    }
    return strip;
}

class Reels : public MachineTest {};

TEST_F(Reels, EachWindowShowsItsStopAndTheTwoAfterIt) {
    struct Case {
        int length;
        bool randomStart;
        int extraStrips;
    };
    for (const auto& [length, randomStart, extraStrips] :
         {Case{20, false, 1}, Case{20, true, 1}, Case{40, true, 2}, Case{29, true, 0}, Case{5, false, 1}}) {
        for (int seed = 0; seed < (randomStart ? 8 : 1); ++seed) {
            SCOPED_TRACE(fmt::format("{} symbols, random start {}, {} extra strips, seed {}", length, randomStart,
                                     extraStrips, seed));
            Restart();
            Random::Seed(seed);
            MachineRecipe recipe;
            recipe.icons = 9;
            recipe.strips.assign(3, StripOf(length, recipe.icons));
            recipe.payTable = {PayLine({8, 8, 8}, 5, 0)};
            recipe.randomStart = randomStart;
            recipe.extraStrips = extraStrips;
            Start(recipe);
            // Before any spin the window shows where each reel was put.
            slot->EndSpinEvent();
            for (std::size_t reel = 0; reel < 3; ++reel) {
                const Ref<SlotGroupBehavior>& group = slot->slotGroupsBeh[reel];
                ASSERT_THAT(Window()[reel],
                            ElementsAreArray(StripWindow(group->symbOrder, group->CurrOrderPosition())));
            }
            for (int spin = 0; spin < (seed == 0 ? 25 : 0); ++spin) {
                ASSERT_TRUE(Spin());
                const std::vector<std::vector<int>> window = Window();
                for (std::size_t reel = 0; reel < window.size(); ++reel) {
                    const int stop = slot->RandsCache().at(reel);
                    ASSERT_EQ(slot->slotGroupsBeh[reel]->CurrOrderPosition(), stop);
                    ASSERT_THAT(window[reel], ElementsAreArray(StripWindow(recipe.strips[reel], stop)))
                        << "spin " << spin << ", reel " << reel;
                }
            }
        }
    }
}

TEST_F(Reels, AStoppedEndlessSpinEndsOnTheStopDrawnAtItsStart) {
    MachineRecipe recipe;
    recipe.strips.assign(3, StripOf(12, recipe.icons));
    Start(recipe);
    Controls().manualStop = true;
    Click(Controls().spinButton);
    Wait(1.3f);
    for (const Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh) {
        EXPECT_EQ(reel->NextOrderPosition(), -1);
    }
    Click(Controls().spinButton);
    ASSERT_TRUE(WaitForRest());
    for (std::size_t reel = 0; reel < 3; ++reel) {
        EXPECT_THAT(Window()[reel], ElementsAreArray(StripWindow(recipe.strips[reel], slot->RandsCache()[reel])));
    }
}

TEST_F(Reels, AWindowOfEvenRowsIsCentredOnTheReel) {
    for (const auto& [rows, firstAngle] : {std::pair(3, 348.0f), {4, 342.0f}}) {
        SCOPED_TRACE(rows);
        SlotGroupBehavior& reel = Spawn<SlotGroupBehavior>([rows](SlotGroupBehavior& made) {
            made.symbOrder = {0, 1};
            for (int row = 0; row < rows; ++row) {
                made.rayCasters.push_back(made.Object().AddChild("Row").Add<RayCaster>());
            }
        });
        reel.CreateSlotCylinder(std::vector<SlotIcon>(2), 30, Tile());
        EXPECT_NEAR(reel.SlotSymbols()[0]->Object().LocalEulerAngles().x, firstAngle, 1e-3f);
        EXPECT_EQ(reel.TopSector(), rows - 1);
        // Tile i shows strip symbol i, the strip being shorter than the cylinder.
        EXPECT_EQ(reel.SlotSymbols()[29]->IconID(), 1);
    }
}

TEST_F(Reels, AReelSwitchedOffInASpinLetsTheMachineEndItsSpin) {
    Start();
    Click(Controls().spinButton);
    Wait(0.2f);
    slot->slotGroupsBeh[2]->Object().SetActive(false);
    Wait(1);
    EXPECT_FALSE(slot->ReelsSpin());
    EXPECT_EQ(Window()[2], std::vector<int>(3, -1));
}

TEST_F(Reels, BlurWhileFastAndKeepTheSharpPictureWithoutABlurredOne) {
    MachineRecipe recipe;
    Start(recipe);
    const Ref<SlotSymbol> tile = slot->slotGroupsBeh[0]->SlotSymbols()[0];
    const Sprite sharp("item-coin");
    const Sprite blurred("item-hammer");
    SlotIcon icon;
    icon.iconSprite = sharp;
    icon.iconBlur = blurred;
    for (const auto& [withBlur, speed, expected] :
         {std::tuple(true, 10.5f, blurred), {true, 9.5f, sharp}, {false, 50.0f, sharp}}) {
        icon.iconBlur = withBlur ? blurred : Sprite();
        tile->SetIcon(icon, 0);
        tile->speed = speed;
        tile->SetIcon(speed > 10);
        EXPECT_EQ(tile->sR->Sprite, expected);
    }
}

// A part of a turn that begins as the one before it ends may run in that same frame, and turn the drum once more in a
// frame that shows it. The tiles take their place and look from where the drum is shown all the same, in every frame.
TEST_F(Reels, TurningTilesTakeTheirLookFromWhereTheDrumIsShownInEveryFrame) {
    constexpr int kSpareRuns = 12;
    constexpr float kNear = 1e-4f;
    // The parts of a turn end in frames of either kind, those that begin a step of the drum and those between.
    for (const int offset : {0, 1}) {
        SCOPED_TRACE(offset);
        Restart();
        // Free runs of tweens beyond the reels' own: a run that a callback starts then takes its first step at once.
        SceneObject& spare = SceneObject::Create("Spare");
        for (int run = 0; run < kSpareRuns; ++run) {
            toolkit::SimpleTween::Value(spare, 0, 1, 0);
        }
        Step();
        Start();
        Step(offset);
        Click(Controls().spinButton);
        int staleTiles = 0;
        bool rested = false;
        for (int frame = 0; frame < 30 * 60 && !rested; ++frame) {
            Step();
            for (const Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh) {
                for (const Ref<SlotSymbol>& tile : reel->SlotSymbols()) {
                    staleTiles += glm::distance(tile->pos, tile->Object().Position()) > kNear ? 1 : 0;
                }
            }
            rested = AtRest();
        }
        EXPECT_TRUE(rested);
        EXPECT_EQ(staleTiles, 0);
    }
}

// A turning reel measures its tiles' speed on the steps on which it shows them, over the time that they took to move
// there, whatever the time scale, as a reel at rest measures it in each frame.
TEST_F(Reels, ATurningTileMovesAsFastAsItsSpeedSaysAtAnyTimeScale) {
    constexpr float kUnitsPerSecond = 8;
    constexpr float kSwingSeconds = 1;
    constexpr float kNearShare = 0.03f;
    for (const float scale : {0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Restart();
        MachineRecipe recipe;
        recipe.extraStrips = 0;
        Start(recipe);
        // From a stop back to it: one whole strip, and the swings out and back.
        const SlotGroupBehavior& reel = *slot->slotGroupsBeh[0];
        const float degrees =
            reel.AnglePerTileDeg() * static_cast<float>(reel.symbOrder.size()) + slot->inRotAngle + slot->outRotAngle;
        const float radius = (reel.tileSizeY + reel.gapY) / 2 / std::tan(glm::radians(reel.AnglePerTileDeg()) / 2);
        slot->mainRotateTime = glm::radians(degrees) * radius / kUnitsPerSecond;
        slot->inRotTime = slot->outRotTime = kSwingSeconds;
        Plan({0, 0, 0});
        Time::SetScale(scale);
        Click(Controls().spinButton);
        float fastest = 0;
        for (int frame = 0; frame < 30 * 60 && !AtRest(); ++frame) {
            Step();
            fastest = std::max(fastest, reel.SlotSymbols()[0]->speed);
        }
        EXPECT_TRUE(AtRest());
        EXPECT_NEAR(fastest, kUnitsPerSecond, kUnitsPerSecond * kNearShare);
    }
}

} // namespace
} // namespace palq::slot
