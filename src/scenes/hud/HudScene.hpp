#pragma once

#include "game/match/hud/MissionKindSpriteSettings.hpp"
#include "messaging/Events.hpp"

namespace palq {

struct GameScene;
struct MatchParts;

/// What the match's HUD shares with the flows and the popups.
struct HudAssets {
    HudAssets();

    Ref<MissionKindSpriteSettings> GoalSprites;
    Ref<BoolVariable> Visible = MakeVariable<BoolVariable>("Hud.Visible");
    /// Carries the button that was pressed.
    Ref<SceneObjectEvent> Menu = Asset::Create<SceneObjectEvent>("Hud.Menu");
    Ref<GameEvent> Resize = Asset::Create<GameEvent>("Hud.Resize");
    Ref<GameEvent> HideUnlockEffects = Asset::Create<GameEvent>("Hud.HideUnlockEffects");
    Ref<FloatVariable> BannerWidth = MakeVariable<FloatVariable>("Hud.BannerWidth");
    Ref<FloatVariable> BannerHeight = MakeVariable<FloatVariable>("Hud.BannerHeight");

    /// Writing it floats a score up from the board, so the other two are written first.
    Ref<IntegerVariable> TextScore = MakeVariable<IntegerVariable>("Hud.TextScore");
    Ref<Vector3Variable> TextPosition = MakeVariable<Vector3Variable>("Hud.TextPosition");
    Ref<IntegerVariable> TextColor = MakeVariable<IntegerVariable>("Hud.TextColor");
};

/// The HUD, the tutorial and the choice of background, and Escape as the pause button.
void BuildHud(const GameScene& scene, const MatchParts& parts);

} // namespace palq
