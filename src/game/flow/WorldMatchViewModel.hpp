#pragma once

#include "engine/scene/Template.hpp"
#include "game/flow/MatchFlow.hpp"
#include "game/platform/analytics/FirebaseEvents.hpp"

namespace palq {

class GameModel;
class GameStateModel;

/// Runs the levels that the player starts from the world map: their boosters, their continues, what the map learns of
/// the result, and their analytics.
class WorldMatchViewModel : public MatchFlow {
public:
    // Set by the scene.
    /// These two carry the name of a BoostItemType.
    Ref<StringEvent> BoostToggleCommand;
    Ref<StringEvent> BuyBoostItemCommand;
    Ref<IntegerEvent> RestartCommand;
    Ref<IntegerEvent> NextLevelCommand;
    /// Raises whichever of the next three applies.
    Ref<GameEvent> ContinueCommand;
    Ref<GameEvent> ContinueFreeCommand;
    Ref<GameEvent> ContinueAdCommand;
    Ref<GameEvent> ContinueGoldCommand;
    /// The level whose clear is reported as an event of its own.
    Ref<IntegerVariable> TriggerEnoughPlayLevel;
    /// By BoostItemType: what lands on the cell, each with an animator. Extra moves have none.
    std::vector<Template> BoostItemAnimations;
    Ref<palq::GameModel> GameModel;
    Ref<palq::GameStateModel> GameStateModel;

    bool IsContinueFree() const;
    Routine ApplyBoostItem(std::string type, int boardIndex);

    // Analytics (WorldMatchAnalytics.cpp)

    void LogEvent();
    void LogBoostItemUseEvent();
    void LogPowerItemUseEvent();

private:
    using Parameters = std::vector<FirebaseEventParameter>;

    void OnCreate() override;
    void BeginMatch(int level) override;
    void CompleteBoost() override;
    void EndMatch() override;

    LevelChoice ChooseLevel(int level) const;
    void ToggleBoostItem(const std::string& name);
    static void OpenBoostItemShop(const std::string& name);
    void StartBoostItem(std::string type, int boardIndex);
    void EndAndPlayOn(bool selectNextLevel);

    void ChooseContinue();
    void Continue();
    void ContinueForAd();
    void ContinueForGold();

    Parameters BaseParameters() const;
    Parameters EndParameters() const;
    void LogPlaying();
    void LogItemUsed(std::string type, std::string name, int count);
};

} // namespace palq
