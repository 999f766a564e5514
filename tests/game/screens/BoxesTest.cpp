#include "game/screens/boxes/MessageView.hpp"
#include "game/screens/boxes/RewardView.hpp"
#include "scenes/popups/MessageBoxes.hpp"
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

    view.Visibility->Find("other")->SetValue(true);
    EXPECT_FALSE(view.Root->IsActive());
    view.Visibility->Find("mine")->SetValue(true);
    view.MessageText->Find("mine")->SetValue("Hello");
    EXPECT_TRUE(view.Root->IsActive());
    EXPECT_EQ(view.MessageLabel->Text, "Hello");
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
    view.Visibility->SetValue(true);
    app.Step(2);
    std::vector<std::string> lines;
    for (const auto& line : box.GetAllInChildren<RewardViewItem>(IncludeInactive::Yes)) {
        lines.push_back(line->Name->Text);
    }
    EXPECT_THAT(lines, testing::ElementsAre("Extra Moves  x2", "Coins  x50"));
    EXPECT_FALSE(view.RewardButton->IsActive());
    view.EnableAd->SetValue(true);
    EXPECT_TRUE(view.RewardButton->IsActive());
    EXPECT_FALSE(view.ConfirmButton->IsActive());
}

TEST_F(BoxesTest, TheRewardBoxOverTheLobbyListsItsRewardAndItsOkTakesItAway) {
    StartAt(5);
    const auto& box = PerRun<RewardBoxAssets>();
    int confirmations = 0;
    box.Confirmed->RegisterListener({&Map(), [&confirmations] { ++confirmations; }});
    const RewardItem booster{.PowerItem = PowerItemType::None, .BoostItemImageName = "item-move-plus", .Count = 2};
    const RewardItem hammer{.PowerItemImageName = "item-hammer", .BoostItem = BoostItemType::None, .Count = 1};
    box.RewardItems->SetValue({std::make_shared<RewardItem>(booster), std::make_shared<RewardItem>(hammer)});
    box.RewardGold->SetValue({"item-coin", 40});
    box.TitleText->SetValue("A gift");
    box.Visibility->SetValue(true);
    app.Wait(1);

    const auto holds = [this](const char* list, std::string_view text) {
        const Json::Array listed = app.State()[list].AsArray();
        return std::ranges::find(listed, Json(text)) != listed.end();
    };
    const auto shows = [&holds](std::string_view text) { return holds("labels", text); };
    EXPECT_TRUE(shows("A gift"));
    EXPECT_TRUE(shows("Extra Moves  x2"));
    EXPECT_TRUE(shows("Hammer  x1"));
    EXPECT_TRUE(shows("Coin 40"));
    box.EnableAd->SetValue(true);
    app.Step(1);
    EXPECT_TRUE(holds("buttons", "RewardAd"));
    EXPECT_FALSE(holds("buttons", "RewardOk"));
    box.EnableAd->SetValue(false);
    app.Tap("RewardOk");
    app.Wait(0.5f);
    EXPECT_FALSE(box.Visibility->Value());
    EXPECT_FALSE(shows("Coin 40"));
    EXPECT_EQ(confirmations, 1);
}

} // namespace
} // namespace palq
