/*
 * Fills the slots of an EffectSystem with templates for the effects of a match. Most are written
 * as composers, functions that add particle systems to a Sprays; the builder then hands what was
 * made to a ParticleEmitter. Accents go through a second Sprays and start by themselves when the
 * object is enabled. The line projectile, the laser, the missile, the sign and the default effect
 * have builders of their own, which fill the fields of their components directly. Nothing is
 * composed until a template's builder runs.
 */
#include "scenes/match/EffectTemplates.hpp"

#include "engine/motion/SpriteAnimation.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/effects/FXLaser.hpp"
#include "game/match/effects/FXProjectile.hpp"
#include "game/match/effects/ItemEffect.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/effects/SignEffect.hpp"
#include "scenes/match/Sprays.hpp"

namespace palq {
namespace {

constexpr Color kCream = Color::Hex(0xfff4cf);
constexpr Color kGold = Color::Hex(0xffd23c);
constexpr Color kFlame = Color::Hex(0xff8a1e);
constexpr Color kPink = Color::Hex(0xff8fd8);
constexpr Color kSky = Color::Hex(0x8fe6ff);
constexpr Color kMint = Color::Hex(0xb6ff9a);
constexpr Color kSoot = Color::Hex(0x8d7f99);

/// Missiles and projectiles fly at the depth of the board, and are seen over it and over a colour bomb at work.
constexpr int kFlyingOrder = 2;

using Composer = std::function<void(Sprays&)>;

// Runs the composer at once and then passes on the systems that it made, so the list has to be
// taken after the call. One_MatSystem is off here; Crumbs turns it on again for its sheet.
ParticleEmitter& AddEmitter(SceneObject& object, const Composer& compose) {
    Sprays sprays(object);
    compose(sprays);
    auto& emitter = object.Add<ParticleEmitter>();
    emitter.m_ListParticle = sprays.Made();
    emitter.m_One_MatSystem = false;
    return emitter;
}

// For systems that are in no emitter's list. It reaches what has been added so far, so call it
// after the last system is made.
void PlayAllOnEnable(const Sprays& sprays) {
    for (const Ref<ParticleSystem>& system : sprays.Made()) {
        system->PlayOnEnable = true;
    }
}

/// `accents` play along untouched by the tint or the frames of a play, and must end before the rest.
void AddAccents(SceneObject& object, const Composer& accents) {
    // A Sprays of their own keeps the accents out of the list that the ParticleEmitter gets.
    Sprays sprays(object);
    accents(sprays);
    PlayAllOnEnable(sprays);
}

// The builder holds copies of the name's composers, since it can run after this call has returned,
// and more than once.
Template Emitter(std::string name, Composer compose, Composer accents = [](Sprays&) {}) {
    return {std::move(name), [=](SceneObject& object) {
                AddEmitter(object, compose);
                AddAccents(object, accents);
            }};
}

/// Crumbs of the colour whose group a play names.
Template Crumbs(std::string name, Composer accents) {
    return {std::move(name), [=](SceneObject& object) {
                // The frames of the colours lie one group after another, in the order red to
                // orange. The groups must be equally long, because their length is found below by
                // dividing the total.
                std::vector<Sprite> sheet;
                for (const char* color : {"red", "yellow", "green", "blue", "purple", "orange"}) {
                    std::ranges::copy(Sprays::FramesOf(std::string("crumb-") + color), std::back_inserter(sheet));
                }
                AddAccents(object, accents);
                // Capturing by reference is fine here, as AddEmitter calls the composer before it
                // returns.
                ParticleEmitter& emitter = AddEmitter(object, [&](Sprays& add) { add.Debris(sheet, 7, 0.34f); });
                emitter.m_One_MatSystem = true;
                emitter.m_ImageTotalCnt = static_cast<int>(sheet.size());
                // With six colours of 4 frames each, 24 frames would give groups of 4. A colour
                // with a frame more or less would shift the start of the groups after it.
                emitter.m_ImageBundleCnt = emitter.m_ImageTotalCnt / kColorCount;
                emitter.m_ImageRandom = true;
                // A crumb may be any frame of its colour's group, as the random count is the whole
                // group.
                emitter.m_ImageRandomCnt = emitter.m_ImageBundleCnt;
            }};
}

// The short burst of light shared by the crumbs and the donut. Its ring lasts 0.26 s and its flare
// 0.16 s, brief enough to serve as an accent.
void Pop(Sprays& add) {
    add.Wave("fx-ring", 1.15f, 0.26f, kCream).Blend = Blend::Additive;
    add.Flash("fx-flare", 0.95f, 0.16f);
}

void Dust(Sprays& add, Color color) {
    add.Smoke(4, 0.42f, 0.32f, color.WithAlpha(0.85f));
}

/// Something solid that breaks in a puff of dust.
Template Crumbling(std::string name, const char* material, Color dust) {
    // The composer keeps the pointer to the material's name and not a copy of the text, so the
    // name must outlive the template. The callers pass string literals; the same holds for
    // Shattering and Twinkle.
    return Emitter(std::move(name), [=](Sprays& add) {
        Dust(add, dust);
        add.Debris(material, 9, 0.32f);
    });
}

/// Something hard that breaks with a glint.
Template Shattering(std::string name, const char* material, Color glint) {
    return Emitter(std::move(name), [=](Sprays& add) {
        add.Flash("fx-flare", 1.1f, 0.22f, glint);
        add.Debris(material, 10, 0.32f);
        add.Sparks("fx-sparkle", 5, 0.26f, 0.6f, {Color::White(), glint});
    });
}

Template Twinkle(std::string name, const char* sprite, Color color) {
    return Emitter(std::move(name), [=](Sprays& add) {
        add.Wave("fx-ring", 1.3f, 0.4f, color);
        add.Flash("fx-flare", 1.3f, 0.3f, color);
        add.Sparks(sprite, 8, 0.3f, 0.75f, {Color::White(), color});
    });
}

/// The heart of an explosion that reaches that far from its centre.
void Blast(Sprays& add, float reach) {
    // Sizes and the number of streaks grow with the reach, while the times stay fixed. A reach of
    // 1.1 gives a wave of 2.86, bursts of 2.53 and 1.76, and 11 streaks.
    add.Wave("fx-shock-wave", reach * 2.6f, 0.4f, kCream);
    ParticleSystem& outer = add.Flash("fx-burst", reach * 2.3f, 0.32f, kFlame);
    ParticleSystem& inner = add.Flash("fx-burst", reach * 1.6f, 0.28f, kGold);
    // Additive light would wash the flame and the gold out towards white; normal blending lets
    // them keep their colours.
    outer.Blend = inner.Blend = Blend::Normal;
    // Both bursts use one sprite, so the inner one is turned to keep its outline from repeating
    // the outer one's.
    inner.StartRotation = 100;
    add.Flash("fx-glow", reach * 1.9f, 0.25f);
    add.Streaks(RoundToInt(10 * reach), 0.18f, reach * 1.4f, kCream);
}

// The flare has 0.6 of the size and of the time of the rays: a halo of 3.2 for 0.8 s has a flare
// of 1.92 for 0.48 s.
void Halo(Sprays& add, float size, float seconds) {
    add.Flash("fx-rays", size, seconds, kCream).Spin = 110;
    add.Flash("fx-flare", size * 0.6f, seconds * 0.6f);
}

// Gives ItemEffect a system for each of its named parts instead of a list, so there is no
// ParticleEmitter on this object.
void DefaultEffect(SceneObject& object) {
    Sprays add(object);
    auto& effect = object.Add<ItemEffect>();
    effect.touch = add.Wave("fx-ring", 0.9f, 0.3f);
    effect.Switching_Circle = add.Wave("fx-ring", 1.1f, 0.35f, kCream);
    effect.Switching_Shine = add.Sparks("fx-sparkle", 5, 0.24f, 0.45f, {Color::White(), kCream});
    effect.brustRing = add.Wave("fx-ring", 1.2f, 0.3f);
    effect.Powder = add.Sparks("fx-disc", 16, 0.16f, 0.8f);
    effect.Flash = add.Flash("fx-flare", 1.1f, 0.2f);
    // This order is not that of the crumb sheet in Crumbs, so the same index stands for different
    // colours in the two.
    for (const ColorType color :
         {ColorType::ORANGE, ColorType::RED, ColorType::YELLOW, ColorType::PURPLE, ColorType::BLUE, ColorType::GREEN}) {
        effect.m_ListColor.push_back(EffectSystem::GetColor(color));
    }
}

void SetPieceEffects(EffectSystem& fx) {
    fx.PF_DefaultEffect = {"DefaultEffect", DefaultEffect};
    fx.PF_DefaultPiece = Crumbs("DefaultPiece", Pop);
    fx.PF_TimeBombPieceEffect = Crumbs("TimeBombPieceEffect", Pop);
    // The stars are accents, so they stay pink and sky blue whichever colour the crumbs are given.
    fx.PF_ChameleonEffect = Crumbs("ChameleonEffect", [](Sprays& add) {
        Pop(add);
        add.Sparks("fx-star", 6, 0.24f, 0.7f, {kPink, kSky});
    });
    fx.PF_TimeBombClearEffect = Crumbling("TimeBombClearEffect", "clock", kSoot);
    fx.PF_SpiralEffect = Crumbling("SpiralEffect", "spiral", kSoot);
    fx.PF_DonutEffect = Emitter("DonutEffect", [](Sprays& add) {
        Pop(add);
        add.Debris("donut", 8, 0.32f);
        add.Sparks("fx-sprinkle", 12, 0.16f, 0.8f, {kSky, kGold});
    });
    fx.PF_ClamEffect = Emitter("ClamEffect", [](Sprays& add) {
        add.Debris("shell", 7);
        add.Sparks("fx-bubble", 7, 0.3f, 0.5f, kSky).Gravity = -7;
    });
    fx.PF_ItemChangeEffect = Twinkle("ItemChangeEffect", "fx-star", kGold);
    fx.PF_BlockEffect = Emitter("BlockEffect", [](Sprays& add) {
        add.Wave("fx-ring", 1, 0.3f);
        add.Sparks("fx-sparkle", 5, 0.3f, 0.55f);
    });
    fx.PF_ButterflyEffect = Emitter("ButterflyEffect", [](Sprays& add) {
        constexpr float kLongestFlight = 1.5f;
        constexpr Vec3 kBehindTheButterfly{0, 0, 0.1f};
        // The halo picks the butterfly out from the pieces that it flies over.
        add.Flash("fx-glow", 1.7f, kLongestFlight, kCream).ColorOverLife = {{0.8f, kCream}, {1, Color::Clear()}};
        // The trails are cut to the same 1.5 s as the halo. Left looping, they would go on after
        // the flight and the effect would not end.
        for (ParticleSystem* trail :
             {&add.Trail("fx-dot", 50, 0.3f, {kPink, kSky}), &add.Trail("fx-sparkle", 35, 0.34f, {kGold, kCream})}) {
            trail->Looping = false;
            trail->Duration = kLongestFlight;
        }
        // This comes last because Made lists what has been added so far; here it catches the halo
        // and both trails.
        for (const Ref<ParticleSystem>& system : add.Made()) {
            system->Object().SetLocalPosition(kBehindTheButterfly);
        }
    });
}

void SetLayerEffects(EffectSystem& fx) {
    fx.PF_WaferEffect = Crumbling("WaferEffect", "wafer", kCream);
    fx.PF_BreadEffect = Crumbling("BreadEffect", "bread", kCream);
    fx.PF_CakeEffect = Crumbling("CakeEffect", "cake", Color::White());
    fx.PF_IceCreamEffect = Crumbling("IceCreamEffect", "ice-cream", kPink);
    fx.PF_SpawnEffect = Crumbling("SpawnEffect", "stone", kSoot);
    fx.PF_S_TreeEffect = Crumbling("S_TreeEffect", "leaf", kMint);
    fx.PF_RelicHideEffect = Shattering("RelicHideEffect", "frosting", kMint);
    fx.PF_IceCageEffect = Shattering("IceCageEffect", "ice", kSky);
    fx.PF_LollyCageEffect = Shattering("LollyCageEffect", "lolly", kPink);
    fx.PF_LollyCageEffect2 = Emitter("LollyCageEffect2", [](Sprays& add) {
        add.Debris("lolly", 5, 0.38f);
        add.Sparks("fx-sprinkle", 10, 0.16f, 0.8f, {Color::White(), kPink});
    });
    // The crumbs take the colour of the play, while the dust and the bread are accents and keep
    // their own look.
    fx.PF_CrackerEffect = Crumbs("CrackerEffect", [](Sprays& add) {
        Dust(add, kCream);
        add.Debris("bread", 5);
    });
    fx.PF_BottleEffect = Emitter("BottleEffect", [](Sprays& add) {
        add.Flash("fx-flare", 1.1f, 0.22f, kGold);
        add.Debris("glass", 8, 0.32f);
        add.Debris("gold", 4);
    });
    fx.PF_BottleShine = Emitter("BottleShine", [](Sprays& add) {
        add.Flash("fx-glow", 1.3f, 0.6f);
        ParticleSystem& trail = add.Trail("fx-sparkle", 45, 0.3f);
        // It sheds sparkles for one duration and then stops, so the shine can end.
        trail.Looping = false;
    });
    fx.PF_JamEffect = Emitter("JamEffect", [](Sprays& add) { add.Debris("jam", 6, 0.22f).StartSpeed = {1, 2.6f}; });
    fx.PF_MagicColorEffect = Twinkle("MagicColorEffect", "fx-sparkle", kPink);
    fx.PF_JewelTreeEffect = Twinkle("JewelTreeEffect", "fx-sparkle", kSky);
}

// Where a Blast is added decides how it is treated. BombEffect passes it as accents, so the tint
// reaches the glow and the smoke but not the fire, and the 0.4 s wave is over before the 0.5 s
// glow. The other explosions here put it in the emitter's list with everything else.
void SetBlasts(EffectSystem& fx) {
    fx.PF_LineBombEffect = Emitter("LineBombEffect", [](Sprays& add) { add.Flash("fx-glow", 1.7f, 0.35f); });
    // The tint is faint, so several lights add up to it.
    fx.PF_BombEffect = Emitter(
        "BombEffect",
        [](Sprays& add) {
            add.Flash("fx-glow", 4, 0.5f).Bursts = {{0, 3}};
            add.Smoke(14, 1, 1.1f);
        },
        [](Sprays& add) { Blast(add, 1.1f); });
    fx.PF_BombBigEffect = Emitter("BombBigEffect", [](Sprays& add) {
        add.Flash("fx-rays", 7, 0.36f, kGold).Spin = 60;
        add.Smoke(18, 1.2f, 1.8f, {kCream, kPink});
        Blast(add, 1.9f);
        add.Sparks("fx-star", 20, 0.42f, 2.8f, {kGold, kCream});
    });
    fx.PF_BigBrustEffect = Emitter("BigBrustEffect", [](Sprays& add) {
        add.Smoke(14, 1, 1.2f, {kSoot, Color::Hex(0x4a3f55)});
        Blast(add, 1.3f);
        ParticleSystem& flames = add.Sparks("fx-fireball", 9, 0.7f, 1.3f);
        // One range serves for both: a flame starts within 15 degrees of upright and turns slowly
        // either way.
        flames.StartRotation = flames.Spin = {-15, 15};
        flames.Gravity = -5;
    });
    fx.PF_SmokeEffect = Emitter("SmokeEffect", [](Sprays& add) {
        add.Wave("fx-shock-wave", 3, 0.4f);
        add.Smoke(16, 0.85f, 1.1f, {Color::White(), kCream});
    });
    fx.PF_HammerEffect = Emitter("HammerEffect", [](Sprays& add) {
        Blast(add, 0.65f);
        add.Sparks("fx-star", 8, 0.36f, 1.2f, kGold);
    });
    fx.PF_CashItemEffect = Emitter("CashItemEffect", [](Sprays& add) {
        Halo(add, 3.2f, 0.8f);
        add.Sparks("fx-star", 14, 0.36f, 1.6f, {kGold, kPink});
    });
    fx.PF_RainBowX2Effect = Emitter("RainBowX2Effect", [](Sprays& add) {
        Halo(add, 6, 0.9f);
        add.Wave("fx-shock-wave", 9, 0.7f);
        add.Sparks("fx-star", 30, 0.42f, 3.4f, {kPink, kSky});
    });
    fx.PF_ItemCombineEffect = Emitter("ItemCombineEffect", [](Sprays& add) {
        // Light gathers in the bomb for as long as its fuse burns.
        ParticleSystem& rays = add.Flash("fx-rays", 4.2f, 0.95f, kGold.WithAlpha(0.55f));
        rays.Spin = 200;
        rays.SizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutQuad}};
        // The rays keep their full strength for 85% of their life and fade in the rest.
        rays.ColorOverLife = {{0.85f, Color::White()}, {1, Color::White().WithAlpha(0)}};
        ParticleSystem& rings = add.Wave("fx-ring", 2.8f, 0.35f, kCream);
        rings.Duration = 0.6f;
        // The duration of 0.6 s has to reach past the last burst at 0.55 s, or that ring would not
        // appear. With a life of 0.35 s it ends at 0.9 s, just inside the 0.95 s of the rays.
        rings.Bursts = {{0, 1}, {0.28f, 1}, {0.55f, 1}};
        // These rings run the other way from an ordinary wave: they shrink from full size to 0.42
        // while they fade in, which draws the eye inward.
        rings.SizeOverLife = {{0, 1}, {1, 0.42f, Ease::InQuad}};
        rings.ColorOverLife = {{0, Color::White().WithAlpha(0)}, {0.5f, Color::White()}};
    });
}

