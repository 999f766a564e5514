/*
 * Covers how pieces move into empty cells and where new ones come from. The gravity tests sketch a
 * small layout, take out a piece with Remove and check which one ends up in the gap: by falling
 * straight, sliding from the side, crossing holes or passing a warp. The spawning tests then look
 * at the kinds that creators and the top cells deliver, and at the limits on their number,
 * interval and conditions. Several set static or private state by hand, which has to happen after
 * the board is opened.
 */
#include "game/match/board/ItemModel.hpp"
#include "game/match/pieces/ClamItem.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "support/QuietMatchTest.hpp"

namespace palq {
namespace {

using Gravity = QuietMatchTest;

TEST_F(Gravity, PiecesFallEachOfTheFourWaysAndNewOnesEnterUpstream) {
    constexpr Cell kMiddle{4, 4};
    for (const auto [arrow, step] : {std::pair('v', Cell(0, 1)), std::pair('^', Cell(0, -1)),
                                     std::pair('<', Cell(-1, 0)), std::pair('>', Cell(1, 0))}) {
        SCOPED_TRACE(arrow);
        OpenQuiet(fmt::format("gravity {}\nspawn Normal\nboard at 4,4\ng", arrow));
        // Fixes the colours of the next two new pieces. The flag has to drop by itself once both
        // are used up.
        Board::List_Seed = {ColorType::GREEN, ColorType::RED};
        Board::isTutorialSeed = true;
        Remove(kMiddle + step);
        Remove(kMiddle + 2 * step);

        // With gravity down, the green of 4,4 ends at 4,6 after two removals. The first new piece,
        // green, has moved on to 4,1, and the second, red, is at 4,0.
        EXPECT_EQ(ColorAt(kMiddle + 2 * step), ColorType::GREEN);
        EXPECT_EQ(ColorAt(kMiddle - 3 * step), ColorType::GREEN);
        EXPECT_EQ(ColorAt(kMiddle - 4 * step), ColorType::RED);
        EXPECT_FALSE(*Board::isTutorialSeed);
    }
}

TEST_F(Gravity, PiecesFallAcrossHoles) {
    OpenQuiet("board at 2,2\ng\n#\n#\n_");
    EXPECT_EQ(ColorAt({2, 5}), ColorType::GREEN);
}

TEST_F(Gravity, ACellUnderABlockKeepsTakingFromOneSideUntilThatCannotGive) {
    OpenQuiet(R"(board at 3,2
                 . . g
                 rI . y
                 r F g)");
    // The fixed block at 4,4 cuts this cell off from above, so it can be filled only from 3,4 or
    // 5,4. Setting the side makes the first choice certain.
    At({4, 5}).Side_Dir = SQR_DIR::TOPLEFT;
    Remove({4, 5});
    EXPECT_EQ(ColorAt({4, 5}), ColorType::RED);

    // With its left source caged, the cell has to change sides.
    At({3, 4}).GenPanel(PanelType::Ice_Cage, 1, 0);
    Remove({4, 5});
    EXPECT_EQ(At({4, 5}).Side_Dir, SQR_DIR::TOPRIGHT);

    At({3, 4}).PanelDestroy(PanelType::Ice_Cage);
    // Now both sides can give again. The piece itself is remembered, not just its colour, to show
    // that the cell stays with the right side.
    const Ref<Item> right = At({5, 4}).m_Item;
    Remove({4, 5});
    EXPECT_EQ(At({4, 5}).m_Item, right);
}

TEST_F(Gravity, APieceFallsStraightRatherThanSlide) {
    OpenQuiet(R"(board at 0,3
                 . r F
                 F g F
                 _ _ .)");
    // The green at 1,4 could also slide into the empty 0,5 under the fixed block. It has to fall
    // to 1,5, and the red that follows it does the sliding.
    EXPECT_EQ(ColorAt({1, 5}), ColorType::GREEN);
    EXPECT_EQ(ColorAt({0, 5}), ColorType::RED);
}

TEST_F(Gravity, ACellWithSeveralDirectionsTakesFromTheOneThatCanGive) {
    // The cell could take from above, where the piece is caged, or from the left. Repeating it
    // helps to catch a choice that only sometimes picks the blocked side.
    for (int attempt = 0; attempt < 4; ++attempt) {
        OpenQuiet("gravity at 0,4\n> v>\nboard at 0,3\n. I\ng .");
        Remove({1, 4});
        EXPECT_EQ(ColorAt({1, 4}), ColorType::GREEN);
    }
}

TEST_F(Gravity, AFlowThatLoopsComesToRest) {
    OpenQuiet(R"(gravity at 1,4
                 ^! >
                 <  v
                 board at 1,4
                 . .
                 g .)");
    // The four cells feed each other in a circle, so a gap could travel round without end. The
    // board must come to rest with the green moved from 1,5 up to 1,4.
    Remove({1, 4});
    EXPECT_EQ(ColorAt({1, 4}), ColorType::GREEN);
}

TEST_F(Gravity, AFallAskedOfAnInactivePieceFreesItsCell) {
    OpenQuiet("");
    At({4, 0}).m_Item->Destroy();
    At({4, 0}).ItemDropAnim(false, false);
    // No frame has run since the call, so the flag must already be clear when it returns.
    EXPECT_FALSE(At({4, 0}).m_DropAnim);
}

TEST_F(Gravity, AWarpPassesOnAFreshPieceThatKeepsOnlyABombsCount) {
    OpenQuiet(R"(warp 1,4 6,2
                 C = Clam
                 X = JellyFox
                 T = TimeBomb
                 board at 1,2
                 C
                 gX
                 rT)");
    // Clam and fox get values that differ from those of fresh pieces, so the checks below can tell
    // a new piece from a carried one.
    At({1, 2}).m_Item.As<ClamItem>()->SetDurability(1);
    At({1, 3}).m_Item.As<JellyFox>()->CopyJellyFox(7);
    PlayIdleMove();
    // Read after the move, as the count that the warp has to hand over is the current one.
    const int countdown = At({1, 4}).m_Item->m_Value;

    // Each removal at the exit draws the lowest piece of column 1 through the warp: first the
    // bomb, then the fox, then the clam.
    Remove({6, 2});
    EXPECT_EQ(TypeAt({6, 2}), ItemType::TimeBomb);
    EXPECT_EQ(At({6, 2}).m_Item->m_Value, countdown);
    Remove({6, 2});
    EXPECT_EQ(At({6, 2}).m_Item.As<JellyFox>()->m_EatCnt, 0);
    Remove({6, 2});
    EXPECT_EQ(At({6, 2}).m_Item.As<ClamItem>()->durability, 3);
    // The clam that was replaced must not be counted along with its copy.
    EXPECT_EQ(*ClamItem::Count, 1);
}

TEST_F(Gravity, APieceWarpsOnlyAsOftenAsThereAreEntrances) {
    OpenQuiet("warp 1,4 6,2\nboard at 1,4\ng");
    // The board has one entrance, so a piece that has already passed once is held back. The
    // refusal sets its count to 0 again.
    At({1, 4}).m_Item->m_WarpPassCount = 1;
    Remove({6, 2});
    EXPECT_EQ(ColorAt({1, 4}), ColorType::GREEN);
    EXPECT_EQ(At({1, 4}).m_Item->m_WarpPassCount, 0);
}

using Spawning = QuietMatchTest;

TEST_F(Spawning, CreatorsOfferTheirKindsInOrderAndThenPlainPieces) {
    using enum ItemType;
    struct Creator {
        std::string_view name;
        std::vector<ItemType> pieces;
    };
    // The creator at 0,4 fills the cell below it. The ordinary spawn rules are set to none, and
    // the bottle cage gives keys a use, as they do not come without one.
    for (const auto& [name, pieces] : std::vector<Creator>{
             {"Creator_Sprial", {Spiral, Normal}},
             {"Creator_FireTimeBomb", {FireTimeBomb, Normal}},
             {"Creator_Sprial_TimeBomb", {Spiral, TimeBomb, Normal}},
             {"Creator_Food_TimeBomb", {Misson_Food3, TimeBomb, Normal}},
             {"Creator_Key_Food", {Key, Misson_Food3, Normal}},
             {"Creator_Empty", {None}},
         }) {
        SCOPED_TRACE(name);
        OpenQuiet(fmt::format(R"(goals MintCake 5
                                 spawn Food none every 0
                                 spawn Spiral none every 0
                                 spawn TimeBomb none every 0
                                 spawn FireTimeBomb none every 0
                                 spawn Key none every 0
                                 C = {}
                                 K = Bottle_Cage
                                 board at 0,4
                                 C K
                                 . .)",
                              name));
        for (const ItemType piece : pieces) {
            Remove({0, 5});
            EXPECT_EQ(TypeAt({0, 5}), piece);
        }
    }
}

TEST_F(Spawning, AKindComesInBatchesAtItsInterval) {
    using enum ItemType;
    OpenQuiet("spawn Normal 7-8\nspawn Donut 8 max 5 every 2 batch 2 always");
    // One list for each move. With an interval of 2 and batches of 2, the second move brings two
    // donuts and then a plain piece, the third none, and the fourth starts a new batch. Column 7,
    // outside the donut's range, stays plain.
    for (const auto& refills :
         std::vector<std::vector<ItemType>>{{Normal}, {Donut, Donut, Normal}, {Normal}, {Donut}}) {
        PlayIdleMove();
        Remove({7, 0});
        EXPECT_EQ(TypeAt({7, 0}), Normal);
        for (const ItemType piece : refills) {
            Remove({8, 0});
            EXPECT_EQ(TypeAt({8, 0}), piece);
        }
    }
}

TEST(SpawnPacing, TheMinimumLiftsTheBatchSizeAndNothingLiftsTheMaximum) {
    constexpr SpawnLimits kLimits{.minExist = 2, .maxExist = 3, .interval = 0, .batchSize = 1};
    SpawnPacing pacing;
    // The second argument is the number already in play. The first two calls succeed although the
    // batch size is 1, because 0 and 1 are below the minimum of 2. At 2 the batch is spent, and a
    // move starts a new one.
    EXPECT_TRUE(pacing.TrySpawn(kLimits, 0));
    EXPECT_TRUE(pacing.TrySpawn(kLimits, 1));
    EXPECT_FALSE(pacing.TrySpawn(kLimits, 2));
    pacing.CountMove();
    // At the maximum of 3 even a new batch is refused, and the refusal does not use it up, as the
    // next call shows.
    EXPECT_FALSE(pacing.TrySpawn(kLimits, 3));
    EXPECT_TRUE(pacing.TrySpawn(kLimits, 2));
}

TEST_F(Spawning, EachKindHasItsOwnConditions) {
    using enum ItemType;
    struct Case {
        std::string_view setUp;
        ItemType inPlay;
        ItemType inBonusTime;
    };
    // Normal means that the kind was refused. Where a batch of 9 is set, the limit is not reached
    // by the two spawns, so a different result in bonus time comes from the state. Donuts go
    // before clams when both are due, and a key needs a bottle cage on the board.
    for (const auto& [setUp, inPlay, inBonusTime] : std::vector<Case>{
             {"spawn Spiral every 0", Normal, Normal},
             {"goals Spiral 3\nspawn Spiral every 0 batch 9", Spiral, Spiral},
             {"spawn Donut every 0 batch 9 always\nspawn Clam every 0 batch 9 always", Donut, Donut},
             {"spawn Clam every 0 batch 9 always", Clam, Normal},
             {"spawn TimeBomb every 0 batch 9 always", TimeBomb, Normal},
             {"spawn FireTimeBomb every 0 batch 9 always", FireTimeBomb, Normal},
             {"spawn Mystery every 0 batch 9", Mystery, Normal},
             {"spawn Chameleon every 0 batch 9", Chameleon, Normal},
             {"spawn Key every 0 batch 9", Normal, Normal},
             {"spawn Key every 0 batch 9\nK = Bottle_Cage\nboard at 4,4\nK", Key, Normal},
         }) {
        SCOPED_TRACE(setUp);
        OpenQuiet(fmt::format("spawn Normal\n{}", setUp));
        for (const auto [state, piece] :
             {std::pair(MatchState::Playing, inPlay), std::pair(MatchState::BonusTime, inBonusTime)}) {
            Match().MatchState = state;
            // Emptied and refilled directly, without letting the board run, so that only the
            // choice of piece is tested.
            At({0, 0}).ItemDestroy();
            At({0, 0}).TopSpawnItem();
            EXPECT_EQ(TypeAt({0, 0}), piece);
        }
    }
}

} // namespace
} // namespace palq
