#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/settings/ApplicationDataLocation.hpp"
#include "messaging/Events.hpp"

namespace palq {

class ApplicationSettings;
class DevelopmentSetting;
class GameSettings;
class MatchModel;

/// What the matches of the world map, of a preview and of a tournament have in common: loading a level, handing it to
/// the match controller, and telling the screens about it.
class MatchFlow : public Component {
public:
    // Set by the scene. The lists of the boosters are by BoostItemType.
    Ref<StringVariable> MatchState;
    Ref<IntegerVariable> PlayLevel;
    Ref<IntegerVariable> PlayDifficult;
    /// The latest floating score text; the score is written last.
    Ref<IntegerVariable> TextScore;
    Ref<Vector3Variable> TextPosition;
    Ref<IntegerVariable> TextColor;
    std::vector<Ref<BoolVariable>> BoostItemsSelected;
    std::vector<Ref<IntegerVariable>> BoostItemCounts;
    Ref<BoolVariable> BoosItemLock;
    Ref<IntegerVariable> BoostItemRequireLevel;
    Ref<IntegerEvent> StartCommand;
    /// Play was pressed in the preparation popup.
    Ref<GameEvent> BoostCompleteCommand;
    Ref<IntegerEvent> EndCommand;
    Ref<IntegerEvent> ExitCommand;
    Ref<palq::MatchModel> MatchModel;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<palq::GameSettings> GameSettings;
    Ref<palq::DevelopmentSetting> DevelopmentSetting;
    /// No match has begun, because its level could not be loaded.
    CallbackList<> OnLevelLoadFailed;

    /// The level of the latest match, as play has changed it.
    std::shared_ptr<palq::LevelData> LevelData;

protected:
    struct LevelChoice {
        ApplicationDataLocation location;
        std::string dataSet;
        int level = 0;
    };

    void OnCreate() override;

    virtual void BeginMatch(int level) = 0;
    virtual void CompleteBoost();
    virtual void EndMatch() { ExitMatch(); }
    void ExitMatch();

    /// On a failure it tells OnLevelLoadFailed, and is false.
    bool LoadLevel(const LevelChoice& choice);
    void ScaleMoveLimit();
    /// Leaves none chosen, and none owned.
    void ClearBoostItems();
    bool AreBoostItemsLocked(const LevelChoice& choice) const;
    void StartLevel(const LevelChoice& choice, bool dangerMode);
    /// Gives the help that belongs to the last fail, and lets the match go on.
    void ResumeAfterFail();

private:
    void PublishState();
    void PublishScoreText(int score, Vec3 position, ColorType color);
};

} // namespace palq
