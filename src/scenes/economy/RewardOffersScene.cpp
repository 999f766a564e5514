/*
 * Builds two offers: a toast that invites the player to the lucky wheel, and a box with a gift
 * whose reward can be claimed or followed by an ad. Settings are read first, then a view model is
 * made for each offer, and the views are given the variables and events of those models.
 * Confirming the toast leads to the wheel by way of the level's result or straight from the world
 * map. The gift box's buttons and the back key raise shared events that its model holds as
 * commands.
 */
#include "scenes/economy/RewardOffersScene.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/economy/AlarmToastView.hpp"
#include "game/economy/AlarmViewModel.hpp"
#include "game/economy/InstantAdRewardViewModel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/screens/boxes/RewardView.hpp"
#include "game/screens/match/GameResultPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/devtools/DevTools.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextOk = 10;
constexpr int kTextWatch = 201007;
constexpr int kTextWatchToClaim = 201008;
constexpr int kTextGiftPaid = 201009;
constexpr int kTextSpin = 960002;

// Timing and conditions for the wheel's toast. The zeros and false stay in force for a field that
// reading the settings does not fill.
struct AlarmSettings {
    float DisplayDelayTime = 0;
    float AutoHideTime = 0;
    std::int64_t AlarmRefreshTime = 0;
    int AlarmLuckyWheelRequireLevel = 0;
    bool TestMode = false;

    // A new member must be added to this list as well, or it takes no part in the JSON.
    PALQ_JSON_FIELDS(DisplayDelayTime, AutoHideTime, AlarmRefreshTime, AlarmLuckyWheelRequireLevel, TestMode)
};

struct InstantAdRewardSettings {
    float DisplayDelayTime = 0;
    bool TestMode = false;

    PALQ_JSON_FIELDS(DisplayDelayTime, TestMode)
};

// The two members match the two offers, and BuildRewardOffers passes each builder its own half.
struct RewardOfferSettings {
    AlarmSettings Alarm;
    InstantAdRewardSettings InstantAdReward;

    PALQ_JSON_FIELDS(Alarm, InstantAdReward)
};

// Two pairs of events meet here. AlarmDisplayCommand and AlarmHideCommand are shared assets that
// the model takes as commands, while DisplayEvent and HideEvent are made here and later handed to
// the toast. The model must be complete before AddToast copies these members.
AlarmViewModel& AddAlarm(SceneObject& models, const GameScene& scene, MatchModel& match,
                         const AlarmSettings& settings) {
    const auto& assets = PerRun<RewardOfferAssets>();
    auto& alarm = models.AddChild("WheelAlarm").Add<AlarmViewModel>();
    alarm.TestMode = settings.TestMode;
    alarm.DisplayEvent = Asset::Create<StringEvent>("WheelAlarm.Display");
    alarm.HideEvent = Asset::Create<GameEvent>("WheelAlarm.Hide");
    // Confirm and Close are variables that hold an event, and start without one. The toast is
    // given these two, not the wheel's own pair further down, so the event behind its buttons can
    // be changed while the game runs.
    alarm.Confirm = MakeVariable<GameEventVariable>("WheelAlarm.Confirm");
    alarm.Close = MakeVariable<GameEventVariable>("WheelAlarm.Close");
    alarm.Message = MakeVariable<StringVariable>("WheelAlarm.Message");
    alarm.Date = MakeVariable<StringVariable>("WheelAlarm.Date");
    alarm.Image = MakeVariable<StringVariable>("WheelAlarm.Image");
    alarm.DisplayCommand = assets.AlarmDisplayCommand;
    alarm.HideCommand = assets.AlarmHideCommand;
    alarm.DisplayDelayTime = MakeVariable<FloatVariable>("WheelAlarm.DisplayDelay", settings.DisplayDelayTime);
    alarm.AutoHideTime = MakeVariable<FloatVariable>("WheelAlarm.AutoHide", settings.AutoHideTime);
    alarm.AlarmRefreshTime = MakeVariable<LongVariable>("WheelAlarm.RefreshTime", settings.AlarmRefreshTime);
    alarm.GameSettings = PerRun<SettingsAssets>().Game;
    alarm.GameModel = scene.game;
    alarm.GameStateModel = PerRun<ShellAssets>().States;
    alarm.MatchModel = match;
    alarm.AlarmLuckyWheelRequireLevel =
        MakeVariable<IntegerVariable>("WheelAlarm.RequireLevel", settings.AlarmLuckyWheelRequireLevel);
    // Names the event for confirming the wheel's offer, which RouteToLuckyWheel listens to.
    alarm.AlarmLuckyWheelConfirm = MakeVariable<GameEventVariable>("WheelAlarm.ConfirmEvent", assets.GoToLuckyWheel);
    // Closing uses the hide command itself, which RouteToLuckyWheel also hears and answers by
    // restoring the result's usual way out.
    alarm.AlarmLuckyWheelClose = MakeVariable<GameEventVariable>("WheelAlarm.CloseEvent", assets.AlarmHideCommand);
    return alarm;
}

