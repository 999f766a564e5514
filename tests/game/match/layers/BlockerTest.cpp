/*
 * Plays small sketched levels and checks how the layers that block a cell lose defence, feed their
 * goals and finally leave the board. A test opens a scene from text, strikes cells with the
 * helpers inherited from HitTest, and then reads panels, goals, score and pieces from the running
 * match. Tests that need another panel class put a builder into the shared panel list and then
 * open a further scene, since the level already open keeps the panels it has.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/layers/JewelTreePanel.hpp"
#include "game/match/pieces/KeyItem.hpp"
#include "support/HitTest.hpp"

namespace palq {
namespace {

using enum PanelType;

class Blockers : public HitTest {
protected:
    /// From the next level on, that kind is served by another class.
    static void Replace(PanelType kind, ObjectBuilder build) {
        // The new row goes in front and the earlier row for the same kind stays in the list, so
        // the replacement relies on the lookup taking the first match. Appending the row instead
        // would leave the earlier one in force.
        auto& rows = PanelModel::Instance->List_Panel;
        rows.insert(rows.begin(), {kind, {"Variant", std::move(build)}});
    }

    // Gives the object a child with a sprite renderer before it adds the panel, then hands back
    // the concrete panel so that a builder can fill in the fields of its own type. T must be a
    // component with an ItemExist member.
    template <class T>
    static T& AddBlocker(SceneObject& object) {
        object.AddChild("Picture").Add<SpriteRenderer>();
        auto& panel = object.Add<T>();
        panel.ItemExist = false;
        return panel;
    }
};

// Each kind is hit from its starting defence down to nothing. For Bread_Block at 5 the loop sees
// 5, 4, 3, 2, 1, and the goal stands at 4, 3, 2, 1, 0 after the hits. Kinds without a goal must
// still raise the score with each hit.
TEST_F(Blockers, EachHitTakesOneDefenceShowsWhatIsLeftAndCountsForTheGoal) {
    struct Case {
        PanelType kind;
        int defence;
        std::string_view art;
        std::optional<MissionKind> goal;
    };
    const std::vector<Case> cases{
        {Bread_Block, 5, "layer-bread", MissionKind::Bread},
        {Ice_Cage, 3, "layer-ice-cage", MissionKind::IceCage},
        {Lolly_Cage, 3, "layer-lolly-cage", MissionKind::LollyCage},
        {Wafer_floor, 3, "layer-wafer", MissionKind::Wafer},
        {IceCream_Block, 3, "layer-ice-cream", MissionKind::IceCream},
        {S_Tree, 3, "layer-tree", MissionKind::S_Tree},
        {StoneBlock, 1, "layer-stone-block", {}},
        {FireWallBlock, 1, "layer-fire-wall", {}},
    };
    for (const auto& [kind, defence, art, goal] : cases) {
        SCOPED_TRACE(art);
        // The goal is written without a number, so its count comes from the board: a Bread_Block
        // of 5 asks for 5. Red 99 stays unmet, which keeps the level going when the blocker's own
        // goal reaches zero.
        OpenScene(fmt::format("goals Red 99{}\nX = {} {}\nboard at 8,0\nX", goal ? ", " + ToString(*goal) : "", kind,
                              defence));
        for (int left = defence; left > 0; --left) {
            ASSERT_EQ(DefenceAt({8, 0}, kind), left);
            // Kinds with a goal show the defence left as a suffix, such as layer-bread-5 and then
            // layer-bread-4. The other two are compared by the bare name only.
            EXPECT_THAT(LookOf(*At({8, 0}).GetPanel(kind)),
                        testing::StartsWith(goal ? fmt::format("{}-{}", art, left) : std::string(art)));
            const int score = Match().GameScore;
            Hit({8, 0});
            EXPECT_GT(Match().GameScore, score);
            EXPECT_TRUE(!goal || GoalLeft(*goal) == left - 1);
        }
        // The cell keeps flags for the two cages apart from its panel list, so a cage is gone only
        // when its panel and its flag have both been cleared.
        EXPECT_FALSE(At({8, 0}).HasPanel(kind) || At({8, 0}).m_IsIceCageBoard || At({8, 0}).m_IsLollyCageBoard);
    }
}

// A red piece at 7,0 bursts beside the layer at 8,0, and an empty panel list shows that the layer
// was hit. The cracker appears twice because its colour decides: red gives way to the red burst
// and green stays.
TEST_F(Blockers, OnlySomeAreHitByABurstBesideThem) {
    const std::vector<std::pair<std::string_view, bool>> cases{
        {"Bread_Block", true},  {"Lolly_Cage", true},     {"FireWallBlock", true},     {"StoneBlock", true},
        {"Cracker red", true},  {"Cracker green", false}, {"Ice_Cage", false},         {"Wafer_floor", false},
        {"Bottle_Cage", false}, {"Fixed_Block", false},   {"IceCream_Creator", false}, {"Ring green", false},
    };
    for (const auto& [layer, isHit] : cases) {
        OpenScene(fmt::format("X = {}\nboard at 7,0\nr X", layer));
        Hit({7, 0});
        EXPECT_EQ(At({8, 0}).m_ListPanel.empty(), isHit) << layer;
    }
}

TEST_F(Blockers, ADirectHitBreaksACrackerOfAnyColour) {
    OpenScene("goals Red 99, Cracker\nX = Cracker\nboard at 7,0\npX X");
    // The sketch names no colour for these crackers, so by now each must have settled on one and
    // must no longer show the picture for a random colour.
    EXPECT_THAT(LookOf(*At({8, 0}).GetPanel(Cracker)), testing::Not(testing::HasSubstr("random")));
    Hit({7, 0});
    EXPECT_FALSE(At({7, 0}).HasPanel(Cracker));
    EXPECT_EQ(GoalLeft(MissionKind::Cracker), 1);
}

// Moving the green from 8,0 to 7,0 would line up columns 5 to 7, but the piece at 5,0 is behind
// bars, so nothing matches and the 20 moves stay. Moving the red from 3,0 to 2,0 completes columns
// 0 to 2 with the piece in ice. That match costs the ice and not the piece, so 0,0 is still red.
TEST_F(Blockers, APieceInIceIsMatchedAndOneBehindBarsIsNot) {
    OpenScene("board at 0,0\nrI r . r . gL g . g");
    Swap({8, 0}, {7, 0});
    EXPECT_EQ(Moves(), 20);
    Swap({3, 0}, {2, 0});
    EXPECT_FALSE(At({0, 0}).HasPanel(Ice_Cage));
    EXPECT_EQ(ColorAt({0, 0}), ColorType::RED);
}

// The bottles start at 2 and 3, which makes a goal of 5. The first key takes one from each,
// leaving 1 and 2 and a goal of 3. The next two keys bring both bottles to zero.
TEST_F(Blockers, EachKeyLowersEveryBottleAndTheLastLeavesNoKeysBehind) {
    OpenScene(R"(goals Red 99, Bottle
                 K = Key
                 O = Bottle_Cage
                 board at 0,0
                 rK . gK . rK . gK O2 O3)");
    Hit({0, 0});
    EXPECT_EQ(DefenceAt({7, 0}, Bottle_Cage), 1);
    EXPECT_EQ(DefenceAt({8, 0}, Bottle_Cage), 2);
    EXPECT_EQ(GoalLeft(MissionKind::Bottle), 3);

    // The second of two keys in the air passes by the bottle that the first will open.
    Strike({2, 0});
    Wait(0.2f);
    Hit({4, 0});
    Wait(1);
    EXPECT_FALSE(At({7, 0}).HasPanel(Bottle_Cage) || At({8, 0}).HasPanel(Bottle_Cage));
    EXPECT_EQ(GoalLeft(MissionKind::Bottle), 0);
    // The key at 6,0 was never hit. With no bottle left it has become a plain piece that keeps its
    // green, and the shared count of keys is back at zero.
    EXPECT_EQ(TypeAt({6, 0}), ItemType::Normal);
    EXPECT_EQ(ColorAt({6, 0}), ColorType::GREEN);
    EXPECT_EQ(*KeyItem::Count, 0);
}

// Eight hits are made before the first check, but the third one on 7,0 is wasted because a quarter
// takes only two. The count is therefore 2 + 2 + 2 + 1 = 7, and it is read at 7,0 although most of
// the hits fell on other quarters. The second hit on 8,1 makes eight and clears all four cells.
TEST_F(Blockers, ACakeTakesTwoHitsOnEachQuarterAndBlastsOnTheEighth) {
    OpenScene("C = Cake\nboard at 7,0\nC C\nC C");
    Hit({7, 0}, 3);
    Hit({8, 0}, 2);
    Hit({7, 1}, 2);
    Hit({8, 1});
    EXPECT_EQ(At({7, 0}).GetPanel<BaseCakePanel>()->CakeBrustCnt, 7);
    EXPECT_EQ(LookOf(*At({7, 0}).GetPanel(Cake_A)), "layer-cake-a-1");

    Hit({8, 1});
    for (const Cell cell : {Cell{7, 0}, {8, 0}, {7, 1}, {8, 1}}) {
        EXPECT_TRUE(At(cell).m_ListPanel.empty() && !At(cell).m_IsCakeBoard);
    }
}

TEST_F(Blockers, ACakeOfObjectsLosesOneWithEachHit) {
    // Replace works on the panel list of PanelModel::Instance, so a level is opened before it, and
    // another after it to build the cake from the new rows.
    OpenScene("");
    for (const PanelType quarter : {Cake_A, Cake_B, Cake_C, Cake_D}) {
        Replace(quarter, [](SceneObject& object) {
            AddBlocker<ObjectCakePanel>(object).PieceObjects = {object.AddChild("First"), object.AddChild("Second")};
        });
    }
    OpenScene("C = Cake\nboard at 7,0\nC C\nC C");
    Hit({8, 1});
    // The reference points into the panel itself. It stays good here because one hit of two leaves
    // the quarter standing.
    const auto& slices = At({8, 1}).GetPanel<ObjectCakePanel>()->PieceObjects;
    EXPECT_TRUE(!slices[0]->IsActive() && slices[1]->IsActive());
    EXPECT_EQ(At({7, 0}).GetPanel<BaseCakePanel>()->CakeBrustCnt, 1);
}

// Runs the same cycle on the default tree and then on the rotating one. Three counted hits release
// nothing, the fourth releases the gifts, and the next is the first of a new cycle, which is why
// each count ends at 1.
TEST_F(Blockers, AJewelTreeOfEitherKindReleasesItsGiftsOnEveryFourthHit) {
    const auto expectCycle = [this] {
        OpenScene("jewels Donut, Spiral, Donut, Donut\nT = JewelTree\nboard at 7,0\nT T\nT T");
        // Emptying the third of the four gifts leaves two donuts and one spiral, so an empty entry
        // must be skipped without holding back those after it.
        Match().LevelData->JewelTreeItem[2] = ItemType::None;
        Match().LevelData->JewelTreeItemColor.fill(ColorType::None);
        // Two hits at once count as one.
        Strike({8, 1});
        Hit({7, 0}, 3);
        EXPECT_EQ(CountOf(ItemType::Donut), 0);

        // The board is waiting for a move, as after a hammer's hit, and must take over to look at the gifts.
        Strike({8, 0});
        WaitForStep(StepType::Matching);
        // The wait ends on the frame in which the spiral appears, and the donuts are counted at
        // once, so all the gifts have to land together.
        app.WaitUntil("the gifts land", [] { return CountOf(ItemType::Spiral) > 0; });
        EXPECT_EQ(CountOf(ItemType::Donut), 2);
        EXPECT_EQ(Match().StepType, StepType::Matching);
        Settle();

        Hit({7, 1});
        EXPECT_EQ(CountOf(ItemType::Donut), 2);
        EXPECT_TRUE(At({7, 0}).HasPanel(JewelTree_A));
    };
    expectCycle();
    EXPECT_EQ(At({8, 1}).GetPanel<JewelTreePanel>()->JewelCnt, 1);

    Replace(JewelTree_A, [](SceneObject& object) {
        auto& tree = AddBlocker<RotateJewelTreePanel>(object);
        // The bound is inclusive, so the tree gets kJewelCount + 1 sprites, with indexes from 0 to
        // kJewelCount.
        for (int sprite = 0; sprite <= RotateJewelTreePanel::kJewelCount; ++sprite) {
            tree.Sprites.emplace_back(object.AddChild("Jewel").Add<SpriteRenderer>());
        }
    });
    expectCycle();
    EXPECT_EQ(At({8, 1}).GetPanel<RotateJewelTreePanel>()->jewelCount, 1);
}

// A relic adds its own goal to the level even though the goals line names only Red. The goal must
// stay at 1 until every cell under the shape has been uncovered; for 3x2 it falls to 0 on the
// sixth cell, not before.
TEST_F(Blockers, ARelicCountsOnceWhenItsLastCoverGoes) {
    for (const auto& [shape, size] :
         {std::pair("2x1", Cell{2, 1}), {"1x2", {1, 2}}, {"2x2", {2, 2}}, {"3x2", {3, 2}}, {"2x3", {2, 3}}}) {
        SCOPED_TRACE(shape);
        std::string picture;
        std::vector<Cell> cells;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                picture += x + 1 < size.x ? "R " : "R\n";
                cells.emplace_back(5 + x, y);
            }
        }
        OpenScene(fmt::format("goals Red 99\nR = Relic {}\nboard at 5,0\n{}", shape, picture));
        for (const Cell cell : cells) {
            EXPECT_EQ(GoalLeft(MissionKind::Relic), 1);
            // The cell is burst directly, without time passing, so the goal is checked at the
            // moment of the call. The panels themselves need the half second below to go.
            At(cell).PanelBrust();
        }
        EXPECT_EQ(GoalLeft(MissionKind::Relic), 0);
        Wait(0.5f);
        EXPECT_TRUE(std::ranges::all_of(cells, [](Cell cell) { return At(cell).m_ListPanel.empty(); }));
    }
}

// Three trees are felled under different weights. With all weights at zero a plain piece is left,
// with Ghost as the only weight a colourless ghost, and with no weights at all a plain piece
// again.
TEST_F(Blockers, AFelledTreeLeavesThePieceThatItsWeightsChoose) {
    OpenScene("T = S_Tree 1\nboard at 4,0\nT . T . T");
    std::optional<S_TreeData>& weights = ItemModel::Instance->m_S_TreeData;
    std::vector<int>& row = weights->List_Prob.at(ToInt(S_TreeSettingType::Basic));
    std::ranges::fill(row, 0);
    // The total is worked out from the row, so it has to be renewed after each change to the
    // weights.
    weights->InitTotal();
    Hit({4, 0});
    EXPECT_EQ(TypeAt({4, 0}), ItemType::Normal);

    row.at(ToInt(S_TreeItemType::Ghost)) = 3;
    weights->InitTotal();
    Hit({6, 0});
    EXPECT_EQ(TypeAt({6, 0}), ItemType::Ghost);
    EXPECT_EQ(ColorAt({6, 0}), ColorType::None);

    // This destroys the list that row refers to, so row must not be used from here on.
    weights.reset();
    Hit({8, 0});
    EXPECT_EQ(TypeAt({8, 0}), ItemType::Normal);
}

// Both start at 2. The first hit takes the left one to 1, and the second neither lowers it nor
// scores. When the right one also comes down to 1, both leave together.
TEST_F(Blockers, CombineBreadWaitsAtItsLastDefenceForAllTheOthers) {
    OpenScene("C = CombineBread\nboard at 6,0\nC2 . C2");
    Hit({6, 0});
    const int score = Match().GameScore;
    Hit({6, 0});
    EXPECT_EQ(DefenceAt({6, 0}, CombineBread), 1);
    EXPECT_EQ(Match().GameScore, score);

    Hit({8, 0});
    EXPECT_FALSE(At({6, 0}).HasPanel(CombineBread) || At({8, 0}).HasPanel(CombineBread));
}

TEST_F(Blockers, ARingTurnsOnlyAPlainPieceOfItsColourIntoALine) {
    OpenScene(R"(O = Ring
                 board at 4,0
                 r  F r* F g
                 rO F rO F rO)");
    // No level begins with a ring's own colour at its door.
    At({4, 0}).m_Item->SetColor(ColorType::RED);
    At({6, 0}).m_Item->SetColor(ColorType::RED);
    // This blow lands far from the rings, so what happens to them comes from the board's own run
    // afterwards. Only the left ring has a plain red above it; the middle one has a special piece
    // and the right one a green, and both rings stay.
    Hit({0, 0});
    EXPECT_THAT(TypeAt({4, 1}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    EXPECT_EQ(ColorAt({4, 1}), ColorType::RED);
    EXPECT_FALSE(At({4, 1}).HasPanel(Ring));
    EXPECT_TRUE(At({6, 1}).HasPanel(Ring) && At({8, 1}).HasPanel(Ring));
}

} // namespace

} // namespace palq
