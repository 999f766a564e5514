/*
 * Adds the features round the machines: the timed gift and the achievements on the HUD, and the
 * daily reward, the daily spin and the deal in the lobby. A feature's controller sits on a child
 * of the scene, and its buttons and countdowns on the HUD or the lobby's column; references,
 * events and window templates join the two. AddHudFeatures and AddLobbyFeatures are the ways in,
 * and need the HUD or the column and the stage's windows to exist already. The daily spin's
 * buttons reach their controller through its Instance, looked up at the click.
 */
#include "scenes/slot/SlotFeatures.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "scenes/wheel/FortuneWheel.hpp"
#include "slot/features/Achievement.hpp"
#include "slot/features/AchievementsController.hpp"
#include "slot/features/AchievementsGUIController.hpp"
#include "slot/features/AchievementsLine.hpp"
#include "slot/features/DailyRewardController.hpp"
#include "slot/features/DailyRewardGUIController.hpp"
#include "slot/features/DailySpinController.hpp"
#include "slot/features/DaysRowAchievement.hpp"
#include "slot/features/DealSaleController.hpp"
#include "slot/features/DealSaleGUIController.hpp"
#include "slot/features/SlotPurchaseEvents.hpp"
#include "slot/features/TimeGiftController.hpp"
#include "slot/features/TimeGiftGUIController.hpp"
#include "slot/gui/SlotPopUps.hpp"
#include "toolkit/effects/GUIFlyer.hpp"
#include "toolkit/shop/Purchaser.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq {
namespace {

using namespace theme;

// Half the HUD's height down from its origin, which centres the buttons in a strip that hangs from
// there.
constexpr float kBarY = -kSlotHudHeight / 2;
constexpr float kHudButtonSize = 80;
// One amount for each day in a row, in order; its length also sets how many cells the reward's
// window has.
constexpr std::array kDailyCoins{100, 200, 300, 500, 750, 1000, 2000};
// One prize for each sector, in the order of the wheel's sectors.
constexpr std::array kWheelCoins{100, 250, 50, 500, 150, 1000, 75, 300};
constexpr int kWheelDepth = 150;
// Below the daily spin, whose countdown ends at -94 - 24 = -118; this button, 104 high, begins at
// -230 + 52 = -178.
constexpr Vec2 kDealAt{0, -230};
constexpr float kWheelScale = 0.78f;

/// A number that rises from the button and fades, for what was just collected.
Template FlyerTemplate() {
    return {"Flyer", [](SceneObject& root) {
                // A panel of its own, so that the number is drawn at the messages' depth wherever
                // the flyer is put.
                root.Add<ui::Panel>(kMessageDepth);
                auto& flyer = root.Add<toolkit::GUIFlyer>();
                flyer.distance = 90;
                flyer.flyTime = 1.2f;
                flyer.text = AddLabel(root, "", OnColor(Hue::Gold, 40), {}, {200, 50});
            }};
}

// The button and the countdown stand on nearly the same spot in one group, as one is meant to
// replace the other.
void AddTimeGift(SceneObject& scene, SceneObject& hud, float x) {
    auto& gift = scene.AddChild("TimeGift").Add<slot::TimeGiftController>();
    gift.countGlobalTime = true;
    gift.debug = false;

    SceneObject& group = AddGroup(hud, "Gift", {x, kBarY});
    auto& display = group.Add<slot::TimeGiftGUIController>();
    display.guiFlyerTemplate = FlyerTemplate();
    const RoundButton take = AddRoundButton(group, "TakeGift", Hue::Gold, "gift-box", {}, {}, kHudButtonSize);
    AddClickSound(take.button.Object());
    // Moved to the front of the children's order, so that the rays, wider than the button, lie
    // behind its picture. As a child of the button they are hidden with it.
    AddImage(take.button.Object(), "sun-rays", {}, Vec2(150)).Object().SetSiblingIndex(0);
    display.giftButton = take.button;

    SceneObject& countdown = AddWell(group, {10, 0}, {150, 52}).Object();
    AddIcon(countdown, "gift-box", {-70, 2}, 64);
    display.timerText = AddLabel(countdown, "", OnCream(30), {16, 0}, {100, 44});
    // The well holds the icon and the text, so that switching this one object hides all of the
    // countdown.
    display.timerGroup = countdown;
    // Hidden until the display knows whether a gift waits, since the gift pays whenever its button is tapped.
    take.button.Object().SetActive(false);
    countdown.SetActive(false);
}

/// A row of the achievements' popup.
Template AchievementLine(std::string icon, std::string title) {
    // The strings are moved into the function, which keeps them for each row it builds later.
    return {"Achievement", [icon = std::move(icon), title = std::move(title)](SceneObject& root) {
                // At 96 high, a row leaves 8 free in the 104 of the popup's grid.
                constexpr Vec2 kSize{600, 96};
                root.Add<ui::Widget>(kSize);
                auto& line = root.Add<slot::AchievementsLine>();
                AddWell(root, {}, kSize);
                // Across the row of 600: the icon covers -283 to -213, the texts -206 to 94, and
                // the Collect button 110 to 290.
                AddIcon(root, icon, {-kSize.x / 2 + 52, 0}, 70);
                AddLabel(root, title, OnCream(28, TextAlign::Left), {-56, 16}, {300, 36});
                line.countText = AddLabel(root, "", Caption(24), {-56, -20}, {300, 30});
                line.countText->Style.align = TextAlign::Left;
                line.countText->Color = kCaramel;

                // The reward and the Collect button share the place at x = 200. The line gets
                // both, so that it can swap them.
                SceneObject& reward = AddGroup(root, "Reward", {200, 0});
                AddIcon(reward, "item-coin", {-50, 0}, 52);
                line.rewardCountText = AddLabel(reward, "", OnCream(32), {30, 0}, {120, 44});
                line.rewardGroup = reward;
                const PillButton collect =
                    AddPillButton(root, "Collect", Hue::Green, "Collect", {200, 0}, {}, {180, 68});
                AddClickSound(collect.button.Object());
                line.getButton = collect.button;
            }};
}

template <class Kind>
void AddAchievement(SceneObject& parent, int target, int reward, std::string icon, std::string title) {
    // The title names the child before it is moved from in the last statement; keep that order, or
    // the child would lose its name.
    auto& achievement = parent.AddChild(title).Add<Kind>();
    achievement.targetCount = target;
    achievement.achReward = reward;
    achievement.dLog = false;
    achievement.achievementsLineTemplate = AchievementLine(std::move(icon), std::move(title));
}

slot::AchievementsController& AddAchievementsController(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Achievements");
    auto& controller = object.Add<slot::AchievementsController>();
    AddAchievement<slot::SpinsCountAchievement>(object, 100, 1000, "slot-clover", "Spin 100 times");
    AddAchievement<slot::WinCountAchievement>(object, 50, 1500, "item-star", "Win 50 spins");
    AddAchievement<slot::WinCoinsAmountAchievement>(object, 10000, 2500, "coins-2", "Win 10,000 coins");
    AddAchievement<slot::DaysRowAchievement>(object, 3, 2000, "daily-calendar", "Play 3 days in a row");
    // Gathers the achievements from the children, so it has to run after the last of them is
    // added: one added below this loop would be missing from the controller's list.
    for (const Ref<slot::Achievement>& achievement : object.GetAllInChildren<slot::Achievement>()) {
        controller.achievements.push_back(achievement);
    }
    return controller;
}

void AddAchievementsButton(SceneObject& hud, const SlotStage& stage, float x) {
    SceneObject& group = AddGroup(hud, "AchievementsButton", {x, kBarY});
    // Bound to the controller itself, so that the click refers to it and not to the stage
    // parameter, which is gone by then. The windows have to outlive the button; the template is
    // captured by value.
    toolkit::GuiController& windows = stage.windows;
    const Template popup = AchievementsWindowTemplate();
    const RoundButton open =
        AddRoundButton(group, "Awards", Hue::Purple, "glyph-trophy", {},
                       {&windows, [&windows, popup] { windows.ShowPopUp(popup); }}, kHudButtonSize);
    AddClickSound(open.button.Object());
    auto& flag = group.Add<slot::AchievementsGUIController>();
    // Over the upper right corner of the button, whose half size is 40.
    flag.actionFlagImage = AddImage(group, "badge", {28, 28}, Vec2(30));
}

/// Grows the wheel over a dimmed screen; its own, so that only the daily spin pays what it wins.
wheel::FortuneWheelInstantiator& AddDailyWheel(SceneObject& stageRoot) {
    auto& instantiator = AddGroup(stageRoot, "DailyWheel", {0, -24}).Add<wheel::FortuneWheelInstantiator>();
    instantiator.autoClose = true;
    instantiator.autoCloseTime = 2.5f;
    instantiator.fortuneWheelTemplate = {"Wheel", [](SceneObject& root) {
                                             FortuneWheelOptions options{
                                                 .depth = kWheelDepth, .spinCaption = "Spin", .coinsOnHit = true};
                                             // The copy does not check the room at its target, so
                                             // options.gold must hold at least as many amounts as
                                             // kWheelCoins has.
                                             std::ranges::copy(kWheelCoins, options.gold.begin());
                                             BuildFortuneWheel(root, options);
                                             // Scales the root once the wheel is built, so that
                                             // all its parts shrink together.
                                             root.SetLocalScale(kWheelScale);
                                         }};
    return instantiator;
}

/// Stands behind the daily wheel: a dimmer with a title, and a close button that takes the wheel away.
void BuildDailySpinScreen(SceneObject& root) {
    auto& window = root.Add<slot::ScreenPU>();
    window.playOpen = window.playClose = false;
    root.Add<ui::Widget>(Screen::Size());
    root.Add<ui::Panel>(kWindowDepth);
    auto& fader = root.Add<toolkit::GuiFader_v2>();
    fader.winOptions.instantiatePosition = toolkit::Position::Center;
    fader.backGround = AddDimmer(root);
    SceneObject& contents = AddGroup(root, "Contents");
    fader.guiPanel = contents.Add<ui::Widget>(Screen::Size());
    // At the same -24 as the daily wheel's group, so that the rays spread from the wheel's middle.
    AddImage(contents, "sun-rays", {0, -24}, Vec2(760)).Color.a = 0.25f;
    AddTag(contents, Hue::Pink, "Daily spin", {0, 320}, 320);
    // Goes through the controller and does not close just this window, since the controller holds
    // both the screen and the wheel.
    const Callback<> close = [] {
        if (slot::DailySpinController::Instance) {
            slot::DailySpinController::Instance->CloseSpinGame();
        }
    };
    // SlotBackKey looks for this name: when this is the frontmost window, Escape clicks the
    // button, and a renamed one would no longer be found.
    const RoundButton button = AddRoundButton(contents, "CloseWheel", Hue::Red, "glyph-close", {520, 290}, close, 88);
    AddClickSound(button.button.Object());
}

/// Shows the wheel's button while a free spin waits, and the countdown to the next otherwise.
class DailySpinButton : public Component {
public:
    // All three are set by AddDailySpin right after the component is added; OnFrame follows them
    // unchecked.
    Ref<ui::Button> button;
    Ref<ui::Image> plate;
    Ref<SceneObject> countdown;

private:
    // Polled each frame, so that the change shows as soon as the countdown ends or the spin is
    // used. The button stays in view in both states: without a spin it is faded to 0.6 and takes
    // no press.
    void OnFrame() override {
        const bool waiting = slot::DailySpinController::HaveDailySpin();
        button->SetInteractable(waiting);
        plate->Color.a = waiting ? 1 : 0.6f;
        countdown->SetActive(!waiting);
    }
};

void AddDailySpin(SceneObject& scene, SceneObject& column, const SlotStage& stage) {
    auto& spin = scene.AddChild("DailySpin").Add<slot::DailySpinController>();
    spin.fwInstantiator = AddDailyWheel(stage.root);
    spin.screenTemplate = {"DailySpinScreen", BuildDailySpinScreen};

    const Callback<> open = [] {
        if (slot::DailySpinController::Instance) {
            slot::DailySpinController::Instance->OpenSpinGame();
        }
    };
    const RoundButton button = AddRoundButton(column, "DailySpin", Hue::Blue, "lucky-wheel", {}, open, 104);
    AddClickSound(button.button.Object());
    button.AddCaption(Hue::Blue, "Spin");
    SceneObject& countdown = AddWell(column, {0, -94}, {150, 48}).Object();
    // The controller writes the time here, while DailySpinButton decides whether the well around
    // it is seen.
    spin.timerText = AddLabel(countdown, "", OnCream(26), {}, {130, 40});

    auto& shown = column.Add<DailySpinButton>();
    shown.button = button.button;
    shown.plate = button.plate;
    shown.countdown = countdown;
}

void AddDailyReward(SceneObject& scene) {
    auto& reward = scene.AddChild("DailyReward").Add<slot::DailyRewardController>();
    reward.startFromZeroDayReward = true;
    // Both the controller's rewards and the window's cells come from this one list, so that the
    // amount shown for a day is the amount set for it.
    std::vector<int> coins(kDailyCoins.begin(), kDailyCoins.end());
    for (const int amount : coins) {
        reward.rewards.push_back({.coins = amount});
    }
    // Finds the object added above by its name; the two strings have to stay the same.
    scene.Find("DailyReward")->Add<slot::DailyRewardGUIController>().dailyRewardPUTemplate =
        DailyRewardWindowTemplate(coins);
}

/// The deal gives its coins once in each of its windows: taking it ends the window.
void AddDealSale(SceneObject& scene, SceneObject& column, const SlotStage& stage) {
    auto& deal = scene.AddChild("Deal").Add<slot::DealSaleController>();
    // Two hours on offer, then four hours of pause.
    deal.workingTimeSpan = {.hours = 2};
    deal.pausedTimeSpan = {.hours = 4};

    auto& shop = scene.AddChild("Shop").Add<toolkit::Purchaser>();
    toolkit::ShopThingData& product = shop.consumable.emplace_back();
    product.name = "Sweet deal";
    // The same product id is used here, in the coin table below and by the window's button. All
    // three must agree, or a purchase would not reach this product or its coins.
    product.kProductID = kDealProduct;
    // Buying starts the pause at once, whatever is left of the two hours.
    product.PurchaseEvent.Add({&deal, &slot::DealSaleController::StartNewPausedTimer});
    scene.Find("Shop")->Add<slot::SlotPurchaseEvents>().coinProducts = {{kDealProduct, kDealCoins}};

    // On the column and not in the group it switches, so that hiding the button does not also
    // silence what has to bring it back.
    auto& relay = column.Add<slot::DealSaleGUIController>();
    SceneObject& group = AddGroup(column, "DealButton", kDealAt);
    toolkit::GuiController& windows = stage.windows;
    const Template popup = DealWindowTemplate();
    const RoundButton open = AddRoundButton(group, "Deal", Hue::Orange, "sale-tag", {},
                                            {&windows, [&windows, popup] { windows.ShowPopUp(popup); }}, 104);
    AddClickSound(open.button.Object());
    open.AddCaption(Hue::Orange, "Deal");
    ui::Label& countdown = AddLabel(AddWell(group, {0, -94}, {150, 48}).Object(), "", OnCream(26), {}, {130, 40});
    relay.TimeUpdateEvent.Add({&countdown, [&countdown](const std::string& text) { countdown.Text = text; }});
    // The whole group goes on and off, and with it the button, its caption and the countdown.
    relay.SaleEvent.Add({&group, [&group](bool on) { group.SetActive(on); }});
    // Hidden until a sale event turns it on.
    group.SetActive(false);
}

} // namespace

// The two places are x positions on the HUD, chosen by the caller; the height is the same for
// both.
void AddHudFeatures(SceneObject& scene, SceneObject& hud, const SlotStage& stage, HudPlaces places) {
    AddTimeGift(scene, hud, places.gift);
    AddAchievementsController(scene);
    AddAchievementsButton(hud, stage, places.achievements);
}

// The daily reward has no button in the column: it takes just the scene, while the other two also
// need the stage for their wheel or window.
void AddLobbyFeatures(SceneObject& scene, SceneObject& column, const SlotStage& stage) {
    AddDailyReward(scene);
    AddDailySpin(scene, column, stage);
    AddDealSale(scene, column, stage);
}

} // namespace palq
