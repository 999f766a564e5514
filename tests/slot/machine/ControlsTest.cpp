/*
 * Drives the machine's controls through their setters and button handlers and checks three kinds
 * of result: the events heard, the label texts and the stored values. The bet tests record events
 * as text in one list, so the order between different events is checked too. The spin button tests
 * hold the press for a given time and compare the event names in the order they arrive.
 */
#include "engine/storage/Preferences.hpp"
#include "slot/machine/MachineTest.hpp"
#include "slot/machine/controls/CoinsFormat.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

class Controls : public MachineTest {
protected:
    SlotControls& Started() {
        Start();
        return MachineTest::Controls();
    }

    // Filled by the listeners in the order they are called, across all three events.
    std::vector<std::string> heard;
};

TEST_F(Controls, ClampTheirCountsAndAnnounceOnlyChanges) {
    SlotControls& controls = Started();
    controls.ChangeLineBetEvent.Add(Unowned{[this](std::int64_t bet) { heard.push_back(fmt::format("bet {}", bet)); }});
    controls.ChangeTotalBetEvent.Add(
        Unowned{[this](std::int64_t total) { heard.push_back(fmt::format("total {}", total)); }});
    controls.ChangeSelectedLinesEvent.Add(
        Unowned{[this](int lines, bool) { heard.push_back(fmt::format("lines {}", lines)); }});
    // Plus at 20 and minus at 1 are at the limits and add nothing to the list. Three lines are
    // selected at first, so the totals are 20 x 3 = 60 and 1 x 3 = 3. MaxBet raises the lines
    // before the bet, which is why a total of 3 is heard before the final 60.
    controls.SetLineBet(20);
    controls.LineBetPlus_Click();
    controls.SetLineBet(1);
    controls.LineBetMinus_Click();
    controls.SetSelectedLinesCount(1, false);
    controls.LinesMinus_Click();
    controls.MaxBet_Click();
    EXPECT_THAT(heard, ElementsAre("bet 20", "total 60", "bet 1", "total 3", "lines 1", "total 1", "lines 3", "total 3",
                                   "bet 20", "total 60"));
}

TEST_F(Controls, AutoModeAlwaysAnnouncesItsEndAndTheFreeSpinsTheirUse) {
    SlotControls& controls = Started();
    std::vector<bool> modes;
    controls.ChangeAutoSpinModeEvent.Add(Unowned{[&modes](bool on) { modes.push_back(on); }});
    controls.SetAutoSpinsMode();
    controls.ResetAutoSpinsMode();
    controls.ResetAutoSpinsMode();
    // The second reset finds the mode already off and still sends false.
    EXPECT_THAT(modes, ElementsAre(true, false, false));
    EXPECT_FALSE(controls.ApplyFreeSpin());
    controls.AddFreeSpins(2);
    EXPECT_TRUE(controls.ApplyFreeSpin());
    EXPECT_EQ(controls.FreeSpins(), 1);
    // One free spin is left here; taking 5 stops at 0 rather than going to -4.
    controls.AddFreeSpins(-5);
    EXPECT_EQ(controls.FreeSpins(), 0);
}

TEST_F(Controls, WriteTheAutoSpinCountUnderTheScenesKeyWhenTheyKeepData) {
    SlotControls& controls = Started();
    controls.saveData = true;
    controls.AutoSpinPlus_Click();
    EXPECT_EQ(Preferences::GetInt(controls.SaveAutoSpinsKey()), 2);
    EXPECT_TRUE(controls.SaveAutoSpinsKey().ends_with("_vt_slot_autospins"));
}

TEST_F(Controls, WriteAmountsByTheirPattern) {
    for (const auto& [amount, text] :
         {std::pair<std::int64_t, const char*>(12345, "12,345"), {5, "05"}, {1234567, "1,234,567"}, {0, "00"}}) {
        // The pattern "0,0" groups by thousands and also asks for at least two digits, hence "05"
        // and "00".
        EXPECT_EQ(FormatCoins(amount, "0,0"), text);
    }
    EXPECT_EQ(FormatCoins(1234, "0"), "1234");
    // The smallest 64-bit value has no positive counterpart in its type, so a plain negation
    // before writing the digits would overflow.
    EXPECT_EQ(FormatCoins(INT64_MIN, "0,0"), "-9,223,372,036,854,775,808");
}