// It changes the systems made up to this call, so anything added to the Sprays later keeps its old
// order.
void RaiseAll(const Sprays& sprays) {
    for (const Ref<ParticleSystem>& system : sprays.Made()) {
        system->SortingOrder = kFlyingOrder;
    }
}

void LineProjectile(SceneObject& object) {
    const auto ribbon = [](ParticleSystem& system, float seconds) {
        system.TrailSeconds = seconds;
        system.TrailSprite = Sprite("fx-beam");
    };
    // This system sits on the projectile itself and not in the Sprays below, so RaiseAll passes it
    // by. It stays at order 1, under the sparkles and the head at 2.
    auto& colored = object.Add<ParticleSystem>();
    Sprays::Hold(colored, "fx-glow", 1.2f);
    colored.Blend = Blend::Additive;
    colored.SortingOrder = kFlyingOrder - 1;
    ribbon(colored, 0.5f);

    Sprays add(object);
    ribbon(add.Steady("fx-glow", 0.32f), 0.45f);
    add.Trail("fx-sparkle", 70, 0.2f, {Color::White(), kCream});
    ParticleSystem& head = add.Steady("fx-comet", 0.48f);
    head.Stretched = true;
    head.LengthScale = 2.6f;
    head.StretchPivot = 0.8f;
    // Called once the glow, the sparkles and the head have all been added.
    RaiseAll(add);

    object.Add<FXProjectile>();
    // It may wait 0.8 s for a fuse, and then flies for one.
    object.Add<EffectRestore>().RestoreTime = 2;
}

