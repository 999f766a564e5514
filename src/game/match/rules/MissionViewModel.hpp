#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/rules/MatchState.hpp"

namespace palq {

class Board;
class GameSettings;
class Item;
class MatchFrameViewModel;
class MatchModel;
class StringEvent;

/// Keeps the goals and the moves of the running level, and decides whether it is cleared or failed.
class MissionViewModel : public Component {
public:
    static constexpr int kMaxGoals = 4;

    static inline Ref<MissionViewModel> Instance;

    // Set by the scene.
    /// Raised with the kind's name when a goal's count reaches exactly 0.
    Ref<StringEvent> RemoveMissionItemEvent;
    Ref<palq::GameSettings> GameSettings;

    /// The running level, whose goals and move limit are changed in place.
    std::shared_ptr<LevelData> CSD;
    /// The counts that decide clear and fail.
    std::vector<MissionInfo> List_MsInfo_PC;
    /// The counts on show, which go down when the flying icons arrive.
    std::vector<MissionInfo> List_MsInfo_UI;
    /// How much of each food may still spawn.
    std::vector<MissionInfo> List_MsInfo_Food;
    /// For each goal, the place of its next flight in the current wave.
    std::array<int, kMaxGoals> OrderSpeed{};
    bool IsTimeBombOver = false;
    Ref<Item> TimeBombOver;
    palq::FailureType FailureType = FailureType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;

    // Set-up (MissionSetUp.cpp). The counts are of the level's data, not of the live board.

    void MissionSetting(std::shared_ptr<LevelData> levelData);
    /// The hits that all layers of that type take.
    int GetPanelCount(PanelType type) const;
    int GetPanelCountIgnoringDefence(PanelType type) const;
    int GetItemCount(ItemType type) const;
    int CheckIceCreamCount() const;
    /// The cells that have yet to be covered with jam.
    int CheckNotJamBoard() const;

    // Moves

    void MoveLimitInit();
    void MoveLimitApply();
    void MoveAddCnt(MoveAddType type, int add);
    void ApplyOfBonusTime(int remainmove);
    void ContinueBonus(int continueType);

    // Goals

    /// Counts `index` things of a kind; the goal's icon flies from `target`.
    void MissionApply(Ref<SceneObject> target, MissionType type, MissionKind kind, int index = 1);
    void MissionApply_Relic(Ref<SceneObject> target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    bool IsMissionClear(MissionKind kind) const;
    void SequenceInit() { OrderSpeed.fill(0); }

    bool CheckMissionClear() const;
    /// Sets FailureType when it is true.
    bool CheckMissionFail();
    /// Blows up the time bomb that ended the level, if one did.
    void MissionFailAnimation(Callback<> complete);
    /// Marks every goal as met.
    void ClearMission();

    // Goal pieces that spawn (MissionSpawns.cpp)

    /// Puts a food piece on the cell if one is due.
    bool CreatFoodItem(Board& bd, bool istop);
    void CreatFoodItemApply(ItemType type);
    void MissionInterval();
    bool CreateDonutItem(Board& bd);

private:
    void OnCreate() override;
    void OnStart() override;

    void AddRelicGoal();
    int CountOnBoard(const MissionInfo& goal) const;
    void FoodSetting();
    void RestartFoodRhythm();

    bool IsCounted(MissionType type) const;
    /// The index of the first goal of the kind that is not met yet.
    std::optional<int> OpenGoal(MissionKind kind) const;
    void ShowProgress(int goal, int change);
    int TakeOrder(int goal);
    bool IsHunterLost() const;
    Routine Co_TimeBombOver(Callback<> complete);

    Ref<palq::MatchModel> MatchModel;
    Ref<MatchFrameViewModel> matchFrameViewModelUI;
    std::vector<int> list_index;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
};

} // namespace palq
