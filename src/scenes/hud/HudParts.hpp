#pragma once

#include <limits>

#include "engine/scene/Template.hpp"
#include "scenes/theme/Theme.hpp"

/// The builders of the HUD's parts, each of which fills its share of the view model's fields.
namespace palq {

class MatchFrameViewModel;
struct GameScene;

/// Level, moves, goals and score, under a parent at the top of the screen.
void AddHudTop(SceneObject& top, MatchFrameViewModel& hud);
/// Pause, power items, the skip button and the hunters' target, under a parent at the bottom of the screen.
void AddHudBottom(SceneObject& bottom, MatchFrameViewModel& hud);
void SetHudTemplates(MatchFrameViewModel& hud);
Template ScoreTextTemplate();

void BuildTutorial(const GameScene& scene, MatchFrameViewModel& hud);

/// A label that takes its text from the table.
ui::Label& AddTableLabel(SceneObject& parent, int text, const TextStyle& style, Vec2 at, Vec2 box);
/// How round a tutorial's spotlight is on a card, whose hole is a little larger than it, and on a round button.
inline constexpr float kCardSpotlight = 38;
inline constexpr float kRoundSpotlight = std::numeric_limits<float>::infinity();

/// Lets tutorial pages point at the object, and gives their spotlight on it that corner radius.
void AddTutorialPin(SceneObject& object, std::string name, float spotlightRadius);

} // namespace palq
