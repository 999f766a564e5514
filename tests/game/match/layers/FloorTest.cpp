/*
 * Checks the layers that lie under, beside or around the pieces: entry indicators, jam, conveyor
 * belts and the mask. Most tests open a sketched level, let a swap or a hit run its course and
 * compare what the cells hold or show. The belt drawing and the mask are checked by their geometry
 * instead, without a move.
 */
#include "engine/input/Collider.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/PanelModel.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/layers/PanelSpawn.hpp"
#include "game/match/layers/UIMask.hpp"
#include "support/HitTest.hpp"

namespace palq {
namespace {

class Floors : public HitTest {
protected:
    /// The cells with a spawn indicator, and what each shows.
    static std::vector<std::string> Indicators() {
        std::vector<std::string> shown;
        // The result follows the order of ListBoard. The tests compare it with ElementsAre, so a
        // change in that order would fail them.
        for (const Ref<Board>& cell : Match().ListBoard) {
            if (const auto indicator = cell->Object().GetInChildren<PanelSpawn>()) {
                shown.push_back(fmt::format("{},{} {}", cell->X, cell->Y, indicator->SpawnItem->Sprite.Name()));
            }
        }
        return shown;
    }

    static std::vector<ColorType> ColorsAt(std::initializer_list<Cell> cells) {
        std::vector<ColorType> colors;
        std::ranges::transform(cells, std::back_inserter(colors), ColorAt);
        return colors;
    }
};

// Goes through all values of the enum, so a newly added kind without a panel row fails here under
// its own name.
TEST_F(Floors, EveryKindOfLayerHasATemplate) {
    OpenScene("");
    for (const PanelType kind : EnumValues<PanelType>()) {
        EXPECT_TRUE(PanelModel::Instance->GetPanelInfo(kind)) << ToString(kind);
    }
}

TEST_F(Floors, AnIndicatorStandsOnlyWherePiecesEnterAndShowsWhatIsStillToCome) {
    // With gravity turned upwards the pieces enter from below, so column 2 has its indicator in
    // row 8.
    Open("gravity ^\nspawn Spiral 2 always");
    EXPECT_THAT(Indicators(), testing::ElementsAre("2,8 piece-spiral"));

    // The hole at 3,0 moves the entry of column 3 down to 3,1. While a donut is still wanted, it
    // hides the spiral in column 2. Once the only donut of the goal is taken, column 2 shows the
    // spiral and column 3 nothing.
    OpenScene("goals Red 99, Donut 1\nspawn Spiral 2 always\nspawn Donut 2 3\nD = Donut\nboard at 3,0\n# . . . . D");
    EXPECT_THAT(Indicators(), testing::ElementsAre("2,0 piece-donut", "3,1 piece-donut"));
    Hit({8, 0});
    Wait(3);
    EXPECT_THAT(Indicators(), testing::ElementsAre("2,0 piece-spiral"));
}

TEST_F(Floors, JamCountsWhenItSpreadsAndLetsHitsThrough) {
    OpenScene("goals Jam\nboard at 0,0\nrJ rW2 . r");
    const int uncovered = GoalLeft(MissionKind::Jam);
    // Every cell but the one that starts with jam is still to be covered. The match over columns 0
    // to 2 then spreads jam to two more, and the wafer under one of them drops from 2 to 1.
    EXPECT_EQ(uncovered, kCellCount - 1);
    Swap({3, 0}, {2, 0});
    Wait(0.5f);
    EXPECT_EQ(GoalLeft(MissionKind::Jam), uncovered - 2);
    EXPECT_EQ(LookOf(*At({1, 0}).GetPanel(PanelType::Jam)), "layer-jam-8");
    EXPECT_EQ(DefenceAt({1, 0}, PanelType::Wafer_floor), 1);
}

// The straight belt holds red, yellow, green and ends as green, red, yellow. The closed belt, read
// along its path, goes from red, yellow, green, red to red, red, yellow, green. An empty place
// travels like a piece, as the second scene shows.
TEST_F(Floors, ABeltMovesItsPiecesOnByOneAndBringsTheLastBack) {
    using enum ColorType;
    OpenScene(R"(belt 5,0 7,0
                 belt 6,7 7,7 7,8 6,8 6,7
                 board at 0,0
                 r r . r . r y g
                 board at 6,7
                 r y
                 r g)");
    Swap({3, 0}, {2, 0});
    EXPECT_THAT(ColorsAt({{5, 0}, {6, 0}, {7, 0}}), testing::ElementsAre(GREEN, RED, YELLOW));
    EXPECT_THAT(ColorsAt({{6, 7}, {7, 7}, {7, 8}, {6, 8}}), testing::ElementsAre(RED, RED, YELLOW, GREEN));

    OpenScene("belt 5,0 7,0\nboard at 0,0\nr r . r . y g _");
    Swap({3, 0}, {2, 0});
    EXPECT_THAT(ColorsAt({{5, 0}, {6, 0}, {7, 0}}), testing::ElementsAre(None, YELLOW, GREEN));
}

TEST_F(Floors, EveryBeltCellIsDrawnFromItsEntryToItsExit) {
    // The two loops run in opposite senses, so corners that turn either way are covered along with
    // the straight parts.
    OpenScene("belt 1,1 3,1 3,3 1,3 1,1\nbelt 5,1 5,3 7,3 7,1 5,1");
    // Indexed by the numeric value of a belt's direction, so the order of these vectors must match
    // that enum.
    constexpr std::array<Vec2, 4> kToward{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    for (const Ref<ConveyerBeltPanel>& belt : *Board::m_ListConveyerBeltPanel) {
        const Quat turn = belt->m_SpriteRender->Object().Rotation();
        // Before it is turned, the picture is entered from the left. A straight part leaves to the
        // right and a corner leaves downwards.
        const Vec3 drawnExit = belt->isStraight ? Vec3(1, 0, 0) : Vec3(0, -1, 0);
        EXPECT_LT(glm::distance(Vec2(turn * Vec3(-1, 0, 0)), kToward.at(ToInt(belt->m_ConveyerBeltInfo.Dir_In))),
                  1e-4f);
        EXPECT_LT(glm::distance(Vec2(turn * drawnExit), kToward.at(ToInt(belt->m_ConveyerBeltInfo.Dir_Out))), 1e-4f);
    }
}

// Adding the component and reshaping it must not pile up masks or colliders on the object: there
// is still one of each.
TEST_F(Floors, AMaskKeepsOneShapeAndAtMostOneCollider) {
    SceneObject& object = SceneObject::Create("Mask");
    auto& mask = object.Add<UIMask>();
    mask.ReshapeBounds({0.28f, 0, 0}, {0, -0.64f, 0});
    EXPECT_FLOAT_EQ(object.Position().x, 0.28f);
    EXPECT_EQ(object.GetAll<SpriteMask>().size(), 1);
    ASSERT_EQ(object.GetAll<BoxCollider>().size(), 1);
    EXPECT_LT(glm::distance(mask.ThisBoxCollider()->Center, {0.36f, 0.18f, -1}), 1e-5f);

    // The flag takes effect with the next Build, which must also remove a collider that is already
    // there.
    mask.createBoxCollider = false;
    mask.Build();
    EXPECT_FALSE(mask.ThisBoxCollider());
}

} // namespace

} // namespace palq
