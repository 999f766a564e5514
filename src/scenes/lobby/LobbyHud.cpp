/*
 * Builds the lobby's HUD around the map: a top bar with counters and status icons, a column of
 * round buttons on either side, and a foot with the play button. AddLobbyHud makes the columns,
 * passes them to the builders and returns the top bar's anchor. The builders store in
 * LobbyFrameView the widgets it updates later, and bind presses to the view, the menu or shared
 * events. Small helpers make the looping clips, some of which run only while an animator parameter
 * is set. The finished HUD is left switched off.
 */
#include "scenes/lobby/LobbyHud.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/layout/AdsAnchorController.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/lobby/MenuViewModel.hpp"
#include "game/screens/lobby/dailyrewardgoldani.hpp"
#include "game/screens/text/ButtonAnimator.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/map/MapScenery.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

// Ids for TextLocalization, which supplies the words, so the buttons are built with empty texts.
constexpr int kTextPlay = 930002;
constexpr int kTextFree = 930003;
constexpr int kTextWheel = 930004;
constexpr int kTextShop = 930005;
constexpr int kTextTournament = 930006;
constexpr int kTextAwards = 930007;
constexpr int kTextOffers = 930008;
constexpr int kTextNoAds = 930009;
constexpr int kTextShare = 930010;
constexpr int kTextFreeCoins = 930011;

/// The middle of the top bar's cream, and its coin.
constexpr float kBarY = -42;
// Has to follow the gold counter in AddTopBar, whose left end is -208 - 208 / 2 = -312. The coins
// of the burst fly to this point.
constexpr Vec2 kCoinAt{-312, kBarY};
constexpr float kSideButtonSize = 96;

/// A place in one of the two columns of buttons, from the top.
Vec2 Slot(int index) {
    // Slot 0 is the column's origin and slot 3 lies at -372. A step of 124 under buttons of 96
    // leaves 28 for the caption and the gap.
    return {0, -124.0f * static_cast<float>(index)};
}

// The flag is read at the press, not when the button is built. A press while it is off is dropped
// and not made up for later. GameModel::Instance has to exist by then.
Callback<> RaisingOnTouch(const Ref<GameEvent>& event) {
    return {event, [event] {
                if (GameModel::Instance->m_isTouch) {
                    event->Raise();
                }
            }};
}

Clip Wiggle(SceneObject& object) {
    // The keys end at 0.5 s but the clip lasts 2.2 s, so the object rests for 1.7 s between
    // wiggles.
    return Clip().Turn(object, {{0, 0}, {0.1f, 12}, {0.25f, -12}, {0.4f, 8}, {0.5f, 0}}).Lasting(2.2f).Looping();
}

Clip Breathe(SceneObject& object) {
    return Clip().Scale(object, {{0, 1}, {0.9f, 1.1f, Ease::InOutSine}, {1.8f, 1, Ease::InOutSine}}).Looping();
}

Clip Spin(SceneObject& object, float secondsPerTurn) {
    // A full turn ends in the pose it started from, and the linear ease keeps the speed even, so
    // the loop shows no seam.
    return Clip().Turn(object, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}).Looping();
}

// Toggles between a state without a clip and the looping one. The animator sits on the button even
// when the clip moves its icon, so the parameter has to be set on the button's animator. Callers
// may name another parameter than kLively, as the gold button does.
void AnimateWhileLively(SceneObject& button, Clip clip, const char* parameter = LobbyFrameView::kLively) {
    button.Add<Animator>()
        .AddState("Still")
        .AddState("Lively", std::move(clip))
        .AddTransition({.from = "Still", .to = "Lively", .when = parameter})
        .AddTransition({.from = "Lively", .to = "Still", .unless = parameter});
}

