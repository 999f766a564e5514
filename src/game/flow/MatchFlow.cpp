/*
 * Holds the steps that every kind of match shares, from the scene's commands to the match model
 * and back to the variables that the screens watch. A derived BeginMatch calls LoadLevel, may
 * change the loaded LevelData, and then hands it over with StartLevel. From there on the model's
 * events publish the state and the score texts.
 */
#include "game/flow/MatchFlow.hpp"

#include <algorithm>

#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"

namespace palq {

void MatchFlow::OnCreate() {
    MatchModel->StartEvent->RegisterListener({this, &MatchFlow::PublishState});
    MatchModel->EndEvent->RegisterListener({this, &MatchFlow::PublishState});
    // BeginMatch, CompleteBoost and EndMatch are virtual, so these registrations reach the
    // overrides of the derived class.
    StartCommand->RegisterListener({this, &MatchFlow::BeginMatch});
    BoostCompleteCommand->RegisterListener({this, &MatchFlow::CompleteBoost});
    EndCommand->RegisterListener({this, &MatchFlow::EndMatch});
    ExitCommand->RegisterListener({this, &MatchFlow::ExitMatch});
}

void MatchFlow::CompleteBoost() {
    MatchModel->TransitBoostTimeState();
}

void MatchFlow::ExitMatch() {
    MatchModel->EndGame();
}

// After a failure LevelData is either null or still the previous level, so the caller must not go
// on to StartLevel.
bool MatchFlow::LoadLevel(const LevelChoice& choice) {
    try {
        LevelData = GameDataSystem::LoadLevel(choice.location, choice.dataSet, choice.level);
        if (!LevelData) {
            throw std::runtime_error("it is missing or faulty");
        }
    } catch (const std::exception& error) {
        Log::Error("Level {} of \"{}\" cannot be loaded: {}", choice.level, choice.dataSet, error.what());
        OnLevelLoadFailed();
        return false;
    }
    return true;
}

// The percent comes from the remote configuration, and the moves stay within what a level file may hold: the bonus
// phase after a clear takes a turn for each move left.
void MatchFlow::ScaleMoveLimit() {
    // Changes LevelData in place, so it belongs between LoadLevel and StartLevel, once for each
    // load. Fractions are cut off: 50 percent of 25 moves gives 12, and 0 percent still leaves 1.
    constexpr float kLeastMoves = 1;
    constexpr float kMostMoves = LevelBounds::kMostMoves;
    constexpr float kWhole = 100;
    // In single precision throughout, as the percents are meant: 105 percent of 60 moves gives 62, where double
    // precision would give 63. Any percent gives a finite float, which the clamp brings within an int.
    const float percent = static_cast<float>(GameSettings->LimitMovePercent);
    const float scaled = percent / kWhole * static_cast<float>(LevelData->limit_Move);
    LevelData->limit_Move = static_cast<int>(std::clamp(scaled, kLeastMoves, kMostMoves));
}

void MatchFlow::ClearBoostItems() {
    for (const Ref<BoolVariable>& selected : BoostItemsSelected) {
        selected->SetValue(false);
    }
    for (const Ref<IntegerVariable>& count : BoostItemCounts) {
        count->SetValue(0);
    }
}

bool MatchFlow::AreBoostItemsLocked(const LevelChoice& choice) const {
    return TutorialViewModel::Instance->HasTutorial(choice.dataSet, choice.level) ||
           choice.level < BoostItemRequireLevel->Value();
}

void MatchFlow::StartLevel(const LevelChoice& choice, bool dangerMode) {
    PlayLevel->SetValue(choice.level);
    PlayDifficult->SetValue(ToInt(LevelData->DifficultLevel));

    MatchModel->CurrentSetName = choice.dataSet;
    MatchModel->SelectLevel = choice.level;
    // Cleared first, or every further match would publish each score text once more.
    MatchModel->ScoreTextEvent.Clear();
    MatchModel->ScoreTextEvent.Add({this, &MatchFlow::PublishScoreText});
    MatchModel->ExtremeLevel = dangerMode;
    MatchModel->StartGame(*LevelData);
    // The model's own level is taken back, so that changes made during play, such as an extra
    // move, show up here.
    LevelData = MatchModel->LevelData;
}

void MatchFlow::ResumeAfterFail() {
    MissionViewModel::Instance->ContinueBonus(MatchModel->LastContinueType);
    MatchModel->ContinueGame();
}

void MatchFlow::PublishState() {
    MatchState->SetValue(ToString(MatchModel->MatchState));
}

void MatchFlow::PublishScoreText(int score, Vec3 position, ColorType color) {
    // Position and color go first, so that a listener on TextScore finds those of the same text.
    TextPosition->SetValue(position);
    TextColor->SetValue(ToInt(color));
    TextScore->SetValue(score);
}

} // namespace palq
