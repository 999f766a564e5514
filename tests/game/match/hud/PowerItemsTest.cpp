/*
 * Uses the three power items through their buttons and follows each from selection to the settled
 * board. A tap on a button selects, a tap on a cell spends, and the tests look at what may happen
 * in between: another selection, a refused cell, a swap too early or a new level. Players start
 * these tests with two of each item, which the counts rely on.
 */
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/economy/ItemBuyPopup.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "support/HudTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

class PowerItems : public HudTest {
protected:
    // A raised button is drawn above the blocker that covers the rest of the hud, so its label's
    // depth tells whether it is raised.
    static bool IsRaised(int item) {
        return Hud().List_CashItemLabel.at(item)->Depth > MatchFrameViewModel::kBlockerDepth;
    }
    static int Pieces() { return CountOf(ItemType::Normal); }

    // The block lifts while pieces that were hit may still be going off, so the board gets another
    // half second before it is asked to settle.
    void FinishUse() {
        app.WaitUntil("the board is unblocked", [] { return !Match().GameTouchBlock->IsActive(); });
        Wait(0.5f);
        Settle();
    }
};

TEST_F(PowerItems, EachIsSpentAtOnceAndBurstsItsCellsWithoutAMove) {
    struct Case {
        int item;
        std::string_view button;
        Cell cell;
        // A lower bound, because falling pieces can match and burst more. For the second item the
        // settled board may hold at most 81 - 17 = 64 pieces.
        int fewest;
    };
    for (const auto& [item, button, cell, fewest] :
         {Case{0, "C_Item1", {0, 0}, 1}, Case{1, "C_Item2", {0, 0}, 17}, Case{2, "C_Item3", {2, 0}, 3}}) {
        SCOPED_TRACE(button);
        OpenLevel();
        app.Tap(button);
        Tap(cell);
        // The item is already gone from the saved count and from the label while all 81 pieces
        // still stand, so leaving in the middle of the blow cannot give it back.
        EXPECT_EQ(PlayerPrefsModel::GetInt(fmt::format("MyPowerItem_{}", item)), 1);
        EXPECT_EQ(Hud().List_CashItemLabel.at(item)->Text, "1");
        EXPECT_EQ(Pieces(), 81);
        EXPECT_FALSE(MatchDriver::CanTouch({4, 4}));

        FinishUse();
        EXPECT_LE(Pieces(), 81 - fewest);
        EXPECT_EQ(Moves(), 20);
        EXPECT_EQ(Hud().CashUseCnt.at(item), 1);
        EXPECT_EQ(Match().TouchState, TouchState::Switching);
    }
}

TEST_F(PowerItems, TheBoardTakesNoSwapUntilWhatTheyHitHasGoneOff) {
    OpenLevel("board at 4,4\nr* y-");
    app.Tap("C_Item1");
    Tap({4, 4});
    app.WaitUntil("the board is unblocked", [] { return !Match().GameTouchBlock->IsActive(); });
    // The test needs this very moment, with the block gone and the hit cell still bursting.
    // Without it the refused swap below would prove nothing.
    ASSERT_TRUE(At({4, 4}).m_ItemBrusting);

    Drag({5, 4}, {4, 4});
    FinishUse();
    EXPECT_EQ(Moves(), 20);
}

TEST_F(PowerItems, NoneIsSelectedWhileAFoxIsInTheAir) {
    OpenLevel("X = red JellyFox\nboard at 4,4\nX");
    // With its count full, the fox takes a tap on itself and then one on the cell it is to fly to.
    // The assertion further down makes sure that it really is in the air.
    At({4, 4}).m_Item.As<JellyFox>()->CopyJellyFox(JellyFox::kFullCount);
    Tap({4, 4});
    Tap({7, 4});
    app.Tap("C_Item1");
    ASSERT_TRUE(*JellyFox::JellyFox_Fly);
    EXPECT_EQ(Hud().SelectPowerItemType, PowerItemType::None);
}

TEST_F(PowerItems, OnlyTheSelectedButtonIsRaised) {
    OpenLevel();
    app.Tap("C_Item1");
    EXPECT_TRUE(IsRaised(0));
    EXPECT_FALSE(TakesTaps("Pause"));

    app.Tap("C_Item2");
    EXPECT_EQ(Hud().SelectPowerItemType, PowerItemType::Bomb);
    EXPECT_FALSE(IsRaised(0));
    EXPECT_TRUE(IsRaised(1));

    // A second tap on the selected button drops the selection without spending anything, and the
    // board takes moves again.
    app.Tap("C_Item2");
    EXPECT_FALSE(IsRaised(1));
    EXPECT_THAT(Player().MyPowerItemCounts, ElementsAre(2, 2, 2));
    MatchReds();
    EXPECT_EQ(Moves(), 19);
}

TEST_F(PowerItems, TheRainbowWaitsForAColouredPiece) {
    OpenLevel("D = Donut\nboard at 4,4\nD");
    app.Tap("C_Item3");
    Tap({4, 4});
    // The donut is refused as a target, yet the item stays selected and unspent, so the player can
    // choose another cell.
    EXPECT_EQ(Hud().SelectPowerItemType, PowerItemType::Rainbow);
    EXPECT_EQ(Player().MyPowerItemCounts.at(2), 2);
}

TEST_F(PowerItems, UnlockByLevelAndGlowUntilFirstSelected) {
    OpenLevel({}, 6);
    app.Tap("C_Item1");
    EXPECT_EQ(Hud().SelectPowerItemType, PowerItemType::None);

    // At level 7 the first item is open and glows while the second is still locked. The first tap
    // is saved, and that ends the glow for later openings.
    OpenLevel({}, 7);
    EXPECT_TRUE(Hud().List_CashItemUnLockEffect.at(0)->IsActive());
    EXPECT_TRUE(Hud().List_CashItemLock.at(1)->IsActive());
    app.Tap("C_Item1");
    EXPECT_TRUE(PlayerPrefsModel::GetBool("ItemTutorial1"));

    OpenLevel({}, 7);
    EXPECT_FALSE(Hud().List_CashItemUnLockEffect.at(0)->IsActive());
}

TEST_F(PowerItems, NeitherASelectionNorABlowCarriesIntoTheNextLevel) {
    OpenLevel();
    app.Tap("C_Item1");
    OpenLevel();
    EXPECT_FALSE(IsRaised(0));

    app.Tap("C_Item1");
    ASSERT_EQ(Hud().SelectPowerItemType, PowerItemType::Hammer);
    Tap({0, 0});
    // The next level opens right after the blow was struck. Two seconds would be enough for a
    // leftover burst to reach the new board, which must stay whole, though the item remains spent.
    OpenLevel();
    Wait(2);
    EXPECT_EQ(Pieces(), 81);
    EXPECT_EQ(Player().MyPowerItemCounts.at(0), 1);
}

TEST_F(PowerItems, OneThatIsUsedUpIsOfferedInstead) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // Emptied before the level opens, so that the plus sign is there from the start and the tap
    // leads to the shop popup.
    Player().MyPowerItemCounts.at(1) = 0;
    OpenLevel();
    EXPECT_TRUE(Hud().List_CashItemPlus.at(1)->IsActive());

    app.Tap("C_Item2");
    EXPECT_THAT(popups.popup_stack, ElementsAre(PopupSlot::kBuyPowerItem));
    EXPECT_EQ(popups.Popup<ItemBuyPopup>(PopupSlot::kBuyPowerItem)->itemkind, 1);
    EXPECT_EQ(Hud().SelectPowerItemType, PowerItemType::None);
}

} // namespace
} // namespace palq