TEST_F(Controls, TheirLabelsShowTheBetTheSpinAndTheWinCountingUp) {
    MachineRecipe recipe;
    recipe.labels = true;
    recipe.payTable = {PayLine({0, 0, 0}, 5, 0)};
    Start(recipe);
    SlotControls& controls = MachineTest::Controls();
    const auto text = [](const Ref<ui::Label>& label) { return label->Text; };
    EXPECT_EQ(text(controls.InfoText), "Click to SPIN to start!");
    EXPECT_EQ(text(controls.SpinText), "SPIN");
    EXPECT_EQ(text(controls.TotalBetSumText), "3");
    // Makes room for a bet of 4115, whose total over three lines is 12,345.
    controls.maxLineBet = 5000;
    controls.SetLineBet(4115);
    EXPECT_EQ(text(controls.TotalBetSumText), "12,345");
    controls.SetLineBet(1);
    controls.manualStop = true;
    // The middle row reads 1, 2, 3 and no other row holds three 0s, so this spin pays nothing.
    Plan({0, 1, 2});
    Click(controls.spinButton);
    Step();
    EXPECT_EQ(text(controls.SpinText), "STOP");
    Click(controls.spinButton);
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(text(controls.WinAmountText), "0");
    controls.manualStop = false;
    // Each reel shows 0, 1, 2 from the bottom up, so only the line on the bottom row wins, and it
    // pays 5.
    Plan({0, 0, 0});
    Click(controls.spinButton);
    Wait(1.2f);
    EXPECT_EQ(Wallet().WinCoins(), 5);
    EXPECT_EQ(text(controls.WinAmountText), "05");
    EXPECT_EQ(text(controls.SpinText), "SPIN");
}

class Buttons : public MachineTest {
protected:
    void Listen(SpinButtonBehavior& button) {
        for (auto [event, name] : {std::pair(&button.ClickEvent, "click"),
                                   {&button.LongPressClickEvent, "long click"},
                                   {&button.PointerDownEvent, "down"},
                                   {&button.LongPointerDownEvent, "long down"}}) {
            event->Add(Unowned{[this, name] { heard.emplace_back(name); }});
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Buttons, ASpinPressHeldPastTwoSecondsIsALongPress) {
    struct Case {
        float held;
        bool leaves;
        std::vector<std::string> expected;
    };
    // Held for 2.5 seconds, the press turns long before the release; held for 1 second, it stays a
    // click. Leaving the button after 0.5 seconds ends the count towards a long press, but the
    // release is still heard as a click.
    for (const auto& [held, leaves, expected] :
         {Case{2.5f, false, {"down", "long down", "long click"}}, Case{1, false, {"down", "click"}},
          Case{2.5f, true, {"down", "click"}}}) {
        SCOPED_TRACE(held);
        Restart();
        heard.clear();
        Start();
        SpinButtonBehavior& button = *MachineTest::Controls().spinButton;
        button.autoTextMesh = Spawn<TextRenderer>();
        button.SetSpinModeText(false);
        MachineTest::Controls().spinButton->SetInteractable(false);
        Listen(button);
        // A button that is not interactable reports neither the press nor the release.
        button.PointerDown();
        button.PointerUp();
        EXPECT_TRUE(heard.empty());
        button.SetInteractable(true);
        button.PointerDown();
        if (leaves) {
            Wait(0.5f);
            button.PointerExit();
        }
        Wait(held);
        EXPECT_EQ(button.Caption(), held > 2 && !leaves ? "AUTO" : "Hold for AutoSpin");
        button.PointerUp();
        EXPECT_EQ(heard, expected);
    }
}

} // namespace
} // namespace palq::slot
