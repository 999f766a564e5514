#pragma once

#include <utility>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "game/core/level/ItemType.hpp"
#include "messaging/Events.hpp"

namespace palq {

class GameSettings;

/// Shows and hides the HUD, keeps it clear of the banner, and floats scores up from the board.
class MatchFrameView : public Component {
public:
    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<FloatVariable> BannerWidth;
    Ref<FloatVariable> BannerHeight;
    /// Writing it shows a score, with the position and the ColorType below.
    Ref<IntegerVariable> TextScore;
    Ref<Vector3Variable> TextPosition;
    Ref<IntegerVariable> TextColor;
    CallbackList<> BonusSkipEvent;
    Ref<palq::GameSettings> GameSettings;
    Template ScoreTextTemplate;

    // The letters and the outline of a score, by the colour of its piece.
    Color _orange = Color::Hex(0xff7d00);
    Color _orange_effect = Color::Hex(0x7d3c00);
    Color _red = Color::Hex(0xff2828);
    Color _red_effect = Color::Hex(0x7d1414);
    Color _yellow = Color::Hex(0xffff00);
    Color _yellow_effect = Color::Hex(0x7d7d00);
    Color _purple = Color::Hex(0xff00ff);
    Color _purple_effect = Color::Hex(0x7d007d);
    Color _blue = Color::Hex(0x00a0ff);
    Color _blue_effect = Color::Hex(0x00507d);
    Color _green = Color::Hex(0x10e410);
    Color _green_effect = Color::Hex(0x087208);
    Color _white = Color::White();
    Color _white_effect = Color::Hex(0x383a3a);

    void SetVisible(bool visible);
    void UpdatePosition();
    Routine AdjustBannerPosition();
    /// `pos` is in the board's world.
    void OnScoreText(int Score, Vec3 pos, ColorType type);
    Routine ProcessScoreText();
    void SkipBonus() { BonusSkipEvent(); }

private:
    void OnCreate() override;
    void OnStart() override;

    void FollowVisibility() { SetVisible(Visibility->Value()); }
    void ShowSharedScore();
    std::pair<Color, Color> ColorsOf(ColorType type) const;
};

/// Passes on the press of a skip button.
class BonusSkipView : public Component {
public:
    Ref<GameEvent> OnBonusSkip;

    void Skip() { OnBonusSkip->Raise(); }
};

} // namespace palq
