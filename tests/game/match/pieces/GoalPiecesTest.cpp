/*
 * Checks pieces that carry a count, a stage or a goal of their own: bombs, clams, food, chameleons
 * and foxes. Each test sketches a level in which one swap or hit is ready, plays it, and reads the
 * piece's state, its picture and the goals left. The fox tests share a fixture that sets how much
 * the fox has eaten, and drive it by taps through picking, aiming and landing.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextRenderer.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/pieces/ClamItem.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "support/HitTest.hpp"

namespace palq {
namespace {

using GoalPieces = HitTest;

// A swap without a match leaves all counts alone. The first valid move turns 7, 9, 7, 7 into 6, 8,
// 7, 6, because the third bomb is in ice. The hit on 7,8 frees it, so the second move gives 5, 7,
// 6, 5.
TEST_F(GoalPieces, BombsCountEachValidMoveUnlessTheyAreInIce) {
    OpenScene(R"(set TimeBomb_FirstCount 7
                 set FireTimeBomb_FirstCount 9
                 T = TimeBomb
                 X = FireTimeBomb
                 board at 0,0
                 r r . r . g g . g
                 board at 5,8
                 rT gX rTI gTL)");
    const auto counts = [] {
        std::vector<std::string> shown;
        for (int x = 5; x < kBoardSize; ++x) {
            shown.push_back(PieceAt<CountdownItem>({x, 8}).m_TextMesh->Text);
        }
        return shown;
    };
    const auto widestOnTheWay = [this](Cell from, Cell to) {
        float widest = 0;
        // The drag is followed frame by frame because the swelling is over by the time the board
        // has settled. A bomb that keeps its size gives exactly 1.
        Drag(from, to);
        for (int frame = 0; frame < 90; ++frame) {
            app.Step();
            widest = std::max(widest, At({5, 8}).m_Item->Object().LocalScale().x);
        }
        Settle();
        return widest;
    };

    Swap({4, 3}, {4, 4});
    EXPECT_THAT(counts(), testing::ElementsAre("7", "9", "7", "7"));
    EXPECT_EQ(widestOnTheWay({3, 0}, {2, 0}), 1);
    EXPECT_THAT(counts(), testing::ElementsAre("6", "8", "7", "6"));

    Hit({7, 8});
    // The bomb at 5,8 swells to about one and a half times its size as it goes from 6 to 5. On the
    // step from 7 to 6 it did not.
    EXPECT_NEAR(widestOnTheWay({8, 0}, {7, 0}), 1.5f, 0.01f);
    EXPECT_THAT(counts(), testing::ElementsAre("5", "7", "6", "5"));
}

// The hit at 4,0 bursts next to the piece at 5,0. A taken donut or spiral lowers the sum of the
// two goals from 10 to 9. The bread behind it keeps its defence, so the burst is not passed on.
TEST_F(GoalPieces, ABurstBesideThemTakesDonutsAndSpiralsButNotFoodHuntersOrFoxes) {
    for (const auto& [kind, isTaken] : {std::pair("Donut", true),
                                        {"Spiral", true},
                                        {"Misson_Food1", false},
                                        {"Hunter", false},
                                        {"JellyFox red", false}}) {
        SCOPED_TRACE(kind);
        OpenScene(fmt::format("goals Donut 5, Spiral 5\nX = {}\nboard at 4,0\n. X B", kind));
        Hit({4, 0});
        EXPECT_EQ(At({5, 0}).IsItemExist(), !isTaken);
        EXPECT_EQ(GoalLeft(MissionKind::Donut) + GoalLeft(MissionKind::Spiral), isTaken ? 9 : 10);
        EXPECT_EQ(DefenceAt({6, 0}, PanelType::Bread_Block), 1);

        // A direct hit does not remove the other kinds either.
        Hit({5, 0});
        EXPECT_EQ(At({5, 0}).IsItemExist(), !isTaken);
    }
}

// The first two hits only change the picture and bring neither score nor goal. The third comes
// from a burst next to the clam, which counts like a direct hit, and the shared count of clams
// falls to zero.
TEST_F(GoalPieces, AClamOpensWithEachHitAndCountsOnItsThird) {
    OpenScene("goals Clam 5\nC = Clam\nboard at 4,0\nC");
    for (const char* look : {"piece-clam-2", "piece-clam-1"}) {
        Hit({4, 0});
        EXPECT_EQ(LookOf(*At({4, 0}).m_Item), look);
        EXPECT_EQ(GoalLeft(MissionKind::Clam), 5);
        EXPECT_EQ(Match().GameScore, 0);
    }
    Hit({3, 0});
    EXPECT_EQ(GoalLeft(MissionKind::Clam), 4);
    EXPECT_EQ(*ClamItem::Count, 0);
}

// Each hit removes the piece below a food, which then drops from row 0 onto the arrival point in
// row 1. The hamburger must leave the mint cake's goal at 2.
TEST_F(GoalPieces, EachFoodIsCollectedForItsOwnGoalAtAnArrivalPoint) {
    OpenScene(R"(goals Hamburger 2, MintCake 2
                 H = Misson_Food6
                 M = Misson_Food3
                 board at 6,0
                 H F M
                 .V F .V)");
    Hit({6, 1});
    EXPECT_EQ(GoalLeft(MissionKind::Hamburger), 1);
    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 2);
    Hit({8, 1});
    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 1);
}

TEST_F(GoalPieces, AChameleonWearsItsNewColourAfterAMove) {
    OpenScene("colors red, green\nC = Chameleon\nboard at 0,0\nr r . r . . . . gC");
    // Only red and green are in play, so a chameleon that leaves green can only become red.
    Swap({3, 0}, {2, 0});
    EXPECT_NE(ColorAt({8, 0}), ColorType::GREEN);
    const ChameleonItem& chameleon = PieceAt<ChameleonItem>({8, 0});
    // The list has no place for colour value 0, so the frames of a colour stand at its value less
    // one.
    EXPECT_THAT(chameleon.List_IdleAnim.at(ToInt(chameleon.m_Color) - 1),
                testing::Contains(chameleon.m_SpriteRender->Sprite));
}

// The last cell of each belt holds a piece whose state has been altered, and the move brings it
// round to column 6. The fox is still full. The clam is back at durability 3 although it had been
// hit down to 2. The bomb keeps its 9 and then loses one to the move itself.
TEST_F(GoalPieces, ABeltPassesOnAFreshPieceThatKeepsOnlyABombsCountAndAFoxsMeal) {
    OpenScene(
        "X = JellyFox\nC = Clam\nT = TimeBomb\n"
        "belt 6,3 8,3\nbelt 6,4 8,4\nbelt 6,5 8,5\nboard at 0,0\nr r . r\nboard at 6,3\ny g rX\ng y C\ny r gT");
    PieceAt<JellyFox>({8, 3}).CopyJellyFox(JellyFox::kFullCount);
    PieceAt<TimeBombItem>({8, 5}).SetTimeBombCount(9);
    // The clam is hit at the belt's end before the move that carries it round.
    Hit({8, 4});
    ASSERT_EQ(PieceAt<ClamItem>({8, 4}).durability, 2);
    Swap({3, 0}, {2, 0});

    EXPECT_EQ(LookOf(PieceAt<JellyFox>({6, 3})), "piece-fox-red-full");
    EXPECT_EQ(PieceAt<ClamItem>({6, 4}).durability, 3);
    EXPECT_EQ(LookOf(PieceAt<ClamItem>({6, 4})), "piece-clam-3");
    EXPECT_EQ(PieceAt<TimeBombItem>({6, 5}).TimeBombCount(), 8);
}

class Fox : public HitTest {
protected:
    static constexpr Cell kDen{0, 0};

    // Sketches a fox at 0,0 that completes a red row when the piece at 3,0 moves to 2,0, and a
    // second fox at 8,0. The meal is set directly after opening, and the extra text is added as
    // further lines of the sketch.
    void OpenWithFox(int eaten, std::string_view more = "") {
        OpenScene(fmt::format("X = JellyFox\nboard at 0,0\nrX r . r . . . . gX\n{}", more));
        PieceAt<JellyFox>(kDen).CopyJellyFox(eaten);
    }

    static bool IsAiming() { return Match().TouchState == TouchState::JellyFoxDrop; }
};

// The match feeds the fox the two other reds. From 8 it gets to 10, still shows a belly and cannot
// be picked; from 9 it gets to 11, loses the belly picture and can.
TEST_F(Fox, IsFullAtElevenAndOnlyThenCanBePickedAndPutDownAgain) {
    for (const int before : {8, 9}) {
        SCOPED_TRACE(before);
        OpenWithFox(before);
        Swap({3, 0}, {2, 0});
        Wait(1);
        const JellyFox& fox = PieceAt<JellyFox>(kDen);
        EXPECT_EQ(fox.m_EatCnt, before + 2);
        EXPECT_EQ(LookOf(fox), before == 9 ? "piece-fox-red-full" : "piece-fox-red");
        EXPECT_EQ(fox.Belly->Sprite.Name(), before == 9 ? "" : "piece-fox-belly-3");
        Tap(kDen);
        EXPECT_EQ(IsAiming(), before == 9);
    }
    // These taps use the scene left by the last round, where the fox is full and already picked. A
    // tap on the other fox keeps the aim, and one on the fox itself ends it.
    Tap({8, 0});
    EXPECT_TRUE(IsAiming());
    Tap(kDen);
    EXPECT_FALSE(IsAiming());
}

TEST_F(Fox, BurstsNineCellsWhereItLandsAndBringsItsJam) {
    OpenWithFox(JellyFox::kFullCount, "board at 0,0\nJ\nboard at 4,3\nW W W\nW W W\nW W W");
    Tap(kDen);
    Tap({5, 4});
    // A second target tapped after the first must not redirect the fox.
    Tap({2, 2});
    Wait(0.9f);
    // After 0.9 seconds the fox has not burst anything yet, so the wafer is still whole.
    EXPECT_EQ(DefenceAt({5, 4}, PanelType::Wafer_floor), 1);

    app.WaitUntil("the fox settles", [] { return TypeAt({5, 4}) == ItemType::JellyFox; });
    EXPECT_EQ(PieceAt<JellyFox>({5, 4}).m_EatCnt, 0);
    // The den is checked before the board settles, while it is still empty.
    EXPECT_EQ(TypeAt(kDen), ItemType::None);
    EXPECT_TRUE(At({5, 4}).m_IsJamBoard);
    Settle();
    EXPECT_TRUE(std::ranges::none_of(Match().ListBoard,
                                     [](const auto& cell) { return cell->HasPanel(PanelType::Wafer_floor); }));
    EXPECT_EQ(CountOf(ItemType::JellyFox), 2);
    // The flight takes all nine wafers and costs no move, and the fox at 8,0 is untouched, so
    // there are two foxes again.
    EXPECT_EQ(Moves(), 20);
    EXPECT_FALSE(IsAiming());
}

// The second opening comes while the first fox is flying. A landing carried over would score, and
// the new fox must still be there to be picked.
TEST_F(Fox, ThatIsInTheAirAtARestartNeverLands) {
    OpenWithFox(JellyFox::kFullCount);
    Tap(kDen);
    Tap({5, 4});
    OpenWithFox(JellyFox::kFullCount);
    Wait(2);
    EXPECT_EQ(Match().GameScore, 0);
    Tap(kDen);
    EXPECT_TRUE(IsAiming());
}

} // namespace

} // namespace palq
