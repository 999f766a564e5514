/*
 * Builds the world map: a scrolling list of rows, the view and model that work on it, an episode
 * menu and the gift popup. View and model meet in the shared MapAssets variables and commands.
 * Choosing an episode raises SelectEpisode, which the model handles first; MapGuide then redresses
 * the scenery and, in the player's own episode, scrolls to the current stage. A click on a level
 * raises StartMatch with the selected level. The episode's art is preloaded at build time and
 * again after a match.
 */
#include "scenes/map/MapScene.hpp"

#include "engine/render/Art.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/map/SpecialGiftPopup.hpp"
#include "game/screens/map/WorldMapView.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupSlot.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/map/MapScenery.hpp"
#include "scenes/map/MapTemplates.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

/// Leads the player to the current stage. It is created after the map's model, and so hears each command after it.
class MapGuide : public Component {
public:
    Ref<WorldMapViewModel> Map;
    Ref<palq::Landmarks> Landmarks;

private:
    void OnCreate() override {
        const auto& assets = PerRun<MapAssets>();
        assets.SelectEpisode->RegisterListener({this, &MapGuide::OnEpisodeSelected});
        // Goes through the same command as a choice in the episode menu. The model switches to the
        // player's episode, OnEpisodeSelected then finds the two equal, and the glide follows.
        assets.ShowCurrentStage->RegisterListener(
            {this, [this] { Map->SelectEpisodeCommand->Raise(Map->CurrentEpisode); }});
        assets.PlayCurrentStage->RegisterListener({this, &MapGuide::PlayCurrentStage});
    }

    void OnEpisodeSelected() {
        // Sprite names are derived from the model's selected episode, so the model must have
        // handled the command before this runs. For a player in episode 3, choosing 2 only changes
        // the pictures, while choosing 3 also starts the glide.
        Landmarks->Dress();
        if (Map->currentSelectedEpisode == Map->CurrentEpisode->Value()) {
            StartRoutine(GlideToCurrentStage());
        }
    }

    // The model stops a third of the way down at the earliest, which would leave the first stages out of sight.
    Routine GlideToCurrentStage() {
        // Waiting until the end of the frame puts this scroll after the one the model makes while
        // handling the same command; raised at once, it could be overridden.
        co_await EndOfFrame();
        Map->ScrollToLevelCommand->Raise(Map->CurrentRelativeLevel());
    }

    void PlayCurrentStage() {
        ScrollLevelData stage;
        // Levels count from 1 and indices from 0. With a MaxLevel of 200, level 1 gives index 0,
        // and a CurrentLevel of 201 after the last clear is held to 200 and gives index 199.
        stage.SetLevelIndex(std::min(Map->CurrentLevel->Value(), Map->MaxLevel) - 1);
        Map->OnClickLevelItem(stage);
    }
};

ui::ScrollView& AddStageList(SceneObject& screen) {
    /// A scroll brings the row after its level to this height, which leaves the level itself near the middle.
    constexpr float kOriginY = -200;
    SceneObject& frame = AddGroup(screen, "Stages", {0, kOriginY});
    // The map starts hidden, and code that searches beneath this frame has to ask for inactive
    // objects too, as AddModel does.
    frame.SetActive(false);
    ui::ScrollView& view = AddScrollView(frame, "Scroll", {}, Screen::Size());
    // The region is relative to the list, which sits at -200. Centring it at +200 cancels that
    // shift, so the clip still covers exactly the screen.
    view.Object().Get<ui::Panel>()->ClipRegion = Rect::Around({0, -kOriginY}, Screen::Size());
    // Must equal the row height that the scenery uses to place rivers and clouds, or they would
    // drift away from their rows.
    view.Object().AddChild("Rows").Add<ui::WrapList>().ItemSize = MapPlan::kRowHeight;
    return view;
}

void AddEpisodeMenu(SceneObject& screen, WorldMapView& view) {
    constexpr Vec2 kAt{-186, -562};
    SceneObject& menu = AddPanel(screen, "Episodes", PanelDepth::kWorldMap + 1).Object();
    menu.SetActive(false);
    AddCard(menu, kAt, {332, 146});
    // The 300 wide window shows three of the 100 wide buttons at a time, and the others are
    // reached by scrolling sideways.
    view.MenuScrollView = AddScrollView(menu, "Scroll", kAt + Vec2(0, 6), {300, 130}, ui::Direction::Horizontal);
    view.MenuGrid = AddGrid(view.MenuScrollView->Object(), "Buttons", {}, {100, 112});
    view.MenuTemplate = EpisodeButtonTemplate();
}

void AddView(SceneObject& screen, const ui::ScrollView& list) {
    const auto& assets = PerRun<MapAssets>();
    auto& view = screen.Add<WorldMapView>();
    view.Visibility = assets.Visible;
    view.CurrentEpisode = assets.CurrentEpisode;
    // LobbyDirector writes this flag and the height below, then raises the map's Resize.
    view.ResizeBannerHeight = assets.MakesRoomForBanner;
    view.BannerHeight = assets.BannerHeight;
    view.GameSettings = PerRun<SettingsAssets>().Game;
    view.ScrollViewPanel = list.Object().Get<ui::Panel>();
    view.ChangePanelSize = true;
    AddEpisodeMenu(screen, view);
}