/// Rays that turn behind a button with something to give.
SceneObject& AddRays(const RoundButton& button) {
    constexpr float kSecondsPerTurn = 12;
    SceneObject& rays = AddIcon(button.button.Object(), "sun-rays", {}, 190).Object();
    // The first sibling is drawn at the back. AddShade uses the same index, so with the shade
    // added earlier, as in this scene, the rays end up behind it and show where they reach past
    // its edge.
    rays.SetSiblingIndex(0);
    rays.Add<Animator>().AddState("Turn", Spin(rays, kSecondsPerTurn));
    rays.SetActive(false);
    return rays;
}

/// Lifts a button off the busy picture behind it.
void AddShade(const RoundButton& button) {
    constexpr float kAlpha = 0.3f;
    // The disc is 110 wide under a button of 96, so it shows 7 on either side. The offset of -3
    // makes that 4 above and 10 below.
    ui::Image& shade = AddIcon(button.button.Object(), "white-disc", {0, -3}, kSideButtonSize + 14);
    shade.Color = kDusk.WithAlpha(kAlpha);
    shade.Object().SetSiblingIndex(0);
}

// The look of one button; the caption is a text id. The strings are plain pointers that are not
// owned, so they should be literals or outlive the call.
struct SideButton {
    const char* name;
    Hue hue;
    const char* icon;
    int caption;
};

RoundButton AddSideButton(SceneObject& column, const SideButton& look, Vec2 at, Callback<> onClick) {
    const RoundButton button =
        AddRoundButton(column, look.name, look.hue, look.icon, at, std::move(onClick), kSideButtonSize);
    AddShade(button);
    // Made empty, then filled by the localization component added below. With wrapping off, a long
    // word stays on one line.
    ui::Label& caption = button.AddCaption(look.hue, "");
    caption.Size.x = 116;
    caption.Style.wrap = false;
    caption.Object().Add<TextLocalization>(look.caption);
    return button;
}

SceneObject& AddStatusIcon(SceneObject& row, std::string_view glyph, float x) {
    ui::Image& icon = AddIcon(row, glyph, {x, kBarY}, 30);
    icon.Color = kCaramel;
    SceneObject& block = AddImage(icon.Object(), "white-square", {}, {34, 9}).Object();
    block.Get<ui::Image>()->Color = kCream;
    AddImage(block, "white-square", {}, {34, 4}).Color = OutlineOf(Hue::Orange);
    // The name comes from LobbyFrameView, which gives the view a way to find the stroke under the
    // icon, so it must stay this constant.
    block.SetName(LobbyFrameView::kBlock);
    block.SetLocalEulerAngles({0, 0, 45});
    return icon.Object();
}

/// Coins that pop up in the middle of the screen and fly to the counter.
void AddCoinBurst(SceneObject& bar, LobbyFrameView& view) {
    // Measured from the top bar, since the layer is its child: 560 below the screen's top edge.
    // That parent also makes kCoinAt valid as the end of the flight.
    constexpr Vec3 kMiddle{0, -560, 0};
    SceneObject& layer = AddPanel(bar, "CoinBurst", PanelDepth::kOverPopups).Object();

    auto& splash = layer.AddChild("Splash", kMiddle).Add<ParticleSystem>();
    splash.Sprite = Sprite("item-coin");
    splash.SortingOrder = PanelDepth::kOverPopups;
    // A single burst of 22 coins at time 0.
    splash.Bursts = {{0, 22}};
    splash.Spread = 110;
    splash.StartLifetime = {0.8f, 1.1f};
    splash.StartSpeed = {450, 900};
    splash.StartSize = {40, 64};
    splash.Spin = {-240, 240};
    splash.Gravity = 1900;
    splash.SizeOverLife = {{0, 1}, {0.75f, 1}, {1, 0}};
    splash.Object().SetActive(false);
    view.SplashCoinEffect = splash;

    view.dailyrewardgold = AddImage(layer, "coins-2", kMiddle);
    SceneObject& coins = view.dailyrewardgold->Object();
    auto& ending = coins.Add<dailyrewardgoldani>();
    // Set before the clip is built, because the clip's end calls back into this component, which
    // in turn refers to the view.
    ending.m_worldmap = view;
    // The pile pops up to 1.3 by 0.3 s and holds until 0.65. It then flies to the counter by 1.05
    // while shrinking to 0.3. Scale and position share the last two times, so they have to be
    // changed together.
    coins.Add<Animator>().AddState(
        "Burst", Clip()
                     .Scale(coins, {{0, 0}, {0.3f, 1.3f, Ease::OutBack}, {0.65f, 1.3f}, {1.05f, 0.3f, Ease::InQuad}})
                     .Position(coins, {{0, kMiddle}, {0.65f, kMiddle}, {1.05f, Vec3(kCoinAt, 0), Ease::InQuad}})
                     .AtEnd({&ending, &dailyrewardgoldani::rewardgoldaniend}));
    coins.SetActive(false);
}