void Laser(SceneObject& object) {
    auto& laser = object.Add<FXLaser>();
    laser.UseTweenning = true;
    // Set before the beams are made, as both take their width from it.
    laser.LaserWidth = 0.3f;
    laser.trf_scaleController = object.AddChild("Shown");
    // The tip is a child of the scaled object, as the beams are, so it moves with the far end when
    // that object is scaled.
    laser.hit_effect = laser.trf_scaleController->AddChild("Tip");

    Sprays beams(*laser.trf_scaleController);
    ParticleSystem& glow = beams.Steady("fx-beam", laser.LaserWidth, kPink);
    ParticleSystem& bolt = beams.Steady("fx-lightning", laser.LaserWidth);
    glow.Blend = Blend::Additive;
    glow.Stretched = bolt.Stretched = true;
    // Both beams stretch from the same pivot, so they lie over each other along the whole length.
    glow.StretchPivot = bolt.StretchPivot = 0;
    // The bolt crackles: each stroke is short-lived, and has a colour of its own.
    bolt.Looping = true;
    bolt.Duration = 0.07f;
    // A stroke lives for two of the 0.07 s cycles, so one that fades is still seen when the next
    // begins.
    bolt.StartLifetime = 0.14f;
    bolt.StartColor = {Color::White(), kSky};
    bolt.ColorOverLife = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    laser.laser_add = glow.Object();
    laser.laser_alpha = bolt.Object();
    PlayAllOnEnable(beams);

    Sprays tip(*laser.hit_effect);
    tip.Steady("fx-flare", 0.6f, kCream).Spin = 300;
    tip.Trail("fx-sparkle", 14, 0.26f, {kGold, kCream});
    // The tip has a Sprays of its own, which the call for the beams does not cover.
    PlayAllOnEnable(tip);
}

