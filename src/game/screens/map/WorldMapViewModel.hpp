#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/MissionType.hpp"
#include "game/screens/map/ScrollLevelData.hpp"
#include "messaging/Events.hpp"

namespace palq {

namespace ui {
class ScrollView;
class Spring;
class WrapList;
} // namespace ui

class GameSettings;
class ScrollLevelContainer;
class ScrollStageItem;

/// The world map: the player's progress through the levels, and a scrolling list of one episode's stages. Levels and
/// episodes count from 1; a position counts from 0 within the episode that is shown.
class WorldMapViewModel : public Component {
public:
    /// Empty when the loaded scenes have no map.
    static Ref<WorldMapViewModel> Instance();
    static void Reset();

    // Set by the scene.
    Ref<BoolVariable> Visibility;
    /// The level of the next match.
    Ref<IntegerVariable> SelectLevel;
    /// The first level that has not been cleared.
    Ref<IntegerVariable> CurrentLevel;
    Ref<IntegerVariable> CurrentEpisode;
    Ref<BoolVariable> AllClearLevel;
    Ref<IntegerVariable> NextLevel;
    Ref<FloatVariable> AdjustScrollPositionY;
    Ref<GameEvent> ResetCommand;
    Ref<GameEvent> StartCommand;
    /// Shows the map, at the current episode.
    Ref<GameEvent> StartEpisodeCommand;
    Ref<IntegerVariableEvent> SelectEpisodeCommand;
    Ref<GameEvent> ResizeCommand;
    Ref<GameEvent> EndCommand;
    Ref<BoolEvent> ScrollToCurrentLevelCommand;
    Ref<IntegerEvent> ScrollToLevelCommand;
    Ref<IntegerEvent> SelectLevelCommand;
    Ref<GameEvent> SelectNextLevelCommand;
    int DisplayContainerCount = 9;
    Ref<GameSettings> Settings;
    /// Carries the current level; the one that was tapped is in SelectLevel.
    CallbackList<int> LevelClickEvent;
    Ref<ui::WrapList> m_ContentRoot;
    Ref<ui::ScrollView> m_Scroll;
    Template ScrollContainerOrigin;
    Template PlayableStageOrigin;
    Template closeGoldBoxOrigin;
    Template openGoldBoxOrigin;
    /// The stages in each row.
    int StageButtonCount = 1;
    /// Empty rows after the last stage.
    int dummyRowCount = 0;

    int MaxLevel = 292;
    /// The levels in each episode.
    int EpisodeCount = 34;
    std::vector<Ref<ScrollStageItem>> TotalStageList;
    /// By position.
    std::vector<std::shared_ptr<ScrollLevelData>> StageDataList;
    bool isLastStage = false;
    /// The stars of the last result.
    int rewardstar = 0;
    /// What the gold box that was last opened on the map held.
    int LastGettedGold = 0;
    int currentSelectedEpisode = 0;
    /// Told in each frame whether the current stage is far from the view.
    CallbackList<bool> OnTotalNowStageVisible;

    /// After a clear with `cnt` stars: advances and stores the current level, unless an earlier one was replayed.
    void CompleteLevel(int cnt, bool selectNextLevel);
    void UpdateNextLevel();
    /// For the console: advances with made-up statistics, and leaves the stages as they are.
    void ManuallyCompleteLevel();
    bool IsAllClearStage() const { return MaxLevel < CurrentLevel->Value(); }
    bool CheckLastStageOrAllClearItem() { return isLastStage = IsAllClearStage(); }

    /// Inaccessible outside the shown episode.
    StageClearState GetStageClearState(int position) const;
    /// The icon of a goal family; empty for those that have none.
    static std::string GetStageTypeString(MissionType missionType);
    /// Null unless the current level is in the shown episode.
    std::shared_ptr<ScrollLevelData> GetCurrentLevelData() const;
    /// The current level, or the last when all are cleared, counted from 1 in the shown episode.
    int CurrentRelativeLevel() const;

    void Initialize(int itemCount, int scrollToRelativeLevel);
    void OnInitailizeItem(SceneObject& row, int wrapIndex, int realIndex);
    void OnClickLevelItem(const ScrollLevelData& record);
    Ref<ScrollStageItem> FindStageItemByData(const ScrollLevelData& record) const;
    Routine UpdateStageContainers();

    /// These two move the marker of the playable stage onto a button, and off it.
    void PlayalbeStageSet(Ref<SceneObject> root);
    void PlayableStageRelease(Ref<SceneObject> rootKey);
    void PlayCurrentSelectStageItem() const;
    void StopCurrentSelectStageItem() const;

    Routine ScrollToLevel(int relativeLevel, bool isSmooth);
    float GetSnapPosition(float position) const;

private:
    static inline Ref<WorldMapViewModel> instance;

    void OnCreate() override;
    void OnFrame() override;
    void RegisterCommands();
    void OnStartEpisode();
    void OnSelectEpisode(int episode);
    void OnSelectNextLevel();
    Routine EndInitialize();

    void LoadProgress();
    void SetCurrentLevel(int level);
    void StoreCurrentLevel() const;
    void UpdateCurrentEpisode() const;
    bool ShowsCurrentEpisode() const { return currentSelectedEpisode == CurrentEpisode->Value(); }
    int LevelsBeforeShownEpisode() const { return EpisodeCount * (currentSelectedEpisode - 1); }

    void CreateStageData(int startLevelIndex, int count);
    void ResetStageData(int currentLevel);
    std::shared_ptr<ScrollLevelData> RecordAt(int position) const;
    void LightCurrentStage() const;
    Ref<ScrollStageItem> ShownCurrentStage() const;

    void ClearAll();
    void InitializeLevelContainers(int maxRowCount);
    Routine ResetStageContainers();
    ScrollLevelContainer& GetCachedComponent(SceneObject& row);
    void ScrollInitialize();
    bool IsCurrentStageFarFromView() const;

    float screenHeight = 0;
    bool initialized = false;
    Ref<SceneObject> PlayableStageContainer;
    Ref<SceneObject> PlayableStageInstance;
    /// The number of the last row.
    int rowIndex = 0;
    bool m_isScrollingInitialized = false;
    float m_ScrollMaxPosition = 0;
    float m_ScrollMinPosition = 0;
    Ref<ui::Spring> m_ScrollSpring;
    std::vector<Ref<ScrollLevelContainer>> StageItemContainers;
    std::map<const SceneObject*, Ref<ScrollLevelContainer>> CachedComponent;
};

} // namespace palq
