/*
 * Builds the star box and the daily reward. The star box has a screen of its own over the popups
 * and is driven by the variables and events of a view-model, some of which it shares with the
 * lobby. Its view must hold those variables before the open box is built, because that step
 * listens to the list of prizes. The daily reward fills a popup slot instead, and its component
 * handles most of the clicks directly.
 */
#include "scenes/popups/RewardPopups.hpp"

#include "game/economy/StarBoxViewModel.hpp"
#include "game/screens/popups/DailyRewardPopup.hpp"
#include "game/screens/popups/StarBoxPopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextOk = 10;
constexpr int kTextStarBox = 940007;
constexpr int kTextStarBoxHint = 940008;

constexpr Vec2 kAnswerSize{220, 96};

// The star counts and the opening event are the lobby's own, so both sides see the same values and
// the lobby can open the box. The rest is created here. Designated initialisers must keep the
// order in which the struct declares its members.
StarBoxViewModelProperties MakeStarBoxProperties() {
    const auto& lobby = PerRun<LobbyAssets>();
    return {.VisibilityMenu = MakeVariable<BoolVariable>("StarBox.VisibilityMenu"),
            .VisibilityPopup = MakeVariable<BoolVariable>("StarBox.VisibilityPopup"),
            .AbleToComplete = MakeVariable<BoolVariable>("StarBox.AbleToComplete"),
            .StarCount = lobby.StarBoxStars,
            .RequireStarCount = lobby.StarBoxRequiredStars,
            .RewardGold = MakeVariable<IntegerVariable>("StarBox.RewardGold"),
            .RewardItemNames = MakeVariable<StringsVariable>("StarBox.RewardItemNames"),
            .RewardItemCounts = MakeVariable<StringsVariable>("StarBox.RewardItemCounts"),
            .VisibleAd = MakeVariable<BoolVariable>("StarBox.VisibleAd"),
            .Update = Asset::Create<GameEvent>("StarBox.Update"),
            .ReserveOpenPopup = Asset::Create<GameEvent>("StarBox.ReserveOpen"),
            .ClosePopup = Asset::Create<GameEvent>("StarBox.Close"),
            .OpenPopup = lobby.OpenStarBox,
            .Complete = Asset::Create<GameEvent>("StarBox.Complete"),
            .OpenAdReward = Asset::Create<GameEvent>("StarBox.OpenAdReward")};
}

struct StarBoxAssets {
    Ref<StarBoxViewModel> Model = MakeVariable<StarBoxViewModel>("StarBox", MakeStarBoxProperties());
};

// Shared by the star box, which gives a position, and the daily reward, whose grid places the
// button.
PillButton AddAdButton(SceneObject& parent, Vec2 at, Callback<> onClick) {
    const PillButton button = AddPillButton(parent, "Double", Hue::Orange, "x2", at, std::move(onClick), kAnswerSize);
    button.AddLeadingIcon("glyph-video");
    return button;
}

void AddClosedBox(StarBoxPopup& view, SceneObject& body) {
    constexpr float kRim = 5;
    view.CloseObject = AddGroup(body, "Closed");
    Bob(AddIcon(*view.CloseObject, "star-box", {0, 120}, 220).Object());
    Localized(AddLabel(*view.CloseObject, "", OnCream(30), {0, -132}, {450, 100}), kTextStarBoxHint);

    // The gauge takes its length from the view, so track and fill stay in step with it. With a
    // maximum of 300 the track is 310 wide, a rim of 5 at either end, and the fill starts at -150.
    const auto width = static_cast<float>(view.MaxWidthStarGauge);
    SceneObject& track = AddImage(*view.CloseObject, "gauge-track", {14, -40}, {width + 2 * kRim, 32}).Object();
    view.StarGauge = AddImage(track, "gauge-fill-gold", {-width / 2, 0}, {width, 22});
    // With the pivot at the left edge, a change of width moves only the right end. With a centred
    // pivot the fill would shrink from both sides.
    view.StarGauge->Pivot = {0, 0.5f};
    AddIcon(track, "item-star", {-width / 2 - 14, 2}, 72);
    view.StarCountLabel = AddLabel(track, "", OnColor(Hue::Gold, 28), {}, {200, 40});
}

void AddOpenBox(StarBoxPopup& view, SceneObject& body) {
    constexpr int kItemKinds = 6;
    view.OpenObject = AddGroup(body, "Open");
    AddRays(*view.OpenObject, {0, 110}, 340);
    AddIcon(*view.OpenObject, "star-box-open", {0, 120}, 220);

    constexpr float kPitch = 76;
    constexpr Vec2 kWellMargins{24, 48};
    ui::Image& well = AddWell(*view.OpenObject, {0, -96}, Vec2(kPitch * kItemKinds, kPitch) + kWellMargins);
    ui::Grid& items = AddGrid(well.Object(), "Items", {}, Vec2(kPitch));
    // Creates all the places in advance. Icons and count labels are added in pairs, so the same
    // index in both lists belongs to the same prize. Each label is a child of its icon and is
    // hidden along with it.
    for (int i = 0; i < kItemKinds; ++i) {
        ui::Image& icon = AddIcon(items.Object(), "item-hammer", {}, 88);
        view.RewardItemSprites.emplace_back(icon);
        view.RewardItemCountLabels.emplace_back(AddLabel(icon.Object(), "", OnColor(Hue::Pink, 28), {14, -36}));
    }
    // The view leaves the places beyond its list as they were. The well hugs the prizes, however few.
    const auto showDrawnItems = [&view, &items, &well] {
        // The list may be longer than the row, so it is cut at 6. The braces make a temporary,
        // since std::min takes its arguments by reference and would otherwise need the constant to
        // be captured.
        const int drawn = std::min(static_cast<int>(std::ssize(*view.RewardItemNames->Value())), int{kItemKinds});
        for (int i = 0; i < kItemKinds; ++i) {
            view.RewardItemSprites.at(i)->Object().SetActive(i < drawn);
        }
        // At least two places wide, so that a single prize does not leave a sliver: 1 prize gives
        // 2 * 76 + 24 = 176, 3 give 252, and 6 give the full 480.
        well.Size.x = kPitch * static_cast<float>(std::max(drawn, 2)) + kWellMargins.x;
        // Comes after the icons are switched on or off, so that the grid arranges the ones that
        // are now shown.
        items.Reposition();
    };
    // Runs after AddOpenBox has returned. The captured references stand for the widgets themselves
    // and not for local variables, so they hold as long as the widgets do.
    view.RewardItemNames->PropertyChanged.Add({&view, showDrawnItems});
}

