/*
 * Checks what the pieces have in common: creation and reuse, combining, colour draws, falling and
 * dragging. Two tests go through every row of the item list, so a new kind is covered as soon as
 * it has a row. The others set up a few cells, or change the match's colour data directly, and
 * follow the piece by frames where speed matters.
 */
#include <map>

#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/ItemModel.hpp"
#include "game/match/pieces/ButterFlyItem.hpp"
#include "support/HitTest.hpp"

namespace palq {
namespace {

using enum ItemType;
using Pieces = HitTest;

// Each round creates a piece in the same cell, checks that it looks untouched, then spoils it and
// destroys it. The next piece of that kind may be the same object from the pool, so any value that
// is not reset on reuse fails in the following round.
TEST_F(Pieces, EveryKindHasALookInEveryColourAndComesBackFromThePoolAsNew) {
    OpenScene("");
    for (const ItemObj& row : ItemModel::Instance->List_Item) {
        for (int color = ToInt(ColorType::RED); color <= ToInt(ColorType::Rnd); ++color) {
            SCOPED_TRACE(fmt::format("{} in colour {}", row.m_ItemType, color));
            Item& item = *At({4, 0}).CreateItem(row.m_ItemType, static_cast<ColorType>(color));
            // Rnd is only a request: the piece must come out with a definite colour.
            EXPECT_NE(item.m_Color, ColorType::Rnd);
            EXPECT_TRUE(item.m_SpriteRender->IsLive() && item.m_SpriteRender->Sprite);
            EXPECT_FALSE(item.m_SkipBust || item.m_CreateAnim || !item.m_BrustScore);
            EXPECT_EQ(item.Object().LocalScale(), Vec3(1));

            // These changes undo exactly what the checks above expect, so a new field that reuse
            // must reset needs a line in both places.
            item.SetVisible(false);
            item.BonusSkip();
            item.m_CreateAnim = true;
            item.m_BrustScore = false;
            item.Object().SetLocalScale(2);
            item.Destroy();
        }
    }
}

// The table is one-sided. Line_X accepts a Butterfly, but a Butterfly accepts only its own kind,
// so the order in which two pieces are asked matters.
TEST_F(Pieces, EachKindCombinesWithItsOwnPartnersOnly) {
    const std::vector wild{Normal,    Butterfly, Line_X,  Line_Y,    Line_C,   Bomb, Rainbow,
                           JellyBear, TimeBomb,  Mystery, Chameleon, JellyFox, Key,  FireTimeBomb};
    std::map<ItemType, std::vector<ItemType>> partners{
        {Butterfly, {Butterfly}},
        {Line_X, {Butterfly, Line_X, Line_Y}},
        {Line_Y, {Butterfly, Line_X, Line_Y}},
        {Line_C, {Butterfly, Line_X, Line_Y, Line_C}},
        {Bomb, {Butterfly, Line_X, Line_Y, Line_C, Bomb}},
        {Rainbow, wild},
        {Ghost, wild},
    };
    OpenScene("");
    for (const ItemObj& row : ItemModel::Instance->List_Item) {
        const Ref<Item> item = row.m_ItemObj.Prototype().Get<Item>();
        // Starts from all kinds and drops the refused ones, so the result is in enum order. The
        // lists in the table must keep that order too.
        std::vector<ItemType> accepted = EnumValues<ItemType>();
        std::erase_if(accepted, [&](ItemType kind) { return !item->CheckCombine(kind); });
        // For a kind that is not in the table, the lookup yields an empty list, so such a kind
        // must refuse every partner.
        EXPECT_EQ(accepted, partners[row.m_ItemType]) << ToString(row.m_ItemType);
    }
}

TEST_F(Pieces, ACombinationCountsBothPiecesAndThePairOnce) {
    struct Case {
        std::string_view pair;
        std::map<MissionKind, int> counts;
    };
    using Goal = MissionKind;
    const std::vector<Case> cases{
        {"r- g|", {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
        {"r- g+", {{Goal::Line, 1}, {Goal::Cross, 1}, {Goal::Cross_Line, 1}}},
        {"r+ g+", {{Goal::Cross, 2}, {Goal::Cross_Cross, 1}, {Goal::Cross_Line, 0}}},
        {"r| g*", {{Goal::Line, 1}, {Goal::Bomb, 1}, {Goal::Bomb_Line, 1}}},
        {"r* g+", {{Goal::Cross, 1}, {Goal::Bomb, 1}, {Goal::Bomb_Cross, 1}}},
        {"r* g*", {{Goal::Bomb, 2}, {Goal::Bomb_Bomb, 1}}},
        {"@ g-", {{Goal::Rainbow, 1}, {Goal::Rainbow_Line, 1}}},
        {"@ g+", {{Goal::Rainbow, 1}, {Goal::Rainbow_Cross, 1}}},
        {"g* @", {{Goal::Rainbow, 1}, {Goal::Rainbow_Bomb, 1}}},
        {"@ @", {{Goal::Rainbow, 2}, {Goal::Rainbow_Rainbow, 1}}},
    };
    // Far above what one combination can count, so no goal is met on the way. Two lines leave 48
    // of 50, which reads back as a count of 2.
    constexpr int kWanted = 50;
    for (const auto& [pair, counts] : cases) {
        SCOPED_TRACE(pair);
        std::vector<std::string> goals;
        goals.reserve(counts.size());
        for (const auto& [kind, count] : counts) {
            goals.push_back(fmt::format("{} {}", kind, kWanted));
        }
        // Among holes, so that the blast starts no cascade.
        std::string holes;
        // Row 0 is filled by the pair and seven holes, so this starts at row 1. The literal has
        // nine holes and fits only a board nine cells wide.
        for (int row = 1; row < kBoardSize; ++row) {
            holes += "# # # # # # # # #\n";
        }
        OpenStill(fmt::format("goals {}\nboard\n{} # # # # # # #\n{}", fmt::join(goals, ", "), pair, holes));
        Swap({0, 0}, {1, 0});
        for (const auto& [kind, count] : counts) {
            EXPECT_EQ(kWanted - GoalLeft(kind), count) << ToString(kind);
        }
    }
}

// The odds 1, 3 and 4 add up to 8, so red comes up in 1/8 of the draws and blue in 4/8. Outside
// danger mode the flag for the held-back colour changes nothing. In danger mode blue becomes rare,
// or is left out altogether when the flag is false, and green then gets 3 of the remaining 4
// parts.
TEST_F(Pieces, ColoursAreDrawnByTheirOddsAndDangerModeHoldsTheLastBack) {
    OpenScene("");
    const Item& item = *At({0, 0}).m_Item;
    Match().AppearColor = {ColorType::RED, ColorType::GREEN, ColorType::BLUE};
    Match().AppearColorProbability = {{ColorType::RED, 1}, {ColorType::GREEN, 3}, {ColorType::BLUE, 4}};
    const auto share = [&](ColorType color, bool includesHeldBack) {
        // With this many draws the standard deviation of a share is at most 0.005, so the
        // tolerance of 0.02 leaves four times that.
        constexpr int kDraws = 10000;
        int count = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            count += item.GetColorRandom(includesHeldBack) == color ? 1 : 0;
        }
        return static_cast<double>(count) / kDraws;
    };
    EXPECT_NEAR(share(ColorType::RED, true), 0.125, 0.02);
    EXPECT_NEAR(share(ColorType::BLUE, false), 0.5, 0.02);

    Match().DangerModeColorProb = 3;
    EXPECT_NEAR(share(ColorType::BLUE, true), 0.15, 0.02);
    EXPECT_EQ(share(ColorType::BLUE, false), 0);
    EXPECT_NEAR(share(ColorType::GREEN, false), 0.75, 0.02);

    // When its own colour is the only one in play, there is no other to draw and the piece gets
    // its own again.
    Match().AppearColor = {item.m_Color};
    Match().AppearColorProbability = {{item.m_Color, 0.2f}};
    EXPECT_EQ(item.GetColorRandomOther(true), item.m_Color);
}

TEST_F(Pieces, AFallGathersSpeedFromCellToCellAndEndsExactlyAtRest) {
    // Column 7 is filled from top to bottom, so nothing can slide in from the side and the red
    // piece alone falls down column 8.
    OpenScene("board at 8,0\nr\nB\n_\n_\n_\n_\n_\n_\n_\nboard at 7,0\nF\nF\nF\nF\nF\nF\nF\nF\nF");
    const Ref<Item> item = At({8, 0}).m_Item;
    Strike({8, 1});
    app.WaitUntil("the fall begins", [&] { return At({8, 1}).m_DropAnim; });

    float speed = 0;
    // Runs until the piece is in the lowest cell and its fall has ended. The speed is read before
    // each step, so the variable keeps the last value of the fall and not the one that is reset at
    // rest.
    while (!At({8, 8}).m_Item || At({8, 8}).m_DropAnim) {
        EXPECT_GE(item->m_ItemDrop.E_Speed, speed);
        speed = item->m_ItemDrop.E_Speed;
        app.Step();
    }
    EXPECT_GT(speed, 10);
    EXPECT_EQ(item->m_ItemDrop.E_Speed, ItemDrop::E_StartSpeed);
    EXPECT_LT(glm::distance(item->Object().Position(), At({8, 8}).GetBoardPos()), 1e-5f);
    EXPECT_EQ(item->m_SpriteRender->Masking, Masking::None);
}

// The gaps at 6,1, 7,2 and 8,3 form a staircase, so the piece can only slide sideways. Each slide
// in a row starts 1.2 faster than the one before: 5.2, 6.4, 7.6. Once the piece has rested, the
// streak is back at zero.
TEST_F(Pieces, EachSideDropOfAStreakStartsFaster) {
    OpenScene(R"(board at 4,0
                 F r F F F
                 F F B F F
                 F F F _ F
                 F F F F _
                 F F F F F)");
    const Ref<Item> item = At({5, 0}).m_Item;
    Strike({6, 1});
    for (const auto& [cell, speed] : {std::pair(Cell{6, 1}, 5.2f), {{7, 2}, 6.4f}, {{8, 3}, 7.6f}}) {
        app.WaitUntil("the next slide", [&] { return At(cell).m_Item == item; });
        // It has had one or two frames of acceleration.
        EXPECT_NEAR(item->m_ItemDrop.E_Speed, speed + 0.25f, 0.2f);
    }
    Settle();
    Wait(0.1f);
    EXPECT_EQ(item->m_ItemDrop.consecutively, 0);
}

TEST_F(Pieces, AFallAskedOfAPooledPieceFreesItsCell) {
    OpenScene("");
    Board& cell = At({4, 0});
    // The piece goes back before its cell is asked to let it fall. The cell must not stay marked
    // as dropping, since no fall would ever come to clear the mark.
    cell.m_Item->Destroy();
    cell.ItemDropAnim(false, false);
    EXPECT_FALSE(cell.m_DropAnim);
}

// Sends single input events, because the order of press, move and release is what is tested. A
// move to the diagonal 2,1 swaps nothing, and after the release even a move to the neighbour is
// ignored.
TEST_F(Pieces, ADragSwapsOnlyWithANeighbourAndOnlyWhileItIsHeld) {
    OpenScene("board at 0,0\nr r . r");
    app.Send(input::Press{MatchDriver::ScreenPoint({3, 0})});
    app.Send(input::Move{MatchDriver::ScreenPoint({2, 1})});
    EXPECT_FALSE(Match().IsSwitching());
    app.Send(input::Release{});
    app.Send(input::Move{MatchDriver::ScreenPoint({2, 0})});
    EXPECT_FALSE(Match().IsSwitching());

    // Past the diagonal neighbour, the gesture is still open.
    app.Send(input::Press{MatchDriver::ScreenPoint({3, 0})});
    app.Send(input::Move{MatchDriver::ScreenPoint({2, 1})});
    app.Send(input::Move{MatchDriver::ScreenPoint({2, 0})});
    EXPECT_TRUE(Match().IsSwitching());
}

TEST_F(Pieces, AButterflyWithoutAColourFliesAsARedOne) {
    OpenScene("");
    // The message is expected, so it is allowed before the flight that reports it.
    app.AllowError("color index is wrong: color is None");
    ButterFlyItem& butterfly = *At({4, 0}).CreateItem(Butterfly, ColorType::None).As<ButterFlyItem>();
    butterfly.Animation_Fly();
    EXPECT_EQ(butterfly.m_Color, ColorType::RED);
    EXPECT_THAT(LookOf(butterfly), testing::StartsWith("piece-butterfly-red-flap"));
}

} // namespace

} // namespace palq
