/*
 * Checks pop-up windows and what is built on them: messages, their sounds, the shop and the
 * loading of scenes. A template function builds a window with a panel, three buttons and a slider,
 * and the controller shows it with the animations under test. Callbacks write words into a shared
 * list of notes, whose content and order the tests compare. Waits are chosen to fall inside or
 * just after an animation, so changing a duration means changing the waits that go with it.
 */
#include "support/HeardClips.hpp"
#include "support/PointerTest.hpp"
#include "toolkit/loading/SceneLoader.hpp"
#include "toolkit/shop/PurchaseEvents.hpp"
#include "toolkit/shop/Purchaser.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

constexpr Vec2 kPanelSize{400, 200};
// The buttons are 80 wide, so this one spans -140 to -60, the cancel button -40 to 40 and the no
// button 60 to 140: they fit on the panel and a tap hits just one.
constexpr Vec2 kYes{-100, 0};
constexpr Vec2 kNo{100, 0};

MATCHER_P(IsRect, expected, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return glm::distance(arg.min, expected.min) + glm::distance(arg.max, expected.max) < 0.1f;
}

WindowOpions Centered(WindowOpions options = {}) {
    options.instantiatePosition = Position::Center;
    return options;
}

Template Message(WindowOpions options = Centered()) {
    // The options are captured by value because the function runs later, when the window is made,
    // and the argument is gone by then.
    return {"Message", [options](SceneObject& root) {
                root.Add<ui::Widget>(Screen::Size());
                SceneObject& panel = root.AddChild("Panel");
                GuiFader_v2& fader = root.Add<GuiFader_v2>();
                fader.winOptions = options;
                fader.guiPanel = panel.Add<ui::Image>(Sprite(), kPanelSize);
                // An alpha other than 1 shows whether a fade returns to the panel's own value:
                // halfway it must be 0.4, not 0.5.
                fader.guiPanel->Color.a = 0.8f;

                // The controller comes before the buttons, since each of them is bound to one of
                // its methods.
                auto& window = root.Add<WarningMessController>();
                window.description = "Message";
                window.caption = panel.AddChild("Caption").Add<ui::Label>();
                window.message = panel.AddChild("Text").Add<ui::Label>();
                const auto addButton = [&](Vec2 at, void (WarningMessController::*click)()) -> ui::Button& {
                    SceneObject& object = panel.AddChild("Button", {at, 0});
                    object.Add<ui::Widget>(Vec2(80));
                    ui::Button& button = object.Add<ui::Button>();
                    button.Clicked.Add({&window, click});
                    return button;
                };
                window.yesButton = addButton(kYes, &WarningMessController::Yes_Click);
                window.noButton = addButton(kNo, &WarningMessController::No_Click);
                window.cancelButton = addButton({}, &WarningMessController::Cancel_Click);
                root.Add<SimpleSlider>();
            }};
}

class Windows : public PointerTest {
protected:
    Windows() { gui.MessageWindowTemplate = Message(); }

    Callback<> Noting(std::string what) {
        return Unowned{[this, what] { notes.push_back(what); }};
    }
    static ui::Widget& PanelOf(const GuiController::Window& window) {
        return *window->Object().Get<GuiFader_v2>()->guiPanel;
    }

    GuiController& gui = stage.AddChild("Windows").Add<GuiController>();
    std::vector<std::string> notes;
};

