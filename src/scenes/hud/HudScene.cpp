/*
 * Puts the match HUD together: the view model, its view, the parts at the top and bottom, the
 * backgrounds, the banner's size and the back key. BuildHud makes the view model first, because
 * the later steps store widgets in it or read what earlier steps stored there. View and view model
 * share the Visible variable of HudAssets, and the view gets the banner's size through variables
 * that FitToBanner writes. Much of the work happens when a stage starts, in handlers that are only
 * registered here.
 */
#include "scenes/hud/HudScene.hpp"

#include "engine/render/Screen.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/MatchBackground.hpp"
#include "game/match/hud/MatchFrameView.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/layout/AdsHeightController.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/hud/HudParts.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

// Creates the view and gives it the shared HUD variables. Nothing is drawn here; BuildHud hangs
// the widgets under the view's object.
MatchFrameView& AddView(const GameScene& scene) {
    const auto& assets = PerRun<HudAssets>();
    auto& view = scene.AddScreen("MatchHud", PanelDepth::kHud).Add<MatchFrameView>();
    view.Visibility = assets.Visible;
    view.BannerWidth = assets.BannerWidth;
    view.BannerHeight = assets.BannerHeight;
    view.TextScore = assets.TextScore;
    view.TextPosition = assets.TextPosition;
    view.TextColor = assets.TextColor;
    view.GameSettings = PerRun<SettingsAssets>().Game;
    view.ScoreTextTemplate = ScoreTextTemplate();
    return view;
}

MatchFrameViewModel& AddViewModel(const GameScene& scene, const MatchParts& parts) {
    const auto& assets = PerRun<HudAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    // On the widgets' stage, because the dust of a relic plays under it.
    auto& hud = scene.AddScreen("MatchHudModel", PanelDepth::kHud).Add<MatchFrameViewModel>();
    hud.SpriteSettings = assets.GoalSprites;
    hud.Visibility = assets.Visible;
    // The match's own Show and Hide events start and end the HUD, so no separate call is needed.
    hud.StartCommand = PerRun<MatchAssets>().Show;
    hud.EndCommand = PerRun<MatchAssets>().Hide;
    hud.MenuCommand = assets.Menu;
    hud.ResizeCommand = assets.Resize;
    hud.DisableUnlockItemEffectCommand = assets.HideUnlockEffects;
    hud.GameSettings = settings.Game;
    hud.Development = settings.Development;
    hud.ApplicationSettings = settings.Application;
    // The link goes both ways: the HUD learns of the match's view, and the match is given the HUD.
    hud.ThreeMatch_Obj = parts.view;
    parts.match.MatchFrameViewModel = hud;
    return hud;
}

/// While an item or a fox waits for its cell, all that is behind the board goes dark.
void AddSpotlight(SceneObject& block, Ref<Camera> boardCamera) {
    constexpr float kCoverSize = 1000;
    constexpr int kBehindTheBoard = -100;
    // The block hangs on the bottom anchor, so half the screen's height brings the shade to the
    // middle.
    SceneObject& object = AddGroup(block, "Spotlight", {0, Screen::Size().y / 2});
    // Drawn by the board's camera and not with the widgets. Only there can the sorting layer of
    // -100 put it behind the board. As a child of the block it comes and goes with it.
    object.Add<Stage>(std::move(boardCamera));
    auto& shade = object.Add<ui::Image>(Sprite("white-square"), Vec2(kCoverSize));
    shade.Color = kDusk.WithAlpha(0.55f);
    shade.SortingLayer = kBehindTheBoard;
}

/// Tells a level's designer how much help the match gives. Players are not told.
void AddDangerLamps(const GameScene& scene, SceneObject& top, MatchFrameViewModel& hud) {
    constexpr Vec2 kFirstLamp{270, -28};
    constexpr Vec2 kStep{28, 0};
    const auto& match = PerRun<MatchAssets>();
    Vec2 at = kFirstLamp;
    // Lamps stand at 270, 298 and 326, and DangerLevelObject keeps them in this order, from
    // moderate to extreme.
    for (const Ref<GameEvent>& help : {match.OnDangerModerate, match.OnDangerHigh, match.OnDangerExtreme}) {
        const Ref lamp = AddImage(top, "page-dot-on", at).Object();
        hud.DangerLevelObject.push_back(lamp);
        When(scene.wiring, help,
             {lamp, [lamp] { lamp->SetActive(PerRun<SettingsAssets>().Development->ActivePreviewOption()); }});
        at += kStep;
    }
}

