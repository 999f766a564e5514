/*
 * Supplies the templates for what plays over the match HUD for a moment: particle sprays, ribbons
 * with text, a warning about moves, three animated tools and a glow. The builders receive a scene
 * object and hang panels, images and looping or finite clips on it. SetHudTemplates pairs them
 * with names and stores them in the view model's slots, so nothing is built until a template is
 * run. Layering comes from three consecutive panel depths above the HUD's own. ScoreTextTemplate
 * stands apart and returns its template to the caller.
 */
#include "engine/motion/Animator.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/hud/AnimationText.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "scenes/hud/HudParts.hpp"
#include "scenes/match/Sprays.hpp"
#include "scenes/shell/GameScene.hpp"

namespace palq {
namespace {

using namespace theme;

// Ids for AddTableLabel, which takes them in place of a literal text.
constexpr int kTextBonusTime = 910006;
constexpr int kTextShuffling = 910007;
constexpr int kTextFewMoves = 910008;

// The panels of what plays over the HUD, from the back.
constexpr int kFlyingDepth = PanelDepth::kHud + 1;
// Shared by the sprays' sorting order and the tools' panels, which puts both above the flyers and
// below the banners.
constexpr int kSparkleDepth = PanelDepth::kHud + 2;
constexpr int kBannerDepth = PanelDepth::kHud + 3;

constexpr Color kSunny = Color::Hex(0xffe14a);

/// Sprays are measured in the board's units.
Template Glitter(std::string name, std::function<void(Sprays&)> compose) {
    // The composer is moved into the lambda, so the template owns it and can be run many times
    // after the caller's function object is gone.
    return {std::move(name), [compose = std::move(compose)](SceneObject& object) {
                // One board unit becomes kWorldPixelsPerUnit pixels, so the composers can pass
                // board lengths without converting them.
                object.SetLocalScale({kWorldPixelsPerUnit, kWorldPixelsPerUnit, 1});
                Sprays sprays(object);
                compose(sprays);
                // The emitter is filled after compose has run, because Made() has nothing to list
                // before that.
                auto& emitter = object.Add<ParticleEmitter>();
                emitter.m_One_MatSystem = false;
                emitter.m_ListParticle = sprays.Made();
                // This object gets no panel to order it, so the depth is written into the systems
                // themselves.
                for (const Ref<ParticleSystem>& system : sprays.Made()) {
                    system->SortingOrder = kSparkleDepth;
                }
            }};
}

void GoalGlitter(Sprays& sprays) {
    sprays.Wave("fx-ring", 1.3f, 0.3f, kSunny);
    sprays.Sparks("fx-sparkle", 6, 0.26f, 0.7f, {kSunny, Color::White()});
}

void StarGlitter(Sprays& sprays) {
    sprays.Flash("fx-flare", 1.6f, 0.35f, kSunny);
    sprays.Sparks("fx-star", 10, 0.24f, 0.9f, kSunny);
}

void RelicDust(Sprays& sprays) {
    // Debris hands back the system it made, and its emission area is changed to a box here.
    sprays.Debris("frosting", 12).Shape = ParticleSystem::Area::Box;
}

// The image starts without a sprite, so one has to be supplied after the template has run.
// KeepAspect then holds that sprite's proportions.
void BuildFlyer(SceneObject& object) {
    object.Add<ui::Panel>(kFlyingDepth);
    object.Add<ui::Image>().KeepAspect = true;
}

/// A ribbon that pops up, stays and shrinks away within that time.
ui::Image& AddBanner(SceneObject& object, int text, float seconds) {
    // The seconds passed in must be more than 0.4, the sum of these two, or the hold would end
    // before the pop does and the keys would be out of order. With 1.1 the ribbon is at full size
    // from 0.25 to 0.95.
    constexpr float kPopSeconds = 0.25f;
    constexpr float kLeaveSeconds = 0.15f;
    object.Add<ui::Panel>(kBannerDepth);
    ui::Image& ribbon = AddImage(object, "popup-ribbon");
    AddTableLabel(ribbon.Object(), text, OnRibbon(56), {0, 20}, {400, 76});
    // Scaling the ribbon carries its children along, so the label and whatever a caller adds to
    // the returned image pop and shrink with it.
    object.Add<Animator>().AddState("Show", Clip().Scale(ribbon.Object(), {{0, 0},
                                                                           {kPopSeconds, 1, Ease::OutBack},
                                                                           {seconds - kLeaveSeconds, 1},
                                                                           {seconds, 0, Ease::InBack}}));
    return ribbon;
}

void BuildBonusBanner(SceneObject& object) {
    // Drives the ribbon, the rays and the restore time together, so a change here keeps the three
    // ending at the same moment.
    constexpr float kSeconds = 1.1f;
    SceneObject& ribbon = AddBanner(object, kTextBonusTime, kSeconds).Object();
    // Negative depths stack the decorations behind the ribbon: the mascot at -1, the rays behind
    // it at -2.
    AddImage(ribbon, "mascot-cheering", {0, 160}, Vec2(240)).Depth = -1;
    ui::Image& rays = AddImage(ribbon, "sun-rays", {0, 60}, Vec2(900));
    rays.Depth = -2;
    rays.Object().Add<Animator>().AddState("Turn", Clip().Turn(rays.Object(), {{0, 0}, {kSeconds, -30, Ease::Linear}}));
    object.Add<EffectRestore>().RestoreTime = kSeconds;
}

void BuildShuffleBanner(SceneObject& object) {
    constexpr float kSeconds = 2;
    auto& banner = object.Add<AnimationText>();
    // Pads the list so that emplace_back puts the banner at index kShufflingText exactly. The
    // entries before it stay default-made.
    banner.text_spr.resize(MatchFrameViewModel::kShufflingText);
    banner.text_spr.emplace_back(AddBanner(object, kTextShuffling, kSeconds));
}

/// Stands on the moves' plate: a ring that spreads from it three times, and a note beside it.
void BuildMoveWarning(SceneObject& object) {
    // One spread of the ring takes 0.7 s, so the note's three beats last 2.1 s.
    constexpr float kBeatSeconds = 0.7f;
    constexpr float kSeconds = 3 * kBeatSeconds;
    object.Add<ui::Panel>(kBannerDepth);
    ui::Image& ring = AddImage(object, "fx-ring", {}, Vec2(150));
    ring.Color = Color::Hex(0xff2e4d);
    // The ring has an animator of its own because its 0.7 s loop runs independently of the note's
    // single 2.1 s clip.
    ring.Object().Add<Animator>().AddState("Beat",
                                           Clip()
                                               .Scale(ring.Object(), {{0, 0.9f}, {kBeatSeconds, 2, Ease::OutQuad}})
                                               .Fade(ring, {{0, 1}, {kBeatSeconds, 0}})
                                               .Looping());

    SceneObject& note = AddImage(object, "tag-pink", {348, -69}, {466, 68}).Object();
    AddTableLabel(note, kTextFewMoves, OnColor(Hue::Pink, 34), {0, 2}, {420, 50});
    object.Add<Animator>().AddState(
        "Show", Clip().Scale(note, {{0, 0}, {0.25f, 1, Ease::OutBack}, {kSeconds - 0.15f, 1}, {kSeconds, 0}}));
    // Sits beside the animator of the finite clip; the ring's loop has no end to wait for.
    object.Add<AnimatorRestore>();
}

// Returns the picture, not the effect's root, so the clips move the tool relative to wherever the
// root was placed.
SceneObject& AddTool(SceneObject& object, std::string_view sprite, float size) {
    object.Add<ui::Panel>(kSparkleDepth);
    return AddImage(object, sprite, {}, Vec2(size)).Object();
}

/// Starts below and to the right of its cell, winds up, and lands on it at 0.55 s.
void BuildHammer(SceneObject& object) {
    // The cell lies 200 left of and 190 above the effect's origin, so whatever places the effect
    // must allow for that. kRaised comes to (-90, 300) and kLanded to (-154, 212).
    constexpr Vec3 kCell{-200, 190, 0};
    constexpr Vec3 kRaised = kCell + Vec3(110, 110, 0);
    constexpr Vec3 kLanded = kCell + Vec3(46, 22, 0);
    SceneObject& hammer = AddTool(object, "fx-hammer", 170);
    // Position and turn reach the blow together at 0.55, so a change of timing has to move both
    // keys. The hammer then swings back from 115 to 95 and shrinks away between 0.7 and 0.85.
    object.Add<Animator>().AddState(
        "Strike",
        Clip()
            .Position(hammer,
                      {{0, {}}, {0.3f, kRaised, Ease::OutQuad}, {0.45f, kRaised}, {0.55f, kLanded, Ease::InQuad}})
            .Turn(hammer, {{0, 30}, {0.45f, 0}, {0.55f, 115, Ease::InQuad}, {0.7f, 95}})
            .Scale(hammer, {{0, 0}, {0.2f, 1, Ease::OutBack}, {0.7f, 1}, {0.85f, 0, Ease::InQuad}}));
}

/// Rolls along the row, then along the column, and comes down at 1.6 s.
void BuildRollingPin(SceneObject& object) {
    constexpr float kReach = 110;
    SceneObject& pin = AddTool(object, "fx-rolling-pin", 170);
    // The X keys are back at 0 by 0.7 and the Y keys leave 0 at 0.75, so the two rolls don't mix
    // into a diagonal. The pin turns from 45 to -45 between 0.65 and 0.8, across that gap.
    object.Add<Animator>().AddState(
        "Roll",
        Clip()
            .X(pin, {{0.15f, 0}, {0.3f, -kReach}, {0.55f, kReach}, {0.7f, 0}})
            .Y(pin, {{0.75f, 0}, {0.9f, kReach}, {1.15f, -kReach}, {1.3f, 0}})
            .Turn(pin, {{0, 45}, {0.65f, 45}, {0.8f, -45}, {1.3f, -45}, {1.6f, 0}})
            .Scale(pin, {{0, 0}, {0.2f, 1, Ease::OutBack}, {1.3f, 1}, {1.5f, 1.5f}, {1.6f, 0.7f, Ease::InQuad}}));
}

void BuildWhisk(SceneObject& object) {
    constexpr int kStirs = 8;
    constexpr float kStirSeconds = 0.1f;
    constexpr float kSeconds = kStirs * kStirSeconds;
    SceneObject& whisk = AddTool(object, "fx-whisk", 170);
    Keys<float> turns;
    Keys<float> sways;
    // Runs to kStirs inclusive: eight stirs need nine keys, and the last falls at 0.8 s, where the
    // scale reaches 0. Even keys lean to +14 and odd ones to -14, so stir 3 gives -14 at 0.3 s.
    for (int stir = 0; stir <= kStirs; ++stir) {
        const float side = stir % 2 == 0 ? 1 : -1;
        turns.push_back({static_cast<float>(stir) * kStirSeconds, 14 * side});
        // Takes over the time of the turn's key, which keeps sway and tilt in step.
        sways.push_back({turns.back().time, 14 * side});
    }
    object.Add<Animator>().AddState(
        "Stir", Clip()
                    .Turn(whisk, turns)
                    .X(whisk, sways)
                    .Scale(whisk, {{0, 0}, {0.2f, 1, Ease::OutBack}, {kSeconds - kStirSeconds, 1.1f}, {kSeconds, 0}}));
}

void BuildBreadGlow(SceneObject& object) {
    auto& glow = object.Add<ui::Image>(Sprite("layer-combine-bread-glow"));
    // The loop starts and ends at 0.3, so it repeats without a jump. It has no end of its own, so
    // whoever spawns the glow has to remove it.
    object.Add<Animator>().AddState("Glow", Clip().Fade(glow, {{0, 0.3f}, {0.15f, 1}, {0.3f, 0.3f}}).Looping());
}

} // namespace

// Has to run before the HUD spawns one of these effects.
void SetHudTemplates(MatchFrameViewModel& hud) {
    hud.PF_GetMissionItem = {"GoalFlyer", BuildFlyer};
    hud.PF_ApplyMissionEffect = Glitter("GoalGlitter", GoalGlitter);
    hud.PF_GetStarEffect = Glitter("StarGlitter", StarGlitter);
    hud.PF_ShakePiece = Glitter("RelicDust", RelicDust);
    hud.PF_TextShuffling = {"ShuffleBanner", BuildShuffleBanner};
    hud.PF_TextBonus = {"BonusBanner", BuildBonusBanner};
    hud.PF_MoveWarning = {"MoveWarning", BuildMoveWarning};
    hud.PF_Cash_Hammer = {"Hammer", BuildHammer};
    // The slot's name doesn't describe the tool: this one holds the rolling pin, and
    // PF_Cash_Thunder holds the whisk.
    hud.PF_Cash_Bomb = {"RollingPin", BuildRollingPin};
    hud.PF_Cash_Thunder = {"Whisk", BuildWhisk};
    hud.PF_CombineBreadOverlay = {"BreadGlow", BuildBreadGlow};
}

// The label is empty and brings no panel, so the spawner supplies both the text and a place to
// draw it.
Template ScoreTextTemplate() {
    return {"ScoreText", [](SceneObject& object) { object.Add<ui::Label>("", OnColor(Hue::Stone, 34)); }};
}

} // namespace palq
