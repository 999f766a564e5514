/*
 * Turns the scene's commands into changes of the player's progress and of the shown episode's
 * stage records. Starting loads the current level from the game data and derives the current
 * episode from it; selecting an episode rebuilds StageDataList, then resets the rows and scrolls.
 * A clear marks the old record, advances and stores the level, and lights the new record if it is
 * in the list. Positions are worked out from currentSelectedEpisode, so that field and the list
 * have to change together.
 */
#include "game/screens/map/WorldMapViewModel.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Root.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/map/ScrollStageItem.hpp"

namespace palq {
namespace {

// Level 1 reads entry 0; a level outside the list gives an empty name instead of a failed lookup.
std::string GoalIconOf(int level) {
    const std::vector<MissionType>& goals = GameModel::Instance->WorldData.m_DicMissionType;
    return level >= 1 && level <= std::ssize(goals) ? WorldMapViewModel::GetStageTypeString(goals.at(level - 1)) : "";
}

bool IsHard(int level) {
    const std::vector<DifficultLevel>& marks = GameModel::Instance->WorldData.DifficultLevels;
    return level >= 1 && level <= std::ssize(marks) && marks.at(level - 1) == DifficultLevel::Hard;
}

// With a current level of 5, level 4 is Completed with its best stars, level 5 is Playable and
// level 6 Inaccessible, both with 0 stars.
void SetProgress(ScrollLevelData& record, int currentLevel) {
    using enum StageClearState;
    const int level = record.LevelIndex() + 1;
    const bool cleared = level < currentLevel;
    record.SetClearState(cleared ? Completed : level == currentLevel ? Playable : Inaccessible);
    record.SetAcquiredStar(cleared ? GameModel::Instance->GameData.GetBestStarCount(level) : 0);
}

// Takes the gold box away as well, in line with CreateStageData, which gives none to cleared
// levels. It leaves raising the record's event to the caller.
void MarkCompleted(ScrollLevelData& record, int stars) {
    record.SetClearState(StageClearState::Completed);
    record.SetAcquiredStar(stars);
    if (record.HasGoldBox()) {
        record.SetHasGoldBox(false);
    }
}

} // namespace

Ref<WorldMapViewModel> WorldMapViewModel::Instance() {
    if (instance) {
        return instance;
    }
    // Covers calls made before OnCreate has set the instance. If several maps are found, all are
    // destroyed and the result is empty.
    const auto all = Scenes::FindAll<WorldMapViewModel>();
    if (all.size() == 1) {
        instance = all.front();
    } else if (!all.empty()) {
        Log::Error("Multiple Manager Found. Destory All.");
        for (const Ref<WorldMapViewModel>& map : all) {
            map->Object().Destroy();
        }
    }
    return instance;
}

void WorldMapViewModel::Reset() {
    Log::Debug("WorldMapPresenter reset");
    if (instance) {
        instance->Remove();
    }
}

void WorldMapViewModel::OnCreate() {
    instance = this;
    screenHeight = static_cast<float>(m_ContentRoot->Object().GetInParents<ui::Root>()->ActiveHeight());
    RegisterCommands();
}

void WorldMapViewModel::RegisterCommands() {
    ResizeCommand->RegisterListener({this, [this] { m_isScrollingInitialized = false; }});
    StartCommand->RegisterListener({this, &WorldMapViewModel::LoadProgress});
    // Works from the level and the maximum that LoadProgress sets, so it has to follow it, here as
    // in OnStartEpisode.
    StartCommand->RegisterListener({this, &WorldMapViewModel::UpdateCurrentEpisode});
    ResetCommand->RegisterListener({this, &WorldMapViewModel::LoadProgress});
    StartEpisodeCommand->RegisterListener({this, &WorldMapViewModel::OnStartEpisode});
    SelectEpisodeCommand->RegisterListener(
        {this, [this](Ref<IntegerVariable> episode) { OnSelectEpisode(episode->Value()); }});
    EndCommand->RegisterListener({this, [this] { Visibility->SetValue(false); }});
    ScrollToLevelCommand->RegisterListener({this, [this](int level) { StartRoutine(ScrollToLevel(level, true)); }});
    SelectLevelCommand->RegisterListener({SelectLevel, &IntegerVariable::SetValue});
    SelectNextLevelCommand->RegisterListener({this, &WorldMapViewModel::OnSelectNextLevel});
}

void WorldMapViewModel::OnStartEpisode() {
    LoadProgress();
    UpdateCurrentEpisode();
    Visibility->SetValue(true);
    if (!initialized) {
        Initialize(EpisodeCount, 0);
        m_isScrollingInitialized = false;
        StartRoutine(EndInitialize());
    }
    // Done at each opening, not just the first, so that the records are rebuilt from the progress
    // just loaded.
    SelectEpisodeCommand->Raise(CurrentEpisode);
}

Routine WorldMapViewModel::EndInitialize() {
    constexpr float kSettleSeconds = 0.2f;
    co_await Seconds(kSettleSeconds);
    initialized = true;
}

void WorldMapViewModel::OnSelectEpisode(int episode) {
    // Has to be set first, because LevelsBeforeShownEpisode reads it: episode 3 of 34 levels
    // starts after 68.
    currentSelectedEpisode = episode;
    const int start = LevelsBeforeShownEpisode();
    // The last episode may be shorter: with 292 levels, episode 9 starts after 272 and gets
    // min(292, 306) - 272 = 20 records.
    CreateStageData(start, std::min(MaxLevel, start + EpisodeCount) - start);
    ResetStageData(CurrentLevel->Value());
    StartRoutine(ResetStageContainers());

    const int current = CurrentLevel->Value() - start;
    const int third = EpisodeCount / 3;
    // The scroll goes no higher up than a third of the episode, which is 11 of 34. In episode 3,
    // level 73 is the 5th stage and scrolls to 11, while level 90 scrolls to 22. A current level
    // outside the episode also gives 11.
    StartRoutine(ScrollToLevel(current >= third && current <= EpisodeCount ? current : third, true));
}

void WorldMapViewModel::OnClickLevelItem(const ScrollLevelData& record) {
    const int level = record.LevelIndex() + 1;
    // Cleared levels can be picked again. CompleteLevel recognises such a replay by SelectLevel
    // differing from CurrentLevel.
    if (CurrentLevel->Value() < level) {
        return;
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
    StopCurrentSelectStageItem();
    GameModel::Instance->NewClearLevels.clear();
    SelectLevel->SetValue(level);
    LevelClickEvent(CurrentLevel->Value());
}

void WorldMapViewModel::LoadProgress() {
    // Set before the rest, since both the limit of NextLevel and IsAllClearStage compare with it.
    MaxLevel = GameModel::Instance->UsableMaxLevel;
    SetCurrentLevel(GameModel::Instance->GameData.CurrentLevel);
    AllClearLevel->SetValue(IsAllClearStage());
}

// NextLevel stops at MaxLevel, but CurrentLevel may go one past it: with 292 levels, 293 means
// that all are cleared.
void WorldMapViewModel::SetCurrentLevel(int level) {
    CurrentLevel->SetValue(level);
    NextLevel->SetValue(level < MaxLevel ? level + 1 : MaxLevel);
}

// SetCurrentLevel changes only the variables. Without this step, the next LoadProgress would bring
// back the old level from the game data.
void WorldMapViewModel::StoreCurrentLevel() const {
    GameModel::Instance->GameData.CurrentLevel = CurrentLevel->Value();
    PlayerPrefsModel::SetInt("CurrentLevel", CurrentLevel->Value());
}

void WorldMapViewModel::UpdateCurrentEpisode() const {
    // Keeps the state after the last clear in the last episode: with 306 levels, level 307 would
    // otherwise give (307 + 33) / 34 = 10 instead of 9.
    const int level = std::min(CurrentLevel->Value(), MaxLevel);
    CurrentEpisode->SetValue((level + EpisodeCount - 1) / EpisodeCount);
}

// The result is not limited to the shown episode: level 70 gives 2 with episode 3 shown, but -32
// with episode 4.
int WorldMapViewModel::CurrentRelativeLevel() const {
    return std::min(CurrentLevel->Value(), MaxLevel) - LevelsBeforeShownEpisode();
}

void WorldMapViewModel::CompleteLevel(int cnt, bool selectNextLevel) {
    const bool replayed = SelectLevel->Value() != CurrentLevel->Value();
    if (IsAllClearStage() || replayed) {
        return;
    }
    // Has to come before UpdateNextLevel: GetCurrentLevelData follows CurrentLevel, and would
    // afterwards find the next stage instead of the cleared one.
    if (const auto record = GetCurrentLevelData(); record && ShowsCurrentEpisode()) {
        MarkCompleted(*record, cnt);
        if (const Ref<ScrollStageItem> button = FindStageItemByData(*record)) {
            button->StopSelectVisible();
        }
        record->InvokeEvent(true);
    }
    UpdateNextLevel();
    if (selectNextLevel) {
        SelectLevel->SetValue(CurrentLevel->Value());
    }
    UpdateCurrentEpisode();
}

void WorldMapViewModel::UpdateNextLevel() {
    SetCurrentLevel(CurrentLevel->Value() + 1);
    // CompleteLevel has not updated CurrentEpisode yet. Going from level 34 to 35 in episode 1
    // still passes this test, but position 34 is past the 34 records, so nothing is lit.
    if (!IsAllClearStage() && ShowsCurrentEpisode()) {
        LightCurrentStage();
    }
    StoreCurrentLevel();
    PlayCurrentSelectStageItem();
}

void WorldMapViewModel::OnSelectNextLevel() {
    // Read before the level advances, so that clearing the last level still counts as an ordinary
    // clear. Unlike CompleteLevel, this path takes its stars from rewardstar and does not test for
    // a replay.
    const bool wasAllClear = CheckLastStageOrAllClearItem();
    if (const auto record = GetCurrentLevelData()) {
        MarkCompleted(*record, rewardstar);
        record->InvokeEvent(!wasAllClear);
    }
    SetCurrentLevel(CurrentLevel->Value() + 1);
    StoreCurrentLevel();
    if (!wasAllClear) {
        LightCurrentStage();
        SelectLevel->SetValue(CurrentLevel->Value());
    }
}

void WorldMapViewModel::ManuallyCompleteLevel() {
    constexpr int kLowestScore = 3000;
    constexpr int kScoreLimit = 12000;
    if (IsAllClearStage()) {
        return;
    }
    GameData& player = GameModel::Instance->GameData;
    const int level = CurrentLevel->Value();
    SSD statistics = player.SSD_GetData(level);
    statistics.BestScore = Random::Range(kLowestScore, kScoreLimit);
    statistics.TotalFailureCount = 1;
    statistics.TotalClearCount = 1;
    // The stars go back as they were read; only the score and the two counts are made up.
    player.SetBestStarCount(level, statistics.BestStarCount, false);
    player.SSD_Save(level, statistics);
    SetCurrentLevel(level + 1);
    StoreCurrentLevel();
}

void WorldMapViewModel::CreateStageData(int startLevelIndex, int count) {
    const int current = CurrentLevel->Value();
    StageDataList.clear();
    for (int level = startLevelIndex + 1; level <= startLevelIndex + count; ++level) {
        ScrollLevelData& record = *StageDataList.emplace_back(std::make_shared<ScrollLevelData>());
        record.SetLevelIndex(level - 1);
        SetProgress(record, current);
        const GoldBox* box = FindFirst(TableDatabaseSystem::Instance().GoldBoxes, &GoldBox::Level, level);
        // Boxes are given from the current level on; the levels below it count as cleared.
        if (box && level >= current) {
            record.SetHasGoldBox(true);
            record.SetRewardGold(box->RewardGold);
        }
        record.SetDifficultSpriteName(IsHard(level) ? "stage_icon" : "");
        // Only the current stage shows its goal. LightCurrentStage gives the next one its icon
        // when the level advances.
        record.SetMissionTypeSpriteName(level == current ? GoalIconOf(level) : "");
        record.InitEvent();
    }
}

// Right after CreateStageData this sets the same progress again; what it adds there is the event
// for each record.
void WorldMapViewModel::ResetStageData(int currentLevel) {
    for (const auto& record : StageDataList) {
        SetProgress(*record, currentLevel);
        record->InvokeEvent(true);
    }
}

void WorldMapViewModel::LightCurrentStage() const {
    if (const auto record = GetCurrentLevelData()) {
        record->SetClearState(StageClearState::Playable);
        record->SetMissionTypeSpriteName(GoalIconOf(CurrentLevel->Value()));
        record->InvokeEvent(true);
    }
}

// Negative positions are expected, as the current level may lie in an episode before the shown
// one.
std::shared_ptr<ScrollLevelData> WorldMapViewModel::RecordAt(int position) const {
    return position >= 0 && position < std::ssize(StageDataList) ? StageDataList[position] : nullptr;
}

std::shared_ptr<ScrollLevelData> WorldMapViewModel::GetCurrentLevelData() const {
    // Level 70 with episode 3 shown is 70 - 68 - 1 = position 1; with episode 4 shown it is -33,
    // which gives null.
    return RecordAt(CurrentLevel->Value() - LevelsBeforeShownEpisode() - 1);
}

StageClearState WorldMapViewModel::GetStageClearState(int position) const {
    const auto record = RecordAt(position);
    return record ? record->ClearState() : StageClearState::Inaccessible;
}

std::string WorldMapViewModel::GetStageTypeString(MissionType missionType) {
    // Values 0 and 1 share an icon, and 2 to 7 have their own entries.
    static constexpr std::array kIcons{"button0", "button0", "button1", "button2",
                                       "button3", "button4", "button5", "button6"};
    const int index = ToInt(missionType);
    return index >= 0 && index < std::ssize(kIcons) ? kIcons.at(index) : "";
}

} // namespace palq
