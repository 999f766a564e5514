#pragma once

#include <vector>

#include "game/platform/analytics/FirebaseEvents.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

class GameSettings;

/// Asks whether the player likes the game. Any answer ends the asking; closing it only puts it off.
class ReviewPopup : public BasePopup {
public:
    // Set by the scene.
    Ref<palq::GameSettings> GameSettings;
    Ref<SceneObject> HappyButton;
    Ref<SceneObject> UnhappyButton;

    /// Called once, on a happy answer.
    Callback<> OnHappy;

    void Init() override;
    void SelectHappy();
    void SelectUnHappy();
    void BackButtonClick() override;

    std::vector<FirebaseEventParameter> CreateReviewParameter() const;
    /// The time as an impression is stored: in seconds since the Unix epoch.
    static std::int64_t Now();
    static void SaveImpression();
    static void SaveResponse();

private:
    void Report(FirebaseEventName event) const;
    void Close() const;
};

} // namespace palq
