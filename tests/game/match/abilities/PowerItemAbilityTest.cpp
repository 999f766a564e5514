/*
 * Calls abilities of AbilitySystem directly, rather than through a swap of special pieces, except
 * for the ghost, which is dragged. The power items run as routines on an owner outside the board
 * and report through a completion callback; the blocker abilities are called on a cell. The tests
 * compare the burst cells, the time of the callback and the state left behind, including static
 * state that outlives a board.
 */
#include "AbilityTest.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/pieces/RainbowItem.hpp"

namespace palq {
namespace {

class PowerItemAbility : public AbilityTest {
protected:
    using PowerItem = Routine (AbilitySystem::*)(Ref<Board>, Callback<>);

    /// As the match's display does, on a component that a restart leaves running.
    void Use(PowerItem item, Cell cell) {
        auto& owner = SceneObject::Create("Owner").Add<Component>();
        // The item is a pointer to a member function, so one helper can start any of the power
        // items; the counter shows whether a callback is missed or repeated.
        owner.StartRoutine((Abilities().*item)(At(cell), Unowned{[this] { ++completions; }}));
    }

    int completions = 0;
};

TEST_F(PowerItemAbility, EachBurstsItsCellsAndCompletesOnce) {
    struct Case {
        PowerItem item;
        int cells;
    };
    // The thunder's 3 cells are the reds of the sketch: the one aimed at in the centre and those
    // at 0,8 and 2,8.
    for (const Case& test : {Case{&AbilitySystem::Hammer, 1}, Case{&AbilitySystem::CrossBomb, 17},
                             Case{&AbilitySystem::ColorThunder, 3}}) {
        SCOPED_TRACE(test.cells);
        // The cases share one fixture, so the count has to start again for each.
        completions = 0;
        OpenWith("board at 4,4\nr\nboard at 0,8\nr . r");
        Use(test.item, kCentre);
        EXPECT_EQ(Watch(0.27f).Count(), test.cells);
        Wait(1);
        Settle();
        EXPECT_EQ(completions, 1);
        // Still the full 20, as a power item does not cost a move.
        EXPECT_EQ(Moves(), 20);
        EXPECT_FALSE(Match().GameField->GetInChildren<RainbowItem>());
    }
}

TEST_F(PowerItemAbility, ARestartDuringTheThunderCostsTheNextBoardNoPiece) {
    OpenWith("");
    Use(&AbilitySystem::ColorThunder, kCentre);
    // Stops partway through the thunder, so that its routine is still running when the next board
    // opens.
    Wait(0.7f);
    OpenWith("board at 4,4\n@");
    // The new board has a colour bomb of its own in the centre, which the old routine must not
    // switch off.
    EXPECT_TRUE(At(kCentre).m_Item->Object().IsActive());
}

using BlockerAbility = AbilityTest;

TEST_F(BlockerAbility, ACakeSparesTheCellsThatTouchIt) {
    OpenWith("C = Cake\nboard\nC C\nC C");
    int completions = 0;
    Abilities().Ability_CakePanel(At({0, 0}), Unowned{[&] { ++completions; }});
    const BurstTimes bursts = Watch(0.92f);
    EXPECT_EQ(completions, 1);
    // The cake fills 0,0 to 1,1. With the cells that touch it, 0,0 to 2,2, that makes 3 x 3 = 9
    // spared.
    EXPECT_EQ(bursts.Count(), 81 - 9);
    EXPECT_EQ(bursts.FrameOf({2, 2}), -1);
    EXPECT_EQ(bursts.FrameOf({3, 0}), 0);
    // The burst spreads outwards: from column 3 at frame 0 to the corner five rings further on at
    // frame 45, or 9 frames for each ring.
    EXPECT_EQ(bursts.FrameOf({8, 8}), 45);

    // Left set, it would shield the cakes of every later level.
    ASSERT_TRUE(*BaseCakePanel::IsCakeAbility);
    Abilities().StopAllAbility();
    EXPECT_FALSE(*BaseCakePanel::IsCakeAbility);
}

TEST_F(BlockerAbility, AFoxLandsOnceItsCellIsClear) {
    OpenWith("");
    bool hasLanded = false;
    Abilities().Ability_JellyFox(At(kCentre), 1, Unowned{[&] { hasLanded = true; }});
    // The nine cells burst first, and the landing is reported only after that, within the next 0.2
    // seconds.
    EXPECT_EQ(Watch(0.05f).Count(), 9);
    EXPECT_FALSE(hasLanded);
    Wait(0.2f);
    EXPECT_TRUE(hasLanded);
    Settle();
}

TEST_F(BlockerAbility, TheOwlsOfAGhostMakeThreeBombsThatGoOff) {
    OpenWith("spawn Normal all\ngoals Bomb 50\nG = Ghost\nboard at 3,4\nG r");
    Drag(kLeftOfCentre, kCentre);
    app.WaitUntil("the ghost", [] { return Match().SpecialEffect; });
    Wait(2.1f);
    // Read in the short time between the making of the bombs and their going off; by the end the
    // count is back to 0.
    EXPECT_EQ(CountOf(ItemType::Bomb), 3);
    app.WaitUntil("its end", [] { return !Match().SpecialEffect; });
    Wait(0.4f);
    EXPECT_EQ(CountOf(ItemType::Bomb), 0);
    Settle();
    EXPECT_EQ(CountOf(ItemType::Ghost), 0);
    EXPECT_EQ(Moves(), 19);
}

TEST_F(BlockerAbility, TheDevelopersClearNeedsTwoPieces) {
    OpenWith("spawn Normal all");
    Item::Swap_A = At({0, 0}).m_Item;
    // Both static swap slots are set by hand. With one of them null, the call must do nothing, not
    // even raise SpecialEffect.
    Item::Swap_B = nullptr;
    Abilities().Ability_Cheat(At({0, 0}));
    EXPECT_FALSE(Match().SpecialEffect);

    Item::Swap_B = At({1, 0}).m_Item;
    Abilities().Ability_Cheat(At({0, 0}));
    EXPECT_EQ(Watch(0.75f).Count(), 81);
    Settle();
}

} // namespace
} // namespace palq
