#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "game/core/tables/TableRows.hpp"

namespace palq {

class AnimationSequencer;

/// The panel inside the result that reveals the gold box of a level that was cleared for the first time, and the
/// paying of that box.
class GoldBoxPopup : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> ClosedGoldBox;
    Ref<SceneObject> OpendGoldBox;
    Ref<AnimationSequencer> GoldBox;
    Ref<AnimationSequencer> CharacterSequencer;

    /// Whether the row is the box of the level that the player has yet to clear.
    static bool GoldBoxPredicate(const palq::GoldBox& row);
    /// Pays the box of the level that the player has just cleared, and takes it from the table so that it pays once;
    /// empty when that level has no box. A negative amount stands for a character, which pays no gold.
    static std::optional<int> TakeReward();
    /// Shows the box that held `amount`, and opens it. `OnChecked` learns at once whether there is gold, and how much.
    void RevealReward(int amount, const Callback<bool, int>& OnChecked, Callback<int> OnAnimationEnded);
    void OnClickSkip();

private:
    Routine GoldGetAnimation(Callback<> complete);
    Routine CharacterGetAnimation(Callback<> complete);
    void ShowBox(bool opened);
    void AllowEnd() { isContinue = true; }

    bool isContinue = false;
};

/// Shows an opened box for a second, and then the gift that was in it.
class OpenGoldBox : public Component {
private:
    void OnStart() override;
    Routine ShowGift();
};

} // namespace palq
