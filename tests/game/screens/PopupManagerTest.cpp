/*
 * Opens and closes popups by slot number and checks the stack, the input lock and the dimmer
 * behind them. Opening puts a slot on the stack at once, but its popup becomes active some frames
 * later, and input stays off until then. Closing takes the newest slot off, so the stack lists the
 * oldest first.
 */
#include <gmock/gmock.h>

#include "engine/ui/Panel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "playtest/TestApp.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

// Slots that hold no popup.
constexpr int kParent = 11;
constexpr int kChild = 12;
constexpr int kLikeTheLast = 40;

class PopupManager : public testing::Test {
protected:
    // The instance is fetched after the restart, and whatever the lobby opened by itself is
    // closed, so each test starts with an empty stack.
    PopupManager() {
        app.RestartAtLevel(2);
        app.Wait(2);
        popups = PopupViewModel::INSTANCE();
        while (!popups->popup_stack.empty()) {
            popups->PopView();
        }
    }

    // Counts the steps from the push until the popup is active, and checks that input is off at
    // first and back at the end. The slot must be one that opens, as the loop has no other end.
    int FramesToOpen(int slot) {
        popups->Open(slot);
        EXPECT_FALSE(GameModel::Instance->m_isTouch);
        int frames = 0;
        for (; !popups->popup_list[slot]->IsActive(); ++frames) {
            app.Step();
        }
        EXPECT_TRUE(GameModel::Instance->m_isTouch);
        return frames;
    }

    TestApp app;
    Ref<PopupViewModel> popups;
};

TEST_F(PopupManager, OpensEachKindAfterItsDelayAndIgnoresAPushOfOneThatIsOpen) {
    EXPECT_EQ(FramesToOpen(kChild), 1);
    EXPECT_EQ(FramesToOpen(kParent), 12);
    EXPECT_EQ(FramesToOpen(kLikeTheLast), 12);
    popups->Open(kLikeTheLast);
    EXPECT_THAT(popups->popup_stack, ElementsAre(kChild, kParent, kLikeTheLast));

    // Nor is one pushed again while it is open under others.
    popups->PopView();
    // The slot lies at the bottom, under another popup; a second push neither adds it nor moves it
    // to the top.
    popups->Open(kChild);
    app.Wait(1);
    EXPECT_THAT(popups->popup_stack, ElementsAre(kChild, kParent));
    popups->PopView();
    EXPECT_TRUE(popups->popup_list[kChild]->IsActive());
}

TEST_F(PopupManager, TheCloseRulesAndTheDimmerFollowThePopupThatClosed) {
    FramesToOpen(PopupSlot::kShop);
    popups->shoppopchk = true;
    FramesToOpen(kChild);

    popups->PopView();
    EXPECT_TRUE(popups->shoppopchk);
    // The dimmer goes back to one depth below the shop, which is on top again.
    EXPECT_EQ(popups->popup_bg->Get<ui::Panel>()->Depth(), popups->Popup<ui::Panel>(PopupSlot::kShop)->Depth() - 1);

    popups->PopView();
    EXPECT_FALSE(popups->shoppopchk);
    EXPECT_FALSE(popups->popup_bg->IsActive());
}

TEST_F(PopupManager, APopupCountsAsShownUntilItsOwnPopAndOneClosedWhileWaitingNeverOpens) {
    FramesToOpen(PopupSlot::kShop);
    FramesToOpen(kChild);
    popups->PopView();
    EXPECT_TRUE(popups->IsDisplayingPopup());

    popups->Open(kParent);
    // Closed before its 12 frames have passed. The opening must be called off and input given
    // back, though the popup never became active.
    popups->PopView();
    app.Wait(1);
    EXPECT_FALSE(popups->popup_list[kParent]->IsActive());
    EXPECT_THAT(popups->popup_stack, ElementsAre(PopupSlot::kShop));
    EXPECT_TRUE(GameModel::Instance->m_isTouch);

    popups->PopView();
    EXPECT_FALSE(popups->IsDisplayingPopup());
}

} // namespace
} // namespace palq