ui::Anchor& AddTopBar(LobbyFrameView& view, MenuViewModel& menu) {
    ui::Anchor& anchor = AddAnchor(view.Object(), "TopBar", ui::Side::Top);
    SceneObject& bar = anchor.Object();
    // Fills the banner's place until the banner comes.
    AddImage(bar, "white-square", {0, 98}, {740, 200}).Color = kCream;
    AddImage(bar, "bar-top", {0, -55}, {720, 110}).Solid = true;

    view.MyGold = AddCounter(bar, "item-coin", "", {-208, kBarY}, 208).label;
    const RoundButton plus = AddRoundButton(bar, "GoldPlus", Hue::Green, "glyph-plus", {-98, kBarY},
                                            {&view, &LobbyFrameView::goldplusclick}, 62);
    // Gives up room for the plus button, which is 62 wide around -98 and so covers the counter
    // from -129 to its end at -104.
    view.MyGold->Size.x -= 24;
    view.goldplus = plus.button.Object();
    // Uses the parameter of ButtonAnimator, added just below, in place of kLively. The clip scales
    // the icon alone, so the button's face keeps its size.
    AnimateWhileLively(*view.goldplus, Breathe(plus.icon.Object()), ButtonAnimator::kIdle);
    view.goldplus->Add<ButtonAnimator>().default_ani = true;
    view.MyStar = AddCounter(bar, "item-star", "", {62, kBarY}, 136).label;

    // The well spans 140 to 264 and holds three places, 38 apart.
    AddWell(bar, {202, kBarY}, {124, 44});
    view.NetworkStatus = AddStatusIcon(bar, "glyph-globe", 164);
    view.FirebaseLoginStatus = AddStatusIcon(bar, "glyph-cloud-up", 202);
    view.GooglePlayGamesLoginStatus = AddStatusIcon(bar, "glyph-account", 240);
    // Stands in the same place as the icon above it, so no more than one of the two should be
    // shown at a time.
    view.GameCenterLoginStatus = AddStatusIcon(bar, "glyph-account", 240);
    AddRoundButton(bar, "Options", Hue::Blue, "glyph-gear", {308, kBarY}, {&menu, &MenuViewModel::moveToOption}, 78);
    AddCoinBurst(bar, view);
    return anchor;
}

// The offset counts from the given corner, so a column on the right needs a negative x. The
// AdsAnchorController is handed the anchor that it works on.
SceneObject& AddColumn(SceneObject& hud, std::string name, ui::Side corner, float x) {
    ui::Anchor& anchor = AddAnchor(hud, std::move(name), corner, {x, -152});
    anchor.Object().Add<AdsAnchorController>().Anchor = anchor;
    return anchor.Object();
}