/// A card that drops in at the top of the screen, over the level's result.
void AddToast(const GameScene& scene, const AlarmViewModel& alarm) {
    // The height at which the card rests, and the end point of its drop.
    constexpr float kToastY = 560;
    constexpr Vec2 kToastSize{684, 144};
    SceneObject& screen = scene.AddScreen("WheelAlarm", PanelDepth::kOverPopups);
    auto& view = screen.Add<AlarmToastView>();
    view.DisplayEvent = alarm.DisplayEvent;
    view.HideEvent = alarm.HideEvent;
    view.Date = alarm.Date;
    view.Image = alarm.Image;
    view.Confirm = alarm.Confirm;
    view.Close = alarm.Close;

    SceneObject& toast = AddGroup(screen, "Toast", {0, kToastY});
    // Root is the card alone, so the view on the screen object can stay active while the card is
    // hidden.
    view.Root = toast;
    AddCard(toast, {}, kToastSize);
    view.ImageSprite = AddIcon(toast, "T_UI_LuckyWheel_Circle_S", {-270, 0}, 104);
    Pulse(view.ImageSprite->Object());
    view.MessageLabel = AddLabel(toast, "", OnCream(28, TextAlign::Left), {-42, 20}, {300, 64});
    TextStyle dateStyle = Caption();
    dateStyle.align = TextAlign::Left;
    view.DateLabel = AddLabel(toast, "", dateStyle, {-42, -32}, {300, 28});
    const PillButton spin = AddPillButton(toast, "AlarmSpin", Hue::Green, "", {188, 0},
                                          {&view, &AlarmToastView::OnConfirmButton}, kSmallPillSize);
    Localized(spin.label, kTextSpin);
    AddRoundButton(toast, "AlarmClose", Hue::Red, "glyph-close", {302, 0}, {&view, &AlarmToastView::OnCloseButton}, 52);

    // Each showing starts one and a half card heights above the resting place, at 560 + 216 = 776,
    // and falls to 560 in 0.35 seconds. Without the reset a second showing would begin where the
    // first one ended.
    view.OnShown.Add({&toast, [&toast] {
                          constexpr float kDropSeconds = 0.35f;
                          toast.SetLocalPosition({0, kToastY + kToastSize.y * 1.5f, 0});
                          Tween::LocalMoveY(toast, kToastY, kDropSeconds).Ease(Ease::OutBack);
                      }});
}

/// From a cleared level's result the level is left as by its own button, and from the map the wheel opens at once.
void RouteToLuckyWheel(const GameScene& scene) {
    const auto& flow = PerRun<FlowAssets>();
    // The result popup must have been built before this, as it is fetched and dereferenced at
    // once.
    GameResultPopup& result = *scene.Popup(PopupSlot::kResult).Get<GameResultPopup>();
    // An active result takes precedence over the state. OnExit has to be replaced before PlayExit,
    // so that the exit already carries the new destination. With no result showing and a state
    // other than World, nothing happens. The captured flow is itself a reference to the run's
    // assets, so it does not end with this function.
    const auto go = [&result, &flow] {
        const auto& states = *PerRun<ShellAssets>().States;
        if (result.Object().IsActive()) {
            result.OnExit = flow.LeaveForLuckyWheel;
            result.PlayExit();
        } else if (states.State->Value() == ToString(GameStates::World)) {
            PerRun<ShellAssets>().EnterLuckyWheel->Raise();
        }
    };
    When(scene.wiring, PerRun<RewardOfferAssets>().GoToLuckyWheel, {&result, go});
    // The result keeps the way out that was given to it for this once only.
    When(scene.wiring, PerRun<RewardOfferAssets>().AlarmHideCommand,
         {&result, [&result, &flow] { result.OnExit = flow.LeaveResult; }});
}