/// A level has the background of its episode; tournaments go through all of them in turn.
void AddBackgrounds(const GameScene& scene, SceneObject& background) {
    constexpr int kLevelsInEpisode = 34;
    const std::vector pictures{Sprite("background-1"), Sprite("background-2"), Sprite("background-3")};
    // The one link between the two: the model writes the index and the view reads it.
    const auto index = MakeVariable<IntegerVariable>("Background.Index");

    auto& view = background.Add<MatchBackgroundView>();
    view.SpriteIndex = index;
    view.Sprites = pictures;

    auto& model = scene.root.AddChild("MatchBackground").Add<MatchBackgroundViewModel>();
    model.SpriteIndex = index;
    // Taken from the list itself, so a further picture joins the cycle without any other change.
    model.SpriteCount = MakeVariable<IntegerVariable>("Background.Count", static_cast<int>(pictures.size()));
    model.SpriteChangeMatchCount = MakeVariable<IntegerVariable>("Background.Matches", 1);
    model.ChangeBackgroundCommand = Asset::Create<GameEvent>("Background.Change");

    // Runs at every stage start. The pictures and the index are copied in, as the locals are long
    // gone by then.
    const auto choose = [&model, index, pictures] {
        if (PerRun<ShellAssets>().State->Value() == ToString(GameStates::TournamentMatch)) {
            // The index is read again after this branch, so the command has to have moved it by
            // the time Raise returns.
            model.ChangeBackgroundCommand->Raise();
        } else {
            // Levels 1 to 34 are episode 0 and level 35 is episode 1. With three pictures, level
            // 103 gives 102 / 34 = 3 and starts over at picture 0. A level number below 1 counts
            // as the first.
            const int episode = std::max(MatchModel::Instance->SelectLevel - 1, 0) / kLevelsInEpisode;
            index->SetValue(episode % model.SpriteCount->Value());
        }
        Screen::SetBackdrop({.picture = pictures.at(index->Value())});
    };
    When(scene.wiring, PerRun<MatchAssets>().OnStartStage, {&model, choose});
}

// Called when a banner has loaded and when a stage starts, since either can come first. Without a
// visible HUD or level data it does nothing, and the later of the two events does the work.
void FitToBanner() {
    const auto& assets = PerRun<HudAssets>();
    if (assets.Visible->Value() && MatchModel::Instance->LevelData) {
        const Vec2 size = AdSystem::Instance->GetAdSize(AdSystem::AdType::Banner);
        assets.BannerWidth->SetValue(size.x);
        assets.BannerHeight->SetValue(size.y);
        // Raised after both sizes are set, so that whoever listens reads the new ones.
        assets.Resize->Raise();
    }
}

// Makes the back key act as a press of the pause button in the four match states.
void WireEscape(BackKey& backKey, MatchFrameViewModel& hud) {
    const Callback<> pause(&hud, [&hud] {
        // The key obeys the button's own lock, so it can't open the menu while pausing is barred.
        // A cleared match is the exception, where the press goes through even if the button is
        // off.
        if (hud.OptionButton->IsInteractable() || hud.MatchModel->MatchState == MatchState::GameClear) {
            hud.OnButtonClick(hud.OptionButton->Object());
        }
    });
    using enum GameStates;
    for (const GameStates state : {WorldMatch, WorldMatchContinue, TournamentMatch, PreviewMatch}) {
        backKey.InState[state] = pause;
    }
}

} // namespace

// Maps each kind of goal to its sprite. The popup before a match reads this same table, so a
// changed picture shows in both.
HudAssets::HudAssets()
    : GoalSprites(
          MakeVariable<MissionKindSpriteSettings>("Hud.GoalSprites", {
                                                                         {MissionKind::Donut, "piece-donut"},
                                                                         {MissionKind::Clam, "piece-clam-1"},
                                                                         {MissionKind::Bread, "layer-bread-3"},
                                                                         {MissionKind::TimeBomb, "goal-time-bomb"},
                                                                         {MissionKind::FireTimeBomb, "goal-fire-bomb"},
                                                                         {MissionKind::Wafer, "layer-wafer-1"},
                                                                         {MissionKind::Bear, "goal-bear"},
                                                                     })) {}

ui::Label& AddTableLabel(SceneObject& parent, int text, const TextStyle& style, Vec2 at, Vec2 box) {
    ui::Label& label = AddLabel(parent, "", style, at, box);
    // The label is made empty, and this component supplies the words.
    label.Object().Add<TextLocalization>(text);
    return label;
}

void BuildHud(const GameScene& scene, const MatchParts& parts) {
    MatchFrameViewModel& hud = AddViewModel(scene, parts);
    hud.View = AddView(scene);
    SetHudTemplates(hud);

    SceneObject& screen = hud.View->Object();
    hud.Top_Point = AddAnchor(screen, "Top", ui::Side::Top).Object();
    // A group of its own below the anchor, so that the room made for a banner is kept apart from
    // any movement of Top_Point.
    SceneObject& top = AddGroup(*hud.Top_Point, "BelowBanner");
    top.Add<AdsHeightController>();
    AddHudTop(top, hud);
    AddDangerLamps(scene, top, hud);

    // Kept twice: BOTTOM_UI is the anchor widget and Bottom_Point is its object.
    hud.BOTTOM_UI = AddAnchor(screen, "Bottom", ui::Side::Bottom);
    hud.Bottom_Point = hud.BOTTOM_UI->Object();
    AddHudBottom(*hud.Bottom_Point, hud);
    // Must follow AddHudBottom, which creates UI_Block.
    AddSpotlight(*hud.UI_Block, scene.game.MatchCamera);

    AddBackgrounds(scene, parts.background);
    When(scene.wiring, PerRun<PlatformAssets>().OnBannerAdLoaded, &FitToBanner);
    When(scene.wiring, PerRun<MatchAssets>().OnStartStage, &FitToBanner);
    WireEscape(scene.backKey, hud);
    // Comes last, when the parts of the HUD with their tutorial pins are in place.
    BuildTutorial(scene, hud);
}

} // namespace palq
