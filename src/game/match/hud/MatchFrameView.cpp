/*
 * Shows and hides the HUD, fits it to the banner and floats scores up from the board, mostly in
 * answer to shared variables. OnCreate connects the handlers, and OnStart fills the pool that
 * OnScoreText draws its labels from. A change of TextScore makes ShowSharedScore read position and
 * colour as well, so those two must be written before the score.
 */
#include "game/match/hud/MatchFrameView.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/hud/HudSpace.hpp"
#include "game/screens/layout/AdsHeightController.hpp"

namespace palq {
namespace {

constexpr int kPooledScoreTexts = 25;

/// Pops up, rises and fades.
Sequence FloatAway(ui::Label& label) {
    constexpr float kPopScale = 1.5f;
    constexpr float kPopSeconds = 0.2f;
    constexpr float kLingerSeconds = 2;
    constexpr float kRise = 0.1f * kHudUnit;
    constexpr float kRiseAt = 0.5f;
    constexpr float kRiseSeconds = 0.4f;
    constexpr float kFadeAt = 0.7f;
    constexpr float kFadeSeconds = 0.3f;
    SceneObject& object = label.Object();
    // The appended steps take 0.2 + 0.2 + 2 = 2.4 seconds, and the inserted ones run alongside.
    // The label rises from 0.5 to 0.9 and fades from 0.7 to 1.0, so it is invisible well before
    // the sequence ends and OnScoreText returns it to the pool.
    return Sequence(object)
        .Append(Tween::Scale(object, kPopScale, kPopSeconds).Ease(Ease::OutCubic))
        .Append(Tween::Scale(object, 1, kPopSeconds).Ease(Ease::OutBack))
        .AppendInterval(kLingerSeconds)
        .Insert(kRiseAt, Tween::MoveY(object, object.Position().y + kRise, kRiseSeconds))
        .Insert(kFadeAt, Tween::Fade(label, 0, kFadeSeconds));
}

} // namespace

void MatchFrameView::OnCreate() {
    Visibility->PropertyChanged.Add({this, &MatchFrameView::FollowVisibility});
    // The handler only hears later changes, so the current value is applied once by hand.
    FollowVisibility();
    TextScore->PropertyChanged.Add({this, &MatchFrameView::ShowSharedScore});
    BannerHeight->PropertyChanged.Add({this, &MatchFrameView::UpdatePosition});
}

void MatchFrameView::OnStart() {
    ObjectPoolSystem::Instance->CreatePool(ScoreTextTemplate, kPooledScoreTexts);
}

void MatchFrameView::SetVisible(bool visible) {
    Object().SetActive(visible);
    UpdatePosition();
}

void MatchFrameView::UpdatePosition() {
    StartRoutine(AdjustBannerPosition());
}

Routine MatchFrameView::AdjustBannerPosition() {
    // Only the height triggers an update. Waiting for the end of the frame lets a width written in
    // the same frame count too.
    co_await EndOfFrame();
    const Ref<AdsHeightController> top = Object().GetInChildren<AdsHeightController>();
    if (!top) {
        co_return;
    }
    const BannerAdOptions& banner = GameSettings->BannerAdOptionsInLevel;
    // Space is kept free only for a banner that is in use, takes room of its own and is shown to a
    // player who has ads.
    if (!banner.Use || banner.Overlay || GameModel::Instance->GameData.IsAdsFree) {
        top->Reset();
    } else {
        top->Resize(BannerWidth->Value(), BannerHeight->Value());
    }
}

void MatchFrameView::OnScoreText(int Score, Vec3 pos, ColorType type) {
    auto& label = ObjectPoolSystem::Instance->GetObject<ui::Label>(ScoreTextTemplate, Object());
    label.Text = std::to_string(Score);
    // A reused label was faded out at the end of its last flight, so it is made opaque again.
    label.Color = Color::White();
    std::tie(label.Style.color, label.Style.outlineColor) = ColorsOf(type);

    SceneObject& object = label.Object();
    object.SetPosition(BoardToHud(pos));
    // Starts from nothing, so that the first step of FloatAway makes it pop up.
    object.SetLocalScale(0);
    FloatAway(label).OnComplete({&object, [&object] { ObjectPoolSystem::Instance->Restore(object); }});
}

Routine MatchFrameView::ProcessScoreText() {
    co_await EndOfFrame();
    ShowSharedScore();
}

void MatchFrameView::ShowSharedScore() {
    OnScoreText(TextScore->Value(), TextPosition->Value(), static_cast<ColorType>(TextColor->Value()));
}

std::pair<Color, Color> MatchFrameView::ColorsOf(ColorType type) const {
    switch (type) {
    case ColorType::RED:
        return {_red, _red_effect};
    case ColorType::YELLOW:
        return {_yellow, _yellow_effect};
    case ColorType::GREEN:
        return {_green, _green_effect};
    case ColorType::BLUE:
        return {_blue, _blue_effect};
    case ColorType::PURPLE:
        return {_purple, _purple_effect};
    case ColorType::ORANGE:
        return {_orange, _orange_effect};
    // Also catches numbers from TextColor that match no colour above.
    default:
        return {_white, _white_effect};
    }
}

} // namespace palq
