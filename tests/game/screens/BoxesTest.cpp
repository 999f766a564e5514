/*
 * Builds the message box and the reward box by hand, without their scenes, and drives them through
 * the variables they listen to. NewBox hands out an inactive object; a test adds the view, fills
 * in its variables and widgets, and activates the object last, because the view needs them when it
 * is created. After that the tests change variable values and look at the widgets.
 */
#include "engine/text/Text.hpp"
#include "game/screens/boxes/MessageView.hpp"
#include "game/screens/boxes/RewardView.hpp"
#include "scenes/theme/Theme.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using namespace theme;

class BoxesTest : public LobbyTest {
protected:
    /// Inactive, so that a view on it can be filled before it is created.
    SceneObject& NewBox() {
        app.WaitUntilLoaded();
        SceneObject& box = SceneObject::Create("Box");
        box.SetActive(false);
        return box;
    }

    static ui::Label& Label(SceneObject& parent) { return AddLabel(parent, "", OnCream()); }
};

TEST_F(BoxesTest, AMessageBoxFollowsOnlyItsOwnKey) {
    SceneObject& box = NewBox();
    auto& view = box.Add<MessageView>();
    view.Id = "mine";
    view.Visibility = Asset::Create<BoolKeyValueVariable>("Visibility");
    view.MessageText = Asset::Create<StringKeyValueVariable>("Message");
    view.CountText = Asset::Create<StringKeyValueVariable>("Count");
    view.Root = box.AddChild("Root");
    view.MessageLabel = Label(*view.Root);
    view.CountLabel = Label(*view.Root);
    box.SetActive(true);

    // The variables hold one value per key, and a change under another key must leave this box
    // closed.
    view.Visibility->Find("other")->SetValue(true);
    EXPECT_FALSE(view.Root->IsActive());
    view.Visibility->Find("mine")->SetValue(true);
    view.MessageText->Find("mine")->SetValue("Hello");
    EXPECT_TRUE(view.Root->IsActive());
    EXPECT_EQ(view.MessageLabel->Text, "Hello");
    // The count label stays off until its key has a text, so a message without a count shows no
    // empty label.
    EXPECT_FALSE(view.CountLabel->IsEnabled());
    view.CountText->Find("mine")->SetValue("3");
    EXPECT_TRUE(view.CountLabel->IsEnabled());
}

TEST_F(BoxesTest, ARewardIsListedAnewEachTimeItIsShown) {
    SceneObject& box = NewBox();
    auto& view = box.Add<RewardView>();
    view.Visibility = MakeVariable<BoolVariable>("Visibility");
    view.EnableAd = MakeVariable<BoolVariable>("EnableAd");
    view.Rewarded = MakeVariable<BoolVariable>("Rewarded");
    // One variable and one label serve for both title and message, since nothing here checks
    // either text.
    view.TitleText = view.MessageText = MakeVariable<StringVariable>("Text");
    const RewardItem boosters{.PowerItem = PowerItemType::None, .BoostItemImageName = "item-move-plus", .Count = 2};
    view.RewardItems = MakeVariable<RewardItemsVariable>("Items", {std::make_shared<RewardItem>(boosters)});
    view.RewardGold = MakeVariable<RewardGoldVariable>("Gold", {"item-coin", 50});
    view.Root = box.AddChild("Root");
    view.TitleLabel = view.MessageLabel = Label(*view.Root);
    view.ButtonGrid = AddGrid(*view.Root, "Buttons", {}, {100, 100});
    view.ConfirmButton = view.ButtonGrid->Object().AddChild("Confirm");
    view.RewardButton = view.ButtonGrid->Object().AddChild("Reward");
    view.ItemsGrid = AddGrid(*view.Root, "Items", {}, {100, 100});
    view.SplashCoinEffect = view.Root->AddChild("Splash").Add<ParticleSystem>();
    view.ItemTemplate = Template("Line", [](SceneObject& line) {
        auto& item = line.Add<RewardViewItem>();
        item.Image = AddImage(line, "item-coin");
        item.Name = Label(line);
    });
    box.SetActive(true);

    view.Visibility->SetValue(true);
    // Shows the reward a second time. The list must be built anew and not added to: two lines, the
    // items before the gold, where leftovers would make four. Inactive lines are counted too, so
    // hidden leftovers would be noticed.
    view.Visibility->SetValue(true);
    app.Step(2);
    std::vector<std::string> lines;
    for (const auto& line : box.GetAllInChildren<RewardViewItem>(IncludeInactive::Yes)) {
        lines.push_back(WithoutDirectionMarks(line->Name->Text));
    }
    EXPECT_THAT(lines, testing::ElementsAre("Extra Moves  x2", "Coins  x50"));
    EXPECT_FALSE(view.RewardButton->IsActive());
    // An available ad swaps the buttons: the reward button replaces the plain confirmation.
    view.EnableAd->SetValue(true);
    EXPECT_TRUE(view.RewardButton->IsActive());
    EXPECT_FALSE(view.ConfirmButton->IsActive());
}

} // namespace
} // namespace palq