// Makes the model behind the gift box. RewardWatchAd, RewardConfirm and RewardVisibility come from
// the shared assets because the box's buttons and the back key use them too; title, message, items
// and gold are made here and reach the box through the returned model.
InstantAdRewardViewModel& AddInstantAdReward(SceneObject& models, const GameScene& scene, MatchModel& match,
                                             const InstantAdRewardSettings& settings) {
    const auto& assets = PerRun<RewardOfferAssets>();
    auto& reward = models.AddChild("InstantAdReward").Add<InstantAdRewardViewModel>();
    reward.TestMode = settings.TestMode;
    reward.Rewarded = MakeVariable<BoolVariable>("InstantAdReward.Rewarded");
    reward.Visibility = assets.RewardVisibility;
    reward.RewardItems = MakeVariable<RewardItemsVariable>("InstantAdReward.Items");
    reward.RewardGold = MakeVariable<RewardGoldVariable>("InstantAdReward.Gold");
    reward.Title = MakeVariable<StringVariable>("InstantAdReward.Title");
    reward.Message = MakeVariable<StringVariable>("InstantAdReward.Message");
    reward.Location = MakeVariable<StringVariable>("InstantAdReward.Location");
    reward.EnableAd = MakeVariable<BoolVariable>("InstantAdReward.EnableAd");
    reward.UpdateConditionCommand = assets.RewardUpdateCondition;
    reward.DisplayCommand = Asset::Create<StringEvent>("InstantAdReward.DisplayCommand");
    reward.HideCommand = Asset::Create<GameEvent>("InstantAdReward.HideCommand");
    reward.RewardAdCommand = assets.RewardWatchAd;
    reward.ConfirmCommand = assets.RewardConfirm;
    reward.DisplayDelayTime = MakeVariable<FloatVariable>("InstantAdReward.DisplayDelay", settings.DisplayDelayTime);
    reward.GameSettings = PerRun<SettingsAssets>().Game;
    reward.BoostItemRequireLevel = PerRun<FlowAssets>().BoostItemRequireLevel;
    reward.GameModel = scene.game;
    reward.GameStateModel = PerRun<ShellAssets>().States;
    reward.MatchModel = match;
    return reward;
}

void AddRewardLines(RewardView& view, SceneObject& body) {
    constexpr Vec2 kLine{420, 92};
    // Two lines of 92 and a margin of 20 make a well 204 high.
    SceneObject& well = AddWell(body, {0, 96}, {476, 2 * kLine.y + 20}).Object();
    view.ItemsGrid = AddGrid(well, "Items", {}, kLine, 1);
    view.ItemTemplate = Template("RewardLine", [](SceneObject& line) {
        auto& item = line.Add<RewardViewItem>();
        item.Image = AddIcon(line, "item002", {-156, 0}, 84);
        item.Name = AddLabel(line, "", OnCream(36, TextAlign::Left), {56, 0}, {300, 60});
    });
    view.SplashCoinEffect = AddCoinFountain(body, {0, 96}, 20);
    // The sound is tied to the fountain's own object, so showing the effect is enough to play it.
    PlayWhenShown(view.SplashCoinEffect->Object(), "AFX_PropsGetCoin");
}

// The buttons raise shared events directly and do not call the view. The view still gets both
// button objects and their grid, so that it can switch and arrange them.
void AddRewardAnswers(RewardView& view, SceneObject& body) {
    constexpr Vec2 kAnswerSize{260, 96};
    const auto& assets = PerRun<RewardOfferAssets>();
    view.ButtonGrid = AddGrid(body, "Answers", {0, -196}, kAnswerSize + 12.0f);
    const PillButton watch = AddPillButton(view.ButtonGrid->Object(), "WatchAd", Hue::Blue, "", {},
                                           Raising(assets.RewardWatchAd), kAnswerSize);
    watch.AddLeadingIcon("glyph-video");
    Localized(watch.label, kTextWatch);
    Pulse(watch.button.Object(), 1.05f);
    view.RewardButton = watch.button.Object();
    const PillButton ok = AddPillButton(view.ButtonGrid->Object(), "TakeReward", Hue::Green, "", {},
                                        Raising(assets.RewardConfirm), kAnswerSize);
    Localized(ok.label, kTextOk);
    view.ConfirmButton = ok.button.Object();
}