// Built from AddRoundButton directly, because this button has a gauge with a count in place of a
// caption. Slot 2 follows the two buttons that AddRewards places.
void AddStarBox(SceneObject& column, LobbyFrameView& view) {
    const RoundButton box = AddRoundButton(column, "StarBox", Hue::Purple, "star-box", Slot(2),
                                           RaisingOnTouch(PerRun<LobbyAssets>().OpenStarBox), kSideButtonSize);
    AddShade(box);
    view.StartBox = box.button.Object();
    view.StarGauge = AddGauge(*box.button.Face, Hue::Gold, {0, -46}, 108).Fill;
    // Takes off the component alone: the fill image stays, and the view keeps a reference to it.
    // The bar is reached through the fill's parents, since the fill is what was stored.
    view.StarGauge->Object().GetInParents<ui::ProgressBar>()->Remove();
    view.StarGauge->Fill = ui::FillMethod::Horizontal;
    view.StarCountLabel = AddLabel(*box.button.Face, "", OnColor(Hue::Gold, 22), {0, -45}, {100, 32});
    view.AbleToStarBoxCompleteEffect = AddRays(box);
    // The animator belongs to the button, but the clip scales only the icon, so the rays, shade
    // and gauge keep their size.
    view.AbleToStarBoxAnimation = view.StartBox->Add<Animator>().AddState("Ready", Breathe(box.icon.Object()));
    view.StartBox->SetActive(false);
}

void AddRewards(SceneObject& column, LobbyFrameView& view) {
    constexpr float kSecondsPerTurn = 9;
    const RoundButton free = AddSideButton(column, {"FreeCoins", Hue::Blue, "gift-box", kTextFree}, Slot(0),
                                           {&view, &LobbyFrameView::RaiseFreeReward});
    view.FreeRewardButton = free.button.Object();
    // The icon wiggles only while the parameter is set on this button's animator; the rays added
    // next are switched separately.
    AnimateWhileLively(*view.FreeRewardButton, Wiggle(free.icon.Object()));
    view.freecoineffect = AddRays(free);
    view.freecointime = AddLabel(*free.button.Face, "", OnColor(Hue::Blue, 28), {0, 2}, {104, 40});

    const RoundButton wheel = AddSideButton(column, {"LuckyWheel", Hue::Pink, "lucky-wheel", kTextWheel}, Slot(1),
                                            {&view, &LobbyFrameView::RaiseLuckWheelReward});
    view.LuckyWheelRewardButton = wheel.button.Object();
    AnimateWhileLively(*view.LuckyWheelRewardButton, Spin(wheel.icon.Object(), kSecondsPerTurn));
    AddStarBox(column, view);
}

void AddMenu(SceneObject& column, LobbyFrameView& view, MenuViewModel& menu) {
    const RoundButton shop = AddSideButton(column, {"Shop", Hue::Green, "shop-stall", kTextShop}, Slot(0),
                                           {&menu, &MenuViewModel::moveToShop});
    // The percent sign is the tag's child, so both appear and vanish with this one reference.
    view.supersaleicon = AddIcon(*shop.button.Face, "sale-tag", {-38, 30}, 52);
    AddLabel(view.supersaleicon->Object(), "%", OnColor(Hue::Red, 26));
    AddSideButton(column, {"Tournament", Hue::Purple, "tournament-cup", kTextTournament}, Slot(1),
                  {&view, &LobbyFrameView::RaiseTournament});

    // Read once, while the HUD is built, so menu.OSSettings must be set before that. On other
    // platforms slot 2 stays empty, and the offers still start at slot 3.
    const TargetPlatform platform = menu.OSSettings->Value().RuntimePlatform;
    if (platform == TargetPlatform::Android || platform == TargetPlatform::Ios) {
        AddSideButton(column, {"Awards", Hue::Orange, "glyph-medal", kTextAwards}, Slot(2),
                      {&menu, &MenuViewModel::moveToGameCenter});
    }
}

void AddOffers(SceneObject& column, LobbyFrameView& view) {
    const RoundButton noAds = AddSideButton(column, {"NoAds", Hue::Blue, "ad-free", kTextNoAds}, Slot(3),
                                            {&view, &LobbyFrameView::RaiseAdFree});
    view.AdsFree = noAds.button.Object();
    view.AdsFree->Add<ui::Panel>();
    // Unlike the reward buttons, the two offers loop without a parameter, so their icons move
    // whenever they are shown.
    noAds.icon.Object().Add<Animator>().AddState("Breathe", Breathe(noAds.icon.Object()));

    const RoundButton packages = AddSideButton(column, {"Packages", Hue::Red, "package-2", kTextOffers}, Slot(4),
                                               {&view, &LobbyFrameView::PackageiconClick});
    packages.icon.Object().Add<Animator>().AddState("Wiggle", Wiggle(packages.icon.Object()));
    // Pairs names with buttons, so the names act as keys and have to agree with those that the
    // view is asked for.
    view.SideBanners = {{"AdsFree", view.AdsFree}, {LobbyBanner::kPackages, packages.button.Object()}};
}

