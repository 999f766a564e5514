#include <limits>
#include <optional>

#include "engine/core/Amounts.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "game/screens/match/GameResultPopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

std::optional<int> ContinueTypeOf(FailureType failure, int earlierFails) {
    switch (failure) {
    case FailureType::LimitMove:
        return std::min(earlierFails, ContinueTypes::LastOutOfMoves);
    case FailureType::TimeBombOver:
        return ContinueTypes::TimeBomb;
    case FailureType::ShufflingOver:
    case FailureType::HunterTargetOver:
        return ContinueTypes::RestartOnly;
    case FailureType::None:
        break;
    }
    return std::nullopt;
}

void OfferContinue(int continueType, int fails) {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    GameContinuePopup& popup = *popups.Popup<GameContinuePopup>(PopupSlot::kContinue);
    popup.continueType = continueType;
    popup.failCnt = fails;
    popups.Open(PopupSlot::kContinue);
}

/// One more, except at the largest int, which a store that was edited may hold.
void CountOne(int& count) {
    count = AddAmount(count, 1, std::numeric_limits<int>::max());
}

/// Counts one more play of a level, and whatever `change` adds.
template <class Change>
void CountPlay(const GameData& player, int level, Change change) {
    SSD record = player.SSD_GetData(level);
    CountOne(record.TotalPlayCount);
    change(record);
    player.SSD_Save(level, record);
}

} // namespace

void MatchModel::EnterGameClear() {
    StarCount = 1 + (GameScore >= LevelData->scoreStar2 ? 1 : 0) + (GameScore >= LevelData->scoreStar3 ? 1 : 0);
    MatchFrameViewModel->SetDisableSkipButton();
    MatchFrameViewModel->setDisableCashItemUnlockEffect();
    SoundSystemImpl::Instance().StopMusic(true);
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    popups.Open(PopupSlot::kStageClear);
    // Whatever the clear stores goes into this frame's commit: a game that ends during the popups that show it has
    // kept the whole clear, and one that ends before has kept none of it.
    UpdateMatchClearStat();
    popups.Popup<GameResultPopup>(PopupSlot::kResult)->Settle();
}

void MatchModel::EnterGameFail() {
    StarCount = 0;
    MatchFrameViewModel->setDisableCashItemUnlockEffect();

    const FailureType failure = MissionViewModel::Instance->FailureType;
    if (const std::optional<int> continueType = ContinueTypeOf(failure, FailureCount)) {
        LastContinueType = *continueType;
        OfferContinue(LastContinueType, FailureCount + 1);
    }
    ++FailureCount;
    Failure = failure;
    UpdateMatchFailureStat();
}

void MatchModel::UpdateMatchClearStat() {
    CountPlay(GameModel->GameData, SelectLevel, [](SSD& record) {
        CountOne(record.TotalClearCount);
        record.ExtremeFailureCount = 0;
    });
}

void MatchModel::UpdateMatchFailureStat() {
    CountPlay(GameModel->GameData, SelectLevel, [](SSD& record) {
        CountOne(record.TotalFailureCount);
        CountOne(record.ExtremeFailureCount);
    });
}

void MatchModel::UpdateMatchGiveUpStat() {
    // Leaving early again and again must not earn an easier level.
    constexpr int kPlentyOfMoves = 6;
    const bool wasLosing = LevelData->limit_Move < kPlentyOfMoves;
    CountPlay(GameModel->GameData, SelectLevel, [wasLosing](SSD& record) {
        CountOne(record.TotalFailureCount);
        if (wasLosing) {
            CountOne(record.ExtremeFailureCount);
        }
    });
}

int MatchModel::ExtremeFailureCount() const {
    return GameModel->GameData.SSD_GetData(SelectLevel).ExtremeFailureCount;
}

bool MatchModel::isFailedStage() const {
    return ExtremeFailureCount() > 0;
}

} // namespace palq