/// Says what the ad button is for, and then that the gift is paid, in the room that a failed ad's message takes.
void AddRewardHints(SceneObject& body, const InstantAdRewardViewModel& reward) {
    // Uses the same place and size as the box's MessageLabel, which is why at most one of the
    // three texts may be seen at a time.
    const auto addHint = [&body](int text) -> SceneObject& {
        return Localized(AddLabel(body, "", OnCream(26), {0, -64}, {480, 76}), text).Object();
    };
    SceneObject& watch = addHint(kTextWatchToClaim);
    SceneObject& paid = addHint(kTextGiftPaid);
    // A message hides both hints. Without one, EnableAd chooses: true shows what the ad button is
    // for, false shows that the gift is paid.
    const auto update = [&watch, &paid, message = reward.Message, enableAd = reward.EnableAd] {
        const bool free = message->Value().empty();
        watch.SetActive(free && enableAd->Value());
        paid.SetActive(free && !enableAd->Value());
    };
    // Either variable can change the outcome, so both run the same update, which reads the two
    // afresh and does not depend on which changed first.
    reward.Message->PropertyChanged.Add({&watch, update});
    reward.EnableAd->PropertyChanged.Add({&watch, update});
    // PropertyChanged reports later changes, so the first state has to be set by hand; until then
    // both labels are active and overlap.
    update();
}

void AddRewardBox(const GameScene& scene, const InstantAdRewardViewModel& reward) {
    const auto& assets = PerRun<RewardOfferAssets>();
    SceneObject& screen = scene.AddScreen("InstantAdReward", PanelDepth::kOverPopups);
    auto& view = screen.Add<RewardView>();
    view.Visibility = reward.Visibility;
    view.TitleText = reward.Title;
    view.MessageText = reward.Message;
    view.RewardItems = reward.RewardItems;
    view.RewardGold = reward.RewardGold;
    view.EnableAd = reward.EnableAd;
    view.Rewarded = reward.Rewarded;

    view.Root = AddGroup(screen, "Root");
    view.Root->SetActive(false);
    // The frame's close button confirms, just like the OK button and the back key, so closing the
    // box is never a way of refusing the gift.
    const PopupFrame frame = AddPoppingPopup(*view.Root, {kPopupWidth, 640}, Raising(assets.RewardConfirm));
    view.TitleLabel = frame.title;
    AddRays(frame.body, {0, 96}, 420);
    AddRewardLines(view, frame.body);
    view.MessageLabel = AddLabel(frame.body, "", OnCream(26), {0, -64}, {480, 76});
    // Takes the model and not the view, since the hints follow Message and EnableAd on their own.
    AddRewardHints(frame.body, reward);
    AddRewardAnswers(view, frame.body);

    scene.backKey.AddBox([shown = reward.Visibility] { return shown->Value(); },
                         [confirm = assets.RewardConfirm] { confirm->Raise(); });
}

} // namespace

// Keeps an order that the parts rely on: settings before models, and models before the views that
// copy their Refs. Both models hang under one RewardOffers object and share the given match.
void BuildRewardOffers(const GameScene& scene, MatchModel& match) {
    RewardOfferSettings settings;
    Resources::ReadSettings("RewardOffers", settings);
    SceneObject& models = scene.root.AddChild("RewardOffers");
    AlarmViewModel& alarm = AddAlarm(models, scene, match, settings.Alarm);
    InstantAdRewardViewModel& reward = AddInstantAdReward(models, scene, match, settings.InstantAdReward);
    AddToast(scene, alarm);
    RouteToLuckyWheel(scene);
    AddRewardBox(scene, reward);

    // Sets both flags over whatever the settings said. It does not toggle: raising TestReward
    // again changes nothing more.
    const auto testBoth = [&alarm, &reward] {
        alarm.TestMode = true;
        reward.TestMode = true;
    };
    When(scene.wiring, PerRun<DevToolAssets>().TestReward, {&alarm, testBoth});
}

} // namespace palq
