#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"
#include "game/core/util/EnumTools.hpp"

namespace palq {

/// A stage is later than the current level, the current level, or earlier.
PALQ_ENUM(StageClearState, Inaccessible, Playable, Completed);

enum class ChangeFlag : std::int32_t {
    None = 0,
    LevelIndex = 1,
    NeedStar = 2,
    AcquiredStarChanged = 4,
    RewardGold = 8,
    StagePart = 16,
    ClearState = 32,
    MissionTypeSpriteName = 64,
    NowStar = 128,
    HasGoldBox = 256,
    DifficultSpriteName = 512
};

/// What one stage of the world map shows. It gathers its changes until InvokeEvent hands them to its button.
class ScrollLevelData {
public:
    /// Called with what has changed, and with whether to redraw at once rather than animate.
    CallbackList<ChangeFlag, bool> OnDataUpdate;
    ChangeFlag UpdateState = ChangeFlag::None;

    /// The level's number less one.
    int LevelIndex() const { return mLevelIndex; }
    int NeedStar() const { return m_NeedStar; }
    int AcquiredStar() const { return m_AcquiredStar; }
    int RewardGold() const { return m_RewardGold; }
    int StagePart() const { return m_StagePart; }
    StageClearState ClearState() const { return m_ClearState; }
    const std::string& MissionTypeSpriteName() const { return m_MissionTypeSpriteName; }
    const std::string& DifficultSpriteName() const { return m_DifficultSpriteName; }
    int NowStar() const { return m_NowStar; }
    bool HasGoldBox() const { return m_HasGoldBox; }

    void SetLevelIndex(int index) { Change(mLevelIndex, index, ChangeFlag::LevelIndex); }
    void SetNeedStar(int stars) { Change(m_NeedStar, stars, ChangeFlag::NeedStar); }
    void SetRewardGold(int gold) { Change(m_RewardGold, gold, ChangeFlag::RewardGold); }
    void SetStagePart(int part) { Change(m_StagePart, part, ChangeFlag::StagePart); }
    void SetClearState(StageClearState state) { Change(m_ClearState, state, ChangeFlag::ClearState); }
    void SetNowStar(int stars) { Change(m_NowStar, stars, ChangeFlag::NowStar); }
    void SetHasGoldBox(bool hasBox) { Change(m_HasGoldBox, hasBox, ChangeFlag::HasGoldBox); }

    void SetAcquiredStar(int stars) {
        if (stars != m_AcquiredStar) {
            Change(m_AcquiredStar, stars, ChangeFlag::AcquiredStarChanged);
        }
    }

    void SetMissionTypeSpriteName(std::string name) {
        Change(m_MissionTypeSpriteName, std::move(name), ChangeFlag::MissionTypeSpriteName);
    }

    void SetDifficultSpriteName(std::string name) {
        Change(m_DifficultSpriteName, std::move(name), ChangeFlag::DifficultSpriteName);
    }

    void InitEvent() { UpdateState = ChangeFlag::None; }

    /// False when nobody listens; the changes are then kept for the next time.
    bool InvokeEvent(bool isQuietly) {
        if (OnDataUpdate.IsEmpty()) {
            return false;
        }
        OnDataUpdate(UpdateState, isQuietly);
        InitEvent();
        return true;
    }

private:
    template <class T>
    void Change(T& field, T value, ChangeFlag flag) {
        field = std::move(value);
        EnumFlag::Set(UpdateState, flag);
    }

    int mLevelIndex = 0;
    int m_NeedStar = 0;
    int m_AcquiredStar = 0;
    int m_RewardGold = 0;
    int m_StagePart = 0;
    StageClearState m_ClearState = StageClearState::Inaccessible;
    std::string m_MissionTypeSpriteName;
    std::string m_DifficultSpriteName;
    int m_NowStar = 0;
    bool m_HasGoldBox = false;
};

} // namespace palq