TEST_F(Windows, OpenAndCloseWithEachAnimationAndTakeNoInputMeanwhile) {
    const auto scaling = [](ScaleType type) { return Centered({ScaleAnim{type, 1}, ScaleAnim{type, 1}}); };
    const auto movingFrom = [](Position start) {
        // The window leaves for the place it came from, so the same halfway rectangle holds on the
        // way in and on the way out.
        WindowOpions options(MoveAnim{Position::Center, 1}, MoveAnim{Position::AsIs, 1});
        options.instantiatePosition = start;
        return options;
    };
    // The rectangles are those of a 720 by 1280 screen. LeftMiddleOut starts half the screen plus
    // half the panel from the centre, 360 + 200 = 560, so halfway the panel is at -280.
    // RightMiddleIn starts at 360 - 200 = 160 and is halfway at 80. A scaled panel has half its
    // size, with the named edge staying in place.
    const struct {
        WindowOpions options;
        Rect halfway;
        float alpha = 0.8f;
    } cases[] = {
        {Centered({FadeAnim{1}, FadeAnim{1}}), Rect::Around({}, kPanelSize), 0.4f},
        {movingFrom(Position::LeftMiddleOut), Rect::Around({-280, 0}, kPanelSize)},
        {movingFrom(Position::RightMiddleIn), Rect::Around({80, 0}, kPanelSize)},
        {movingFrom(Position::MiddleTopOut), Rect::Around({0, 370}, kPanelSize)},
        {movingFrom(Position::MiddleBottomIn), Rect::Around({0, -270}, kPanelSize)},
        {scaling(ScaleType::CenterXY), {{-100, -50}, {100, 50}}},
        {scaling(ScaleType::CenterX), {{-200, -50}, {200, 50}}},
        {scaling(ScaleType::CenterY), {{-100, -100}, {100, 100}}},
        {scaling(ScaleType::Top), {{-200, 0}, {200, 100}}},
        {scaling(ScaleType::Bottom), {{-200, -100}, {200, 0}}},
        {scaling(ScaleType::Left), {{-200, -100}, {0, 100}}},
        {scaling(ScaleType::Right), {{0, -100}, {200, 100}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        notes.clear();
        // The closing callback notes "listed" if the controller still counts the window, so it
        // must be taken off the list before the callback runs.
        const auto window = gui.ShowPopUp(Message(test.options), Unowned{[&] { notes.emplace_back("open"); }},
                                          Unowned{[&] { notes.emplace_back(gui.HasNoPopUp() ? "closed" : "listed"); }});
        ui::Button& yes = *window.As<WarningMessController>()->yesButton;
        // The button's own listener would close the window; it gives way to one that merely notes
        // the tap.
        yes.Clicked.Clear();
        yes.Clicked.Add(Noting("click"));
        // Looks at the window 0.5 seconds into its one-second animation, taps the button where it
        // stands at that moment, which must have no effect, and then waits until 1.1 seconds, past
        // the end.
        const auto passHalfway = [&] {
            Wait(0.5f);
            EXPECT_THAT(PanelOf(window).WorldBounds(), IsRect(test.halfway));
            EXPECT_NEAR(PanelOf(window).Color.a, test.alpha, 1e-3f);
            Tap(yes.Object().Position());
            Wait(0.6f);
        };

        passHalfway();
        EXPECT_THAT(PanelOf(window).WorldBounds(), IsRect(Rect::Around({}, kPanelSize)));
        EXPECT_TRUE(window->IsVisible());
        Tap(kYes);
        // Closing twice must neither restart the animation nor call back a second time.
        window->CloseWindow();
        window->CloseWindow();
        passHalfway();
        EXPECT_THAT(notes, ElementsAre("open", "click", "closed"));
        EXPECT_FALSE(window);
    }
}

TEST_F(Windows, OneThatIsClosedOnItsWayInNeverTakesInput) {
    const auto window =
        gui.CreateMessage(Message(Centered({FadeAnim{0.2f}, FadeAnim{1}})), "", "", Noting("yes"), {}, {});
    window->CloseWindow();
    // At 0.5 seconds the opening, 0.2 long, would be over while the closing, 1 long, still runs.
    // The end of the opening must not switch the input on.
    Wait(0.5f);
    Tap(kYes);
    Wait(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(gui.HasNoPopUp());
}

TEST_F(Windows, AreFoundByDescriptionAndPlacedWhereAsked) {
    WindowOpions options;
    options.instantiatePosition = Position::CustomPosition;
    // The empty template ahead of the wanted one must be passed over, and the search tells upper
    // from lower case.
    gui.popUpTemplates = {Template(), Message(options)};
    EXPECT_FALSE(gui.ShowPopUpByDescription("message"));

    const auto window = gui.ShowPopUp(gui.GetPopUpTemplateByDescription("Message"), stage, {30, 40, 50}, {}, {});
    // The window takes x and y from the place asked for, while z stays at 0.
    EXPECT_EQ(PanelOf(window).Object().Position(), Vec3(30, 40, 0));
    EXPECT_EQ(gui.GetPopUpWindowByDescription("Message"), window);
}

TEST_F(Windows, AMessageShowsTheAnswersThatHaveCallbacksAndCallsOneOnceClosed) {
    for (const auto& [point, answer] : {std::pair(kYes, "yes"), {kNo, "no"}, {Vec2(), "cancel"}}) {
        notes.clear();
        // The callbacks go in as yes, cancel, no, unlike the order of the buttons. The one chosen
        // is held back until the window has closed, hence the empty notes right after the tap.
        gui.ShowMessageWithYesNoCloseButton("", "", Noting("yes"), Noting("cancel"), Noting("no"));
        Wait(0.3f);
        Tap(point);
        EXPECT_TRUE(notes.empty());
        Wait(0.3f);
        EXPECT_THAT(notes, ElementsAre(answer));
    }
    const auto window = gui.ShowMessageWithYesNoButton("", "", Noting("yes"), Noting("no"));
    EXPECT_TRUE(window->noButton->Object().IsActive());
    EXPECT_FALSE(window->cancelButton->Object().IsActive());
}

TEST_F(Windows, ATimedMessageCallsBackAndThenClosesEvenIfItIsDestroyedFirst) {
    const auto window = gui.ShowMessage("", "", 2, Noting("shown"));
    // This window is gone at once, yet its callback is still due after its 2 seconds, so the
    // countdown must not depend on the window. Nothing is noted at 1.9 seconds; both are at 2.05,
    // in either order.
    gui.ShowMessage("", "", 2, Noting("destroyed"))->Object().Destroy();
    Wait(1.9f);
    EXPECT_TRUE(notes.empty());
    Wait(0.15f);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("shown", "destroyed"));
    EXPECT_TRUE(window->IsVisible());
    Wait(0.3f);
    EXPECT_TRUE(gui.HasNoPopUp());
}

TEST_F(Windows, PlayTheirOwnSoundsOrTheUsualOnes) {
    Spawn<SoundMaster>().openWindow = AudioClip("AFX_PropsPopupOpen");
    Step();
    HeardClips heard;
    const auto window = gui.ShowPopUp(Message());
    window->ShowWindow();
    // Set after the window was shown and still heard, so the clip is looked up on closing. The
    // repeated ShowWindow above must not add a second opening sound.
    window->closeClip = AudioClip("AFX_PropsReward");
    Wait(0.15f);
    EXPECT_TRUE(heard.Names().empty());
    window->CloseWindow();
    Wait(0.5f);
    EXPECT_THAT(heard.Names(), ElementsAre("AFX_PropsPopupOpen", "AFX_PropsReward"));
}

TEST_F(Windows, AShopCellBuysTheFirstProductWithItsIdAndSaysSo) {
    auto& purchaser = Spawn<Purchaser>();
    // Both products carry the same id and the cell is made for the subscription, but buying goes
    // by id, and the consumable is found first: "Sack" is granted.
    purchaser.subscriptions = {{.name = "Club", .kProductID = "coins"}};
    purchaser.consumable = {{.name = "Sack", .kProductID = "coins"}};
    purchaser.consumable[0].PurchaseEvent.Add(Noting("granted"));
    Spawn<PurchaseEvents>();
    const Template cell("Cell", [](SceneObject& root) {
        root.Add<ui::Widget>(Vec2(80));
        root.Add<ShopThingHelper>().thingBuyButton = root.Add<ui::Button>();
    });
    ShopThingHelper::Create(cell, stage, purchaser.subscriptions[0]);
    Step();

    Tap({});
    purchaser.BuyProductID("gems");
    EXPECT_THAT(notes, ElementsAre("granted"));
    for (const auto& window : gui.GetAllPopUps()) {
        const auto message = window.As<WarningMessController>();
        notes.push_back(message->Caption() + "|" + message->Message());
    }
    EXPECT_THAT(notes, ElementsAre("granted", "Succesfull!!!|Sack purchased successfull.",
                                   "Sorry.|Unknown product - purchase failed."));

    // A product without an id must not be found by asking for an empty one.
    purchaser.nonConsumable = {{.name = "Draft"}};
    EXPECT_EQ(purchaser.GetProductById(""), nullptr);
}

class Loading : public Windows {
protected:
    Loading() {
        Scenes::Register("Lobby", [](SceneObject&) {});
        Scenes::Register("Machine", [](SceneObject&) {});
        // The loader has to outlive the scene that it replaces, or it could not report that it is
        // done.
        Scenes::MakePersistent(loader.Object());
    }

    void Load() {
        loader.LoadScene(1, Unowned{[this](float value) { progress.push_back(value); }}, Noting("done"));
    }

    SceneLoader& loader = Spawn<SceneLoader>();
    std::vector<float> progress;
};

TEST_F(Loading, FillsItsBarInEvenStepsAndChangesTheSceneASecondLater) {
    // It is brought in twice, which must not leave it at the size of its first frame.
    loader.LoadGroupTemplate = Message(Centered({ScaleAnim(), ScaleAnim()}));
    Load();
    const auto window = gui.GetAllPopUps().at(0);
    Wait(0.15f);
    EXPECT_TRUE(progress.empty());

    Wait(1.35f);
    // Twenty-five reports make steps of 1 / 25 = 0.04, so the second is 0.08. The count is
    // asserted because the next line reads by index.
    ASSERT_EQ(progress.size(), 25U);
    EXPECT_FLOAT_EQ(progress[1], 0.08f);
    EXPECT_NEAR(window->Object().Get<SimpleSlider>()->FillAmount(), 1, 1e-4f);
    EXPECT_EQ(PanelOf(window).Object().LocalScale(), Vec3(1));
    EXPECT_TRUE(notes.empty());

    Wait(0.3f);
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Machine");
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Loading, SlowsDownAndWaitsWhileTheWorkIsBehind) {
    float work = 0.2f;
    loader.WorkDone = [&work] { return work; };
    Load();
    Wait(0.45f);
    EXPECT_LT(progress.size(), 25U);
    // With the work stuck at 0.2 the bar still creeps to its end, but the scene must not change
    // until the work reports 1.
    Wait(5);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(notes.empty());
    work = 1;
    Wait(1.3f);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Loading, FindsASceneByNameAndRefusesAnUnknownOne) {
    loader.LoadGroupTemplate = Message();
    loader.LoadScene("Cellar");
    EXPECT_EQ(TakeErrors("not known"), 1);
    // An unknown name is refused before the loading window is brought in.
    EXPECT_TRUE(gui.HasNoPopUp());
    loader.LoadScene("Machine");
    Wait(2);
    EXPECT_EQ(SceneLoader::GetCurrentSceneBuildIndex(), 1);
}

} // namespace
} // namespace palq::toolkit
