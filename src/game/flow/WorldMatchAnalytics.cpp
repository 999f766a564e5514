/*
 * Turns the state changes of a world match into analytics events. BeginMatch registers LogEvent
 * with the match model, and each change of state picks the event to send. The parameters are built
 * up in layers: BaseParameters describes the level, EndParameters adds the statistics and the
 * result, and single events add or drop one entry. Used items go out as separate events, one for
 * each kind.
 */
#include <numeric>

#include "game/flow/GameModel.hpp"
#include "game/flow/GameStateModel.hpp"
#include "game/flow/WorldMatchViewModel.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {
namespace {

using Event = FirebaseEventName;
using Name = FirebaseEventParameterName;

void Report(Event event, const std::vector<FirebaseEventParameter>& parameters) {
    FirebaseManager::Instance().Log(event, parameters);
}

} // namespace

void WorldMatchViewModel::LogEvent() {
    using enum palq::MatchState;
    Parameters parameters = BaseParameters();
    switch (MatchModel->MatchState) {
    case Prepare:
        Report(Event::PlayLevelStart, parameters);
        break;
    case Playing:
        LogPlaying();
        break;
    case BonusTime:
        Report(Event::PlayLevelBoostTime, parameters);
        break;
    case BonusTimeSkip:
        // A skipped bonus is reported with all the base parameters except Move.
        std::erase_if(parameters, [](const auto& parameter) { return parameter.Name == Name::Move; });
        Report(Event::PlayLevelSkipBonusTime, parameters);
        break;
    case GameClear:
        Report(Event::PlayLevelEnd, EndParameters());
        // Sent only for a clear of exactly this level, not for those above it.
        if (MatchModel->SelectLevel == TriggerEnoughPlayLevel->Value()) {
            Report(Event::TriggerEnoughPlayLevel, {{Name::Level, MatchModel->SelectLevel}});
        }
        LogPowerItemUseEvent();
        break;
    case GameFail:
        parameters = EndParameters();
        // Only a fail carries its reason; the clear and the give-up send the end parameters alone.
        parameters.emplace_back(Name::Failure, ToString(MatchModel->Failure));
        Report(Event::PlayLevelEnd, parameters);
        LogPowerItemUseEvent();
        break;
    case GameContinue:
        Report(Event::PlayLevelContinue, parameters);
        break;
    case GameGiveUp:
        // Unlike a clear or a fail, giving up sends no power item events.
        Report(Event::PlayLevelEnd, EndParameters());
        break;
    // These states are listed without a default, so that a compiler can warn when a new state is
    // not handled.
    case BoostTime:
    case Shuffling:
    case End:
        break;
    }
}

// Move is the limit at the time of the event and not the one in the level file: it has been scaled
// by the settings, and a MovePlus booster raises it by one.
WorldMatchViewModel::Parameters WorldMatchViewModel::BaseParameters() const {
    const palq::LevelData& level = *MatchModel->LevelData;
    return {{Name::AppSuperState, GameStateModel->SuperState->Value()},
            {Name::LevelId, level.Id},
            {Name::Level, MatchModel->SelectLevel},
            {Name::Difficult, ToString(level.DifficultLevel)},
            {Name::Move, level.limit_Move}};
}

WorldMatchViewModel::Parameters WorldMatchViewModel::EndParameters() const {
    const SSD statistics = GameModel->GameData.SSD_GetData(MatchModel->SelectLevel);
    const auto& used = MatchFrameViewModel::Instance->CashUseCnt;
    Parameters parameters = BaseParameters();
    // ItemUseCount is the sum over all power items: uses of 1, 0 and 2 are reported as 3. Result
    // repeats the state that caused the event.
    parameters.insert(parameters.end(), {{Name::PlayCount, statistics.TotalPlayCount},
                                         {Name::FailureCount, statistics.TotalFailureCount},
                                         {Name::ClearCount, statistics.TotalClearCount},
                                         {Name::ItemUseCount, std::reduce(used.begin(), used.end())},
                                         {Name::Score, MatchModel->GameScore},
                                         {Name::Star, MatchModel->StarCount},
                                         {Name::Result, ToString(MatchModel->MatchState)}});
    return parameters;
}

void WorldMatchViewModel::LogPlaying() {
    int chosen = 0;
    for (const auto& [type, count] : MatchModel->GetAppliedBoostItem()) {
        chosen += count;
    }
    Parameters parameters = BaseParameters();
    // The count goes in as the second entry, right after AppSuperState. BaseParameters returns
    // five entries, so that position exists.
    parameters.emplace(std::next(parameters.begin()), Name::ItemUseCount, chosen);
    Report(Event::PlayLevelPlaying, parameters);
    LogBoostItemUseEvent();
}

void WorldMatchViewModel::LogBoostItemUseEvent() {
    for (const auto& [type, count] : MatchModel->GetAppliedBoostItem()) {
        LogItemUsed("boost", ToString(type), count);
    }
}

void WorldMatchViewModel::LogPowerItemUseEvent() {
    for (const PowerItemType type : {PowerItemType::Hammer, PowerItemType::Bomb, PowerItemType::Rainbow}) {
        // CashUseCnt is indexed by the value of PowerItemType, and a list that is too short
        // throws.
        LogItemUsed("power", ToString(type), MatchFrameViewModel::Instance->CashUseCnt.at(ToInt(type)));
    }
}

void WorldMatchViewModel::LogItemUsed(std::string type, std::string name, int count) {
    // Items that were not used send nothing, so callers can pass every kind without checking.
    if (count > 0) {
        Report(Event::ItemUsed, {{Name::ItemType, std::move(type)},
                                 {Name::ItemName, std::move(name)},
                                 {Name::Level, MatchModel->SelectLevel},
                                 {Name::Difficult, ToString(MatchModel->LevelData->DifficultLevel)},
                                 {Name::ItemCount, count}});
    }
}

} // namespace palq
