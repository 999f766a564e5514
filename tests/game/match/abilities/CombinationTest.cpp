/*
 * Swaps two special pieces on a sketched board and checks the outcome: how many cells burst and at
 * which frame, where flights go, which pieces change, and what the swap costs. Combine opens a
 * fresh board and makes the drag, so the loops can run many cases on one fixture. The tests then
 * either let a set time pass or wait for a state such as SpecialEffect, and look at the board
 * while the effect is still running. Most finish with ExpectOneMoveSpent, which lets the board
 * settle, so anything that exists only during the effect has to be read before it.
 */
#include "AbilityTest.hpp"

namespace palq {
namespace {

class Combination : public AbilityTest {
protected:
    /// Drags the first piece onto the second, which is in the centre.
    void Combine(std::string_view first, std::string_view second, std::string_view more = "") {
        // The extra lines come first because they may define the letters, such as G or P, that the
        // pair on the last line uses. The pair lands on 3,4 and 4,4.
        OpenWith(fmt::format("{}\nboard at 3,4\n{} {}", more, first, second));
        Drag(kLeftOfCentre, kCentre);
    }

    // Ends a case. A board opens with 20 moves, so 19 means that the swap cost one move, however
    // many pieces it set off. SpecialEffect must have been cleared by then.
    void ExpectOneMoveSpent() {
        Settle();
        EXPECT_EQ(Moves(), 19);
        EXPECT_FALSE(Match().SpecialEffect);
    }
};

TEST_F(Combination, BlastsCoverTheirCellsWhicheverPieceIsMoved) {
    struct Case {
        // The pair is unordered here; the inner loop below drags each piece onto the other, and
        // both directions must give the same count.
        const char* one;
        const char* other;
        int cells;
        // How long to watch. The blast has to burst all of its cells within this time.
        float seconds;
    };
    // The board has 9 by 9 cells. A row and a column through the centre share one cell, so two
    // crossed lines burst 9 + 9 - 1 = 17, and two colour bombs burst all 81.
    for (const Case& test : {Case{"r-", "y-", 17, 0.27f}, Case{"r-", "y|", 17, 0.27f}, Case{"r+", "y|", 33, 0.27f},
                             Case{"r+", "y+", 33, 0.27f}, Case{"r*", "y*", 25, 0.95f}, Case{"r*", "y-", 45, 1.22f},
                             Case{"r*", "y+", 45, 1.17f}, Case{"@", "@", 81, 2.45f}}) {
        for (const auto& [first, second] : {std::pair{test.one, test.other}, std::pair{test.other, test.one}}) {
            SCOPED_TRACE(fmt::format("{} onto {}", first, second));
            Combine(first, second);
            EXPECT_EQ(Watch(test.seconds).Count(), test.cells);
            ExpectOneMoveSpent();
        }
    }
}

TEST_F(Combination, TwoColourBombsSweepTheBoardRingByRing) {
    // The plain case runs first, because nothing in the loop turns the lasers off again.
    for (const bool lasers : {false, true}) {
        SCOPED_TRACE(lasers);
        if (lasers) {
            ShowLasers();
        }
        Combine("@", "@");
        // The laser case is the longer one: its first ring bursts at frame 18 + 30 + 120 = 168 and
        // its corner at 186, which the watch has to outlast.
        const BurstTimes bursts = Watch(3.2f);
        const int firstRing = bursts.FrameOf({5, 5});
        EXPECT_EQ(firstRing, 18 + 30 + (lasers ? 120 : 73));
        // The cell 5,5 is one ring away from the centre and the corner 0,8 is four, so the 18
        // frames between them are 6 for each ring.
        EXPECT_EQ(bursts.FrameOf({0, 8}), firstRing + 18);
        EXPECT_EQ(bursts.Count(), 81);
        // Nothing is left to play with.
        WaitForState(MatchState::GameFail);
    }
}

TEST_F(Combination, AButterflyCarriesItsPartnerToItsTarget) {
    // The blast starts from the bread at 0,8. A row from there reaches the cage at 8,8 but not
    // 0,0, a column does the reverse, a diagonal passes 1,7 but not 0,7, and a bomb reaches its
    // neighbour 0,7 but not 0,0.
    struct Case {
        const char* partner;
        Cell reached;
        Cell spared;
    };
    // The bread is the target, and the ice cages show how far the blast goes from there.
    for (const Case& test : {Case{"y-", {8, 8}, {0, 0}}, Case{"y|", {0, 0}, {8, 8}}, Case{"y+", {1, 7}, {0, 7}},
                             Case{"y*", {0, 7}, {0, 0}}}) {
        for (const auto& [first, second] : {std::pair{"r%", test.partner}, std::pair{test.partner, "r%"}}) {
            SCOPED_TRACE(fmt::format("{} onto {}", first, second));
            Combine(first, second, "goals Bread\nboard\nI3\nboard at 0,7\nI3 I3\nboard at 0,8\nB3 . . . . . . . I3");
            // The reservation is read while the butterfly is under way, before ExpectOneMoveSpent
            // lets the board settle.
            app.WaitUntil("a flight", [] { return !Reserved().empty(); });
            EXPECT_THAT(Reserved(), testing::ElementsAre(Cell{0, 8}));
            ExpectOneMoveSpent();
            // Layers start at 3. A struck one only has to be lower, since the number of hits is
            // not the point, but the spared cage must be untouched.
            EXPECT_LT(DefenceAt({0, 8}, PanelType::Bread_Block), 3);
            EXPECT_LT(DefenceAt(test.reached, PanelType::Ice_Cage), 3);
            EXPECT_EQ(DefenceAt(test.spared, PanelType::Ice_Cage), 3);
        }
    }
}

TEST_F(Combination, TwoButterfliesBecomeThreeWithATargetEach) {
    // Four breads are laid out, so it is not a shortage of targets that keeps the flights at
    // three.
    Combine("r%", "y%", "goals Bread\nboard at 0,8\nB2 . B2 . . . B2 . B2");
    app.WaitUntil("the flights", [] { return !Reserved().empty(); });
    EXPECT_EQ(Reserved().size(), 3U);
    ExpectOneMoveSpent();
}

TEST_F(Combination, AColourBombCopiesItsPartnerOverThatColour) {
    struct Case {
        const char* partner;
        // The kinds that the copies may take. A line partner may yield lines of either direction,
        // so both are added up.
        std::vector<ItemType> kinds;
    };
    for (const Case& test : {Case{"r|", {ItemType::Line_X, ItemType::Line_Y}}, Case{"r+", {ItemType::Line_C}},
                             Case{"r*", {ItemType::Bomb}}, Case{"r%", {ItemType::Butterfly}}}) {
        for (const auto& [first, second] : {std::pair{"@", test.partner}, std::pair{test.partner, "@"}}) {
            SCOPED_TRACE(fmt::format("{} onto {}", first, second));
            Combine(first, second, "spawn Normal all\nT = TimeBomb\nboard at 0,8\nr . r . rT . r");
            app.WaitUntil("the change", [] { return Match().SpecialEffect; });
            // Long enough for the copies to appear, yet short enough to count them before they are
            // gone.
            Wait(0.3f);
            int copies = 0;
            for (const ItemType kind : test.kinds) {
                copies += CountOf(kind);
            }
            // The row holds three plain reds, at columns 0, 2 and 6, and the partner itself is the
            // fourth. The red time bomb at column 4 matches the colour too but has to keep its
            // type.
            EXPECT_EQ(copies, 4);
            EXPECT_EQ(TypeAt({4, 8}), ItemType::TimeBomb);
            ExpectOneMoveSpent();
        }
    }
}

// The only other red piece is at 0,8. That it bursts, and at frame 30, shows that the bomb took
// its colour from the partner, whatever kind the partner is.
TEST_F(Combination, AColourBombTakesTheColourOfAnyPartnerThatItAccepts) {
    for (const char* kind : {"JellyBear", "TimeBomb", "Mystery", "Chameleon", "JellyFox", "Key", "FireTimeBomb"}) {
        SCOPED_TRACE(kind);
        Combine("@", "P", fmt::format("P = red {}\nboard at 0,8\nr", kind));
        EXPECT_EQ(Watch(0.55f).FrameOf({0, 8}), 30);
        ExpectOneMoveSpent();
    }
}

TEST_F(Combination, AGhostCastsItsSpellWithEveryPartnerThatItAccepts) {
    for (const char* partner : {"red Normal", "red Butterfly", "red Line_X", "red Line_Y", "red Line_C", "red Bomb",
                                "Rainbow", "red JellyBear", "red TimeBomb", "red Mystery", "red Chameleon",
                                "red JellyFox", "red Key", "red FireTimeBomb"}) {
        for (const auto& [first, second] : {std::pair{"G", "P"}, std::pair{"P", "G"}}) {
            SCOPED_TRACE(fmt::format("{} onto {}, P being {}", first, second, partner));
            Combine(first, second, fmt::format("spawn Normal all\nG = Ghost\nP = {}", partner));
            // Seeing the flag set proves that the spell began; ExpectOneMoveSpent then proves that
            // it ended.
            app.WaitUntil("the spell", [] { return Match().SpecialEffect; });
            ExpectOneMoveSpent();
            EXPECT_EQ(CountOf(ItemType::Ghost), 0);
            EXPECT_EQ(MatchDriver::FindFault(), std::nullopt);
        }
    }
}

TEST_F(Combination, JamUnderTheCentreSpreadsWithTheBlast) {
    Combine("r*", "y*J");
    Watch(1);
    // The 25 cells are as many as two combined bombs burst in the first test, so the jam under the
    // one centre cell has spread to the whole blast.
    EXPECT_EQ(std::ranges::count_if(Match().ListBoard, [](const Ref<Board>& cell) { return cell->m_IsJamBoard; }), 25);
}

TEST_F(Combination, StoppingTheAbilitiesLetsTheBoardGoOn) {
    Combine("r*", "y-");
    app.WaitUntil("the fuse", [] { return Match().SpecialEffect; });
    // Stopped between the fuse and the blast. The flag must be clear at once, with no frame run in
    // between.
    Abilities().StopAllAbility();
    EXPECT_FALSE(Match().SpecialEffect);
    Wait(2);
    // Of 81 cells, 79 leaves room for just the two swapped pieces, so the wait has not left gaps
    // elsewhere.
    EXPECT_EQ(CountOf(ItemType::Normal), 79);
}

TEST_F(Combination, NothingOfItActsOnTheNextBoard) {
    const std::pair<const char*, const char*> pairs[] = {{"r%", "y%"}, {"r%", "y*"}, {"r*", "y-"},
                                                         {"@", "@"},   {"@", "b*"},  {"G", "r"}};
    for (const auto& [first, second] : pairs) {
        // Two moments of interruption, so that different stages of each effect are cut off by the
        // new board.
        for (const float seconds : {0.6f, 1.7f}) {
            SCOPED_TRACE(fmt::format("{} onto {}, for {} s", first, second, seconds));
            Combine(first, second, "G = Ghost");
            Wait(seconds);
            OpenWith("");
            // Gives anything left over from the old board time to act on the new one.
            Wait(3);
            EXPECT_EQ(CountOf(ItemType::Normal), 81);
            // The count of pieces alone could miss a late burst whose cells had been refilled; the
            // score would still show it.
            EXPECT_EQ(Match().GameScore, 0);
            EXPECT_EQ(MatchDriver::FindFault(), std::nullopt);
        }
    }
}

} // namespace
} // namespace palq
