#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Moves on to the next picture behind the board after a set number of matches.
class MatchBackgroundViewModel : public Component {
public:
    // Set by the scene.
    Ref<IntegerVariable> SpriteIndex;
    Ref<IntegerVariable> SpriteCount;
    Ref<IntegerVariable> SpriteChangeMatchCount;
    /// Raised for each match.
    Ref<GameEvent> ChangeBackgroundCommand;

private:
    void OnCreate() override;
    void CountMatch();

    int matchCount = 0;
};

/// Shows the chosen picture in the first image at or under its object.
class MatchBackgroundView : public Component {
public:
    // Set by the scene.
    Ref<IntegerVariable> SpriteIndex;
    std::vector<Sprite> Sprites;

private:
    void OnCreate() override;
    void ShowSprite();
};

} // namespace palq