void BuildStarBox(const GameScene& scene) {
    constexpr float kButtonsY = -236;
    const StarBoxViewModelProperties& box = PerRun<StarBoxAssets>().Model->Value();
    const Callback<> close = Raising(box.ClosePopup);
    SceneObject& screen = scene.AddScreen("StarBoxScreen", PanelDepth::kOverPopups);
    auto& view = screen.Add<StarBoxPopup>();
    view.Visibility = box.VisibilityPopup;
    view.Star = box.StarCount;
    view.RequireStar = box.RequireStarCount;
    view.AbleToComplete = box.AbleToComplete;
    view.RewardItemNames = box.RewardItemNames;
    view.RewardItemCounts = box.RewardItemCounts;
    view.VisibleAd = box.VisibleAd;

    view.Root = AddGroup(screen, "Root");
    // Only the root is hidden. The view sits on the screen above it and stays active, so it can
    // still bring the root up.
    view.Root->SetActive(false);
    const PopupFrame frame = AddPoppingPopup(*view.Root, {kPopupWidth, 700}, close);
    Localized(frame.title, kTextStarBox);
    AddClosedBox(view, frame.body);
    AddOpenBox(view, frame.body);

    const auto addOk = [&](SceneObject& group, float x) {
        Localized(AddPillButton(group, "Ok", Hue::Green, "", {x, 0}, close, kAnswerSize).label, kTextOk);
    };
    // The two groups lie on the same spot and are alternatives: one has the ad button beside Ok,
    // the other a centred Ok alone. Centres at -116 and 116 leave 12 between buttons 220 wide.
    view.RewardButtons = AddGroup(frame.body, "WithAd", {0, kButtonsY});
    AddAdButton(*view.RewardButtons, {-116, 0}, Raising(box.OpenAdReward));
    addOk(*view.RewardButtons, 116);
    view.ReceiveButtons = AddGroup(frame.body, "WithoutAd", {0, kButtonsY});
    addOk(*view.ReceiveButtons, 0);

    // Brings the box up to date whenever the lobby starts.
    When(scene.wiring, PerRun<LobbyAssets>().Start, Raising(box.Update));
    // Copies the reference to the variable into the closure, which reads its current value on each
    // query. Back raises the same event as Ok and the frame's close button.
    scene.backKey.AddBox([shown = box.VisibilityPopup] { return shown->Value(); }, close);
}

void BuildDailyReward(SceneObject& popup) {
    constexpr Vec2 kPrizeAt{0, 80};
    auto& daily = popup.Add<DailyRewardPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 620}, {&daily, &DailyRewardPopup::BackButtonClick});
    daily.title = frame.title;
    AddRays(frame.body, kPrizeAt, 320);
    // The coins and the item picture share one spot, as two alternatives for the prize.
    daily.DailyRewardCoinSpr = AddIcon(frame.body, "coins-3", kPrizeAt, 200);
    daily.DailyRewardSpr = AddImage(frame.body, "CashItem1", kPrizeAt);
    // The picture is given no size above, so it is enlarged by scaling its object.
    daily.DailyRewardSpr->Object().SetLocalScale(1.6f);
    daily.DailyRewardLabel = AddLabel(frame.body, "", OnColor(Hue::Gold, 56), {0, -76}, {440, 80});
    daily.RewardCover = AddIcon(frame.body, "check-mark", kPrizeAt + Vec2(90, -60), 72);
    daily.SplashCoinEffect = AddCoinFountain(frame.body, kPrizeAt, 20);

    daily.RewardGrid = AddGrid(frame.body, "Answers", {0, -196}, kAnswerSize + 12.0f);
    SceneObject& answers = daily.RewardGrid->Object();
    const PillButton ad = AddAdButton(answers, {}, {&daily, &DailyRewardPopup::OnClickAddReward});
    daily.AdsRewardButton = ad.button.Object();
    daily.AdsRewardText = ad.label;
    const PillButton claim =
        AddPillButton(answers, "Claim", Hue::Green, "", {}, Raising(PerRun<DailyRewardAssets>().Claim), kAnswerSize);
    // A press on this button has two effects: the Claim event given above, and the same handler
    // that the frame uses for closing.
    claim.button.Clicked.Add({&daily, &DailyRewardPopup::BackButtonClick});
    daily.button = claim.label;
    AnimateAsParent(popup, frame.body);
}

} // namespace

// The star box adds its own screen, while the daily reward is built into a popup that the scene
// supplies.
void BuildRewardPopups(const GameScene& scene) {
    BuildStarBox(scene);
    BuildDailyReward(scene.Popup(PopupSlot::kDailyReward));
}

} // namespace palq
