/*
 * Hits single cells and checks which layer or piece takes the hit, what it scores and what a
 * mystery turns into. OpenQuiet sets up the board; the tests then strike through Hit, a played
 * move or the cell's own methods, and read the remaining defence. The mystery tests also replace
 * the weights held by the shared ItemModel.
 */
#include "game/core/settings/GameSettings.hpp"
#include "game/match/board/ItemModel.hpp"
#include "support/QuietMatchTest.hpp"

namespace palq {
namespace {

// Referable lets the fixture itself be named as the owner of the score handler below.
class Bursts : public QuietMatchTest, public Referable {
protected:
    /// Makes these outcomes equally likely, and all others impossible.
    static void WeighMysteries(std::initializer_list<MysteryItemType> outcomes) {
        // Needs ItemModel::Instance to exist, so the tests open a board first. The old weights are
        // replaced as a whole, and InitTotal comes last so that it works on the finished ones.
        MysteryData& data = ItemModel::Instance->m_MysteryData.emplace();
        for (const MysteryItemType outcome : outcomes) {
            data.List_Prob.front().at(ToInt(outcome)) = 1;
        }
        data.InitTotal();
    }
};

TEST_F(Bursts, APieceAndTheLayerUnderItScoreAsOneNumber) {
    OpenQuiet("board at 6,0\nW2");
    std::vector<int> popups;
    Match().ScoreTextEvent.Add({this, [&](int score, Vec3, ColorType) { popups.push_back(score); }});
    // Read before the hit, which removes the piece and takes a layer.
    const int points = At({6, 0}).m_Item->DestoryScore + At({6, 0}).m_ListPanel.back()->DestoryScore;
    Hit({6, 0});

    EXPECT_THAT(popups, testing::ElementsAre(points));
    EXPECT_EQ(DefenceAt({6, 0}, PanelType::Wafer_floor), 1);
}

TEST_F(Bursts, AMatchHitsBlockersAndDonutsBesideItButNoFloorOrCage) {
    OpenQuiet("D = Donut\nboard at 0,1\nB2 I2 DW");
    // The match is made next to the sketched row. The bread drops from 2 to 1 and the donut goes,
    // while the ice stays at 2 and the wafer under the donut at 1.
    PlayIdleMove();

    EXPECT_EQ(DefenceAt({0, 1}, PanelType::Bread_Block), 1);
    EXPECT_EQ(DefenceAt({1, 1}, PanelType::Ice_Cage), 2);
    EXPECT_EQ(CountOf(ItemType::Donut), 0);
    EXPECT_EQ(DefenceAt({2, 1}, PanelType::Wafer_floor), 1);
}

TEST_F(Bursts, AHitGoesToTheTopLayerThatIsNeitherJamNorShielded) {
    OpenQuiet("D = Donut\nboard at 2,0\nWI2 . W . DW");
    // The ice lies over both wafer and piece and takes the hit alone, dropping from 2 to 1.
    Hit({2, 0});
    EXPECT_EQ(DefenceAt({2, 0}, PanelType::Ice_Cage), 1);
    EXPECT_EQ(DefenceAt({2, 0}, PanelType::Wafer_floor), 1);
    EXPECT_EQ(TypeAt({2, 0}), ItemType::Normal);

    // Jam is added to a cell that already has a wafer, and the hit has to pass it by and clear the
    // wafer.
    At({4, 0}).JamPanelCreate();
    Hit({4, 0});
    EXPECT_EQ(DefenceAt({4, 0}, PanelType::Wafer_floor), 0);
    EXPECT_TRUE(At({4, 0}).HasPanel(PanelType::Jam));

    // Here the donut is what takes the hit, and the wafer beneath it is shielded.
    Hit({6, 0});
    EXPECT_EQ(TypeAt({6, 0}), ItemType::None);
    EXPECT_EQ(DefenceAt({6, 0}, PanelType::Wafer_floor), 1);
}

TEST_F(Bursts, AStackTakesOneHitInEachRecovery) {
    OpenQuiet("board at 4,0\nB5");
    // The frames add up. The hit at frame 0 takes 5 to 4, the one at frame 8 is ignored, and the
    // one at frame 9 counts again. The ignored hit therefore does not restart the recovery.
    for (const auto [frames, defence] : {std::pair(0, 4), std::pair(8, 4), std::pair(1, 3)}) {
        app.Step(frames);
        At({4, 0}).PanelBrust();
        EXPECT_EQ(DefenceAt({4, 0}, PanelType::Bread_Block), defence);
    }
}

TEST_F(Bursts, ACellWhosePieceVanishesDuringItsBurstIsFreed) {
    // The two moments lie on either side of the 0.1 passed to Brust. In both cases the board must
    // still settle, with one message in the log.
    for (const float vanishAfter : {0.05f, 0.2f}) {
        OpenQuiet("");
        // Created anew for each case, after the board has opened.
        const LogReader log;
        At({4, 0}).Brust(false, 0.1f, false, false, ItemType::None);
        Wait(vanishAfter);
        At({4, 0}).ItemDestroy();
        Settle();
        EXPECT_EQ(log.Count("m_Item is null"), 1);
    }
}

TEST_F(Bursts, JamSkipsBlockersAndABlastCarriesItOnlyPastThoseThatStay) {
    OpenQuiet("board at 2,4\n. # B");
    // The result says whether the blast goes on carrying jam. Without jam to carry, a plain cell
    // answers false and gets none; with jam it takes some, the hole lets it through and the bread
    // ends it. That leaves one layer in all.
    EXPECT_FALSE(At({2, 4}).JamPanelCreateCountinue(false));
    EXPECT_TRUE(At({2, 4}).JamPanelCreateCountinue(true));
    EXPECT_TRUE(At({3, 4}).JamPanelCreateCountinue(true));
    EXPECT_FALSE(At({4, 4}).JamPanelCreateCountinue(true));
    EXPECT_EQ(CountOfLayers(PanelType::Jam), 1);
}

TEST_F(Bursts, AMysteryBecomesWhatItsWeightsSay) {
    using enum MysteryItemType;
    struct Case {
        MysteryItemType outcome;
        ItemType item;
        ColorType color;
        PanelType layer;
        int defence;
    };
    // A defence of 0 means that the layer is absent. Outcomes with a colour keep the green of the
    // mystery.
    for (const auto [outcome, item, color, layer, defence] : {
             Case{XLine, ItemType::Line_X, ColorType::GREEN, PanelType::Ice_Cage, 0},
             Case{Rainbow_Ice, ItemType::Rainbow, ColorType::None, PanelType::Ice_Cage, 1},
             Case{Bread4, ItemType::None, ColorType::None, PanelType::Bread_Block, 4},
             Case{Normal_Lolly, ItemType::Normal, ColorType::GREEN, PanelType::Lolly_Cage, 1},
             Case{FireTimeBomb, ItemType::FireTimeBomb, ColorType::GREEN, PanelType::Ice_Cage, 0},
         }) {
        SCOPED_TRACE(ToString(outcome));
        OpenQuiet("board at 4,0\ng?");
        WeighMysteries({outcome});
        Hit({4, 0});
        EXPECT_EQ(TypeAt({4, 0}), item);
        EXPECT_EQ(ColorAt({4, 0}), color);
        EXPECT_EQ(DefenceAt({4, 0}, layer), defence);
    }
}

TEST_F(Bursts, AMysteryOnABeltLeavesOnlyABarePiece) {
    OpenQuiet("belt 3,4 5,4");
    WeighMysteries({MysteryItemType::Bomb_Ice, MysteryItemType::Bread1, MysteryItemType::Chameleon});
    // Two of the three equally likely outcomes bring a layer, which the belt rules out. Were they
    // allowed, ten draws would all give the chameleon only once in 3^10 = 59049 runs.
    for (int draw = 0; draw < 10; ++draw) {
        At({4, 4}).MysteryChange(ColorType::RED);
        EXPECT_EQ(TypeAt({4, 4}), ItemType::Chameleon);
    }
}

TEST_F(Bursts, ADataSetWithoutWeightsStillPlays) {
    OpenQuiet("");
    ItemModel& factory = *ItemModel::Instance;
    factory.GameSettings->DataSetName = "Missing";
    // The loaded data has to be dropped before the next board opens, or it would still be there to
    // use in place of the missing set.
    factory.m_MysteryData.reset();
    factory.m_S_TreeData.reset();
    app.AllowError("S_TreeData.txt");

    OpenQuiet("T = S_Tree 1\nboard at 4,0\ng? . T");
    Hit({4, 0});
    Hit({6, 0});
    // Without weights the mystery falls back to a plain piece.
    EXPECT_EQ(TypeAt({4, 0}), ItemType::Normal);
}

} // namespace
} // namespace palq