void AddFoot(LobbyFrameView& view, MenuViewModel& menu) {
    const auto& map = PerRun<MapAssets>();
    SceneObject& foot = AddAnchor(view.Object(), "Foot", ui::Side::Bottom).Object();

    const PillButton play =
        AddPillButton(foot, "QuickStart", Hue::Green, "", {196, 76}, RaisingOnTouch(map.PlayCurrentStage), {300, 120});
    // Replaces the style of the empty label and lifts it by 23, which makes room for the level's
    // number at -18 on the same face.
    play.label.Style = OnColor(Hue::Green, 46);
    play.label.Size.y = 58;
    play.label.Object().SetLocalPosition({0, 23, 0});
    play.label.Object().Add<TextLocalization>(kTextPlay);
    view.QuickStart = play.button.Object();
    view.QuickStartLevelText = AddLabel(*play.button.Face, "", OnColor(Hue::Green, 26), {0, -18}, {220, 34});

    view.MyPosition =
        AddRoundButton(foot, "MyPosition", Hue::Pink, "glyph-pin", {300, 196}, RaisingOnTouch(map.ShowCurrentStage), 88)
            .button.Object();
    // Shares x with the share button, which stands 130 higher.
    AddSideButton(foot, {"FreeCoinList", Hue::Gold, "coins-3", kTextFreeCoins}, {-298, 224},
                  {&view, &LobbyFrameView::freecoinlistclick});
    view.Share_icon = AddSideButton(foot, {"Share", Hue::Blue, "glyph-share", kTextShare}, {-298, 354},
                                    {&menu, &MenuViewModel::moveToShare})
                          .button.Object();

    // It wipes the store, so a player must never be offered it.
    if (PerRun<SettingsAssets>().Development->ActiveOption()) {
        // The episode is read at the press, so the button follows the player around the map. With
        // 20 rows and a value of 2 the argument would be 2 * 20 + 1 = 41. The view is captured by
        // reference and must outlive the button.
        const auto clearEpisode = [&view, episode = map.CurrentEpisode] {
            view.cheatClearStages(episode->Value() * MapPlan::kRows + 1);
        };
        AddRoundButton(foot, "CheatClearEpisode", Hue::Stone, "glyph-skip", {200, 196}, {&view, clearEpisode}, 88);
    }
}

} // namespace

// The columns are made first, because the builders that follow dereference view.LeftUI and
// view.RightUI. The returned anchor belongs to the top bar, which is inactive by then like its
// siblings.
ui::Anchor& AddLobbyHud(LobbyFrameView& view, MenuViewModel& menu) {
    constexpr float kColumnInset = 62;
    view.LeftUI = AddColumn(view.Object(), "Left", ui::Side::TopLeft, kColumnInset);
    view.RightUI = AddColumn(view.Object(), "Right", ui::Side::TopRight, -kColumnInset);
    AddRewards(*view.LeftUI, view);
    AddMenu(*view.RightUI, view, menu);
    AddOffers(*view.RightUI, view);
    AddFoot(view, menu);
    ui::Anchor& bar = AddTopBar(view, menu);

    // Their texts cannot be read before the tables are loaded.
    for (const Ref<SceneObject>& child : view.Object().Children()) {
        // Has to come after the building, since a child added later would stay visible. Only
        // direct children are switched, so parts hidden deeper down, such as the star box, remain
        // hidden when the column is shown again.
        child->SetActive(false);
    }
    return bar;
}

} // namespace palq