// The systems sit on the flyer, so the glitter is shed along its way. They start on enable,
// because a missile has no ParticleEmitter to play them.
void AddGlitter(SceneObject& flyer, Color color) {
    Sprays add(flyer);
    add.Trail("fx-dot", 60, 0.3f, color);
    add.Trail("fx-sparkle", 25, 0.24f);
    RaiseAll(add);
    PlayAllOnEnable(add);
}

/// Small, as it grows with the swollen piece that fires it.
void Missile(SceneObject& object) {
    SceneObject& star = object.AddChild("Missile");
    star.SetLocalScale(0.55f);
    // One above the glitter, which is at kFlyingOrder, so the star is drawn over its own trail.
    star.Add<SpriteRenderer>(Sprite("fx-missile"), kFlyingOrder + 1);
    AddGlitter(star, kGold);

    SceneObject& owl = object.AddChild("Owl");
    owl.SetLocalScale(0.55f);
    owl.Add<SpriteRenderer>(Sprite("fx-owl-1"), kFlyingOrder + 1);
    auto& wings = owl.Add<SpriteAnimation>();
    wings.Frames = {Sprite("fx-owl-1"), Sprite("fx-owl-2")};
    // Two frames at 12 a second make six wingbeats a second.
    wings.FramesPerSecond = 12;
    AddGlitter(owl, kPink);
}

void Sign(SceneObject& object) {
    object.Add<SpriteRenderer>().Blend = Blend::Additive;
    object.Add<SignEffect>();
}

} // namespace

void BuildAbilities(SceneObject& parent) {
    auto& fx = parent.AddChild("Effects").Add<EffectSystem>();
    fx.Game = PerRun<SettingsAssets>().Game;
    // The three groups fill different slots, so their order does not matter.
    SetPieceEffects(fx);
    SetLayerEffects(fx);
    SetBlasts(fx);
    // These four do without an emitter's list, as their own components run them.
    fx.PF_LineEffect = {"LineEffect", LineProjectile};
    fx.PF_RainbowLaserEffect = {"RainbowLaserEffect", Laser};
    fx.PF_RainbowMissileEffect = {"RainbowMissileEffect", Missile};
    fx.PF_SignEffect = {"SignEffect", Sign};

    parent.AddChild("Abilities").Add<AbilitySystem>().Game = PerRun<SettingsAssets>().Game;
}

} // namespace palq