WorldMapViewModel& AddModel(SceneObject& object, ui::ScrollView& list) {
    const auto& assets = PerRun<MapAssets>();
    auto& map = object.Add<WorldMapViewModel>();
    map.Visibility = assets.Visible;
    map.SelectLevel = assets.SelectLevel;
    map.CurrentLevel = assets.CurrentLevel;
    map.CurrentEpisode = assets.CurrentEpisode;
    map.AllClearLevel = assets.AllClear;
    map.NextLevel = assets.NextLevel;
    // Unlike its neighbours this variable is made here and is not part of MapAssets, so the other
    // screens have no field through which to reach it.
    map.AdjustScrollPositionY = MakeVariable<FloatVariable>("Map.AdjustScrollPositionY");
    map.ResetCommand = assets.Reset;
    map.StartCommand = assets.Start;
    map.StartEpisodeCommand = assets.StartEpisode;
    map.SelectEpisodeCommand = assets.SelectEpisode;
    map.ResizeCommand = assets.Resize;
    map.EndCommand = assets.End;
    map.ScrollToLevelCommand = assets.ScrollToLevel;
    map.SelectLevelCommand = assets.SetSelectLevel;
    map.SelectNextLevelCommand = assets.SelectNextLevel;
    map.Settings = PerRun<SettingsAssets>().Game;
    map.m_Scroll = list;
    // The list's frame is inactive at this point, so a search of active objects alone would not
    // find the rows.
    map.m_ContentRoot = list.Object().GetInChildren<ui::WrapList>(IncludeInactive::Yes);
    map.ScrollContainerOrigin = MapRowTemplate();
    map.PlayableStageOrigin = StageMarkerTemplate();
    map.closeGoldBoxOrigin = ClosedGoldBoxTemplate();
    map.openGoldBoxOrigin = OpenedGoldBoxTemplate();
    // One stage to a row. RowScenery::Dress relies on this, as it places and names only the first
    // child of each row.
    map.StageButtonCount = 1;
    map.LevelClickEvent.Add([] { PerRun<ShellAssets>().StartMatch->Raise(PerRun<MapAssets>().SelectLevel); });
    return map;
}

/// Has the player's episode rasterised behind the title screen: its map, the lobby over it, its levels' background and
/// the lucky wheel, whose large pictures would otherwise be made as it first opens.
void PreloadEpisodeArt(const WorldMapViewModel& map) {
    // Reads the saved level directly and caps it, so that a player who has cleared everything
    // still gets the art of an existing episode.
    const int level = std::min(PlayerPrefsModel::GetInt("CurrentLevel", 1), map.Settings->UsableMaxLevel);
    // EpisodeCount acts here as the number of levels in an episode. If it were 20, level 20 would
    // give 19 / 20 + 1 = 1 and level 21 would give 20 / 20 + 1 = 2.
    const int look = MapPlan::LookOf((level - 1) / map.EpisodeCount + 1);
    // One sprite stands for its whole atlas.
    for (const char* pattern :
         {"map-{0}-river", "map-{0}-start", "sky-cloud", "shop-stall", "background-{0}", "wheel-rim"}) {
        // The patterns are only known at run time, hence fmt::runtime. Those without a placeholder
        // ignore the argument and come out unchanged.
        Art::Preload(Sprite(fmt::format(fmt::runtime(pattern), look)));
    }
}

void ReadTextsAgain(const SceneObject& screen) {
    for (const Ref<TextLocalization>& text : screen.GetAllInChildren<TextLocalization>()) {
        text->Reset();
    }
}

void BuildGiftPopup(SceneObject& popup) {
    auto& gift = popup.Add<SpecialGiftPopup>();
    // The popup's frame and the Collect button share this callback, so both ways of closing run
    // the same code.
    const Callback<> close{&gift, &SpecialGiftPopup::BackButtonClick};
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 680}, close);
    AddIcon(frame.body, "soft-glow", {0, 120}, 300);
    AddIcon(frame.body, "gold-box-open", {0, 120}, 190);
    gift.title = frame.title;
    gift.gold_label = AddLabel(frame.body, "", OnColor(Hue::Gold, 60), {0, -10}, {400, 76});
    gift.info = AddLabel(frame.body, "", OnCream(), {0, -105}, {440, 96});
    gift.btn = AddPillButton(frame.body, "Collect", Hue::Green, "", {0, -225}, close).label;
    AnimateAsChild(popup, frame.body);
}

} // namespace

void BuildWorldMap(const GameScene& scene) {
    SceneObject& screen = scene.AddScreen("WorldMap", PanelDepth::kWorldMap);
    ui::ScrollView& list = AddStageList(screen);
    AddView(screen, list);
    When(scene.wiring, PerRun<MapAssets>().ChangeLanguage, {&screen, [&screen] { ReadTextsAgain(screen); }});

    SceneObject& object = scene.root.AddChild("WorldMapModel");
    WorldMapViewModel& map = AddModel(object, list);
    auto& guide = object.Add<MapGuide>();
    guide.Map = map;
    guide.Landmarks = AddScenery(list);
    PreloadEpisodeArt(map);
    // A match lets the map's art go, and it is made again while the match's results are shown.
    When(scene.wiring, PerRun<MatchAssets>().Hide, {&object, [&map] { PreloadEpisodeArt(map); }});

    BuildGiftPopup(scene.Popup(PopupSlot::kSpecialGift));
    // Captures the variable and not its value, so each call reports the level selected at that
    // moment.
    FirebaseManager::Instance().SelectedLevel = [level = map.SelectLevel] { return level->Value(); };
}

} // namespace palq
