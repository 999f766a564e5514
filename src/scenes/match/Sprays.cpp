/*
 * Makes particle systems as children of one object and presets each for one kind of effect. Every
 * builder ends up in Add, which creates the child, keeps it from playing on enable and records it
 * in `made`; the builder then overwrites fields and returns the system, so that a caller can
 * adjust it further. Nothing here starts a system: Made() hands the list to whoever plays them.
 * Hold stands apart, as it sets up a system that it is given and records nothing.
 */
#include "scenes/match/Sprays.hpp"

#include <fmt/core.h>

namespace palq {
namespace {

const Varying<float> kAnyAngle{0, 360};

Keys<Color> FadeFrom(float life) {
    return {{life, Color::White()}, {1, Color::White().WithAlpha(0), Ease::Linear}};
}

/// Sends the particles out about that far before the drag has stopped them.
void Throw(ParticleSystem& system, float reach, float drag) {
    system.Drag = drag;
    // Under a drag that slows in proportion to speed, a particle covers about speed / drag in all,
    // so multiplying by the drag cancels it out. Reach 1 with drag 6 gives speeds of 3.3 to 6.6
    // and ways of 0.55 to 1.1. A short lifetime cuts off the last bit of the way.
    system.StartSpeed = {reach * drag * 0.55f, reach * drag * 1.1f};
}

} // namespace

std::vector<Sprite> Sprays::FramesOf(std::string_view material) {
    std::vector<Sprite> frames;
    for (const int frame : {1, 2, 3}) {
        // The material "wafer" gives fx-wafer-1, fx-wafer-2 and fx-wafer-3.
        frames.emplace_back(fmt::format("fx-{}-{}", material, frame));
    }
    return frames;
}

ParticleSystem& Sprays::Add(std::string name, std::string_view sprite, int count) {
    constexpr float kDepthStep = -0.001f;
    // The depth comes from the children the parent has already, whoever added them: the first lies
    // at 0, the third at -0.002. Removing children between calls could give two systems the same
    // depth.
    SceneObject& object =
        parent.AddChild(std::move(name), {0, 0, kDepthStep * static_cast<float>(parent.ChildCount())});
    auto& system = object.Add<ParticleSystem>();
    system.PlayOnEnable = false;
    system.Sprite = Sprite(sprite);
    // The whole count leaves at time 0. Trail and Steady pass 0 and say themselves how particles
    // come.
    system.Bursts = {{0, count}};
    made.emplace_back(system);
    return system;
}

ParticleSystem& Sprays::Debris(std::vector<Sprite> frames, int count, float size) {
    ParticleSystem& system = Add("Debris", "", count);
    system.Sheet = std::move(frames);
    system.ShapeScale = {0.4f, 0.4f, 0};
    system.Spread = 200;
    system.StartLifetime = {0.5f, 0.7f};
    system.StartSpeed = {1.8f, 4.2f};
    // Sizes vary around the one asked for: 0.28 gives 0.182 to 0.322.
    system.StartSize = {size * 0.65f, size * 1.15f};
    system.StartRotation = kAnyAngle;
    system.Spin = {-420, 420};
    system.Gravity = 13;
    system.Drag = 1.2f;
    // Pieces go by shrinking over the last 40% of their life, not by turning transparent.
    system.SizeOverLife = {{0.6f, 1}, {1, 0, Ease::InQuad}};
    return system;
}

ParticleSystem& Sprays::Flash(std::string_view sprite, float size, float seconds, Color color) {
    ParticleSystem& system = Add("Flash", sprite, 1);
    system.Blend = Blend::Additive;
    system.StartLifetime = seconds;
    system.StartSize = size;
    system.StartColor = color;
    // Grows from 45% to full size by 30% of its life, just before the fade sets in at 35%.
    system.SizeOverLife = {{0, 0.45f}, {0.3f, 1, Ease::OutQuad}, {1, 0.8f}};
    system.ColorOverLife = FadeFrom(0.35f);
    return system;
}

ParticleSystem& Sprays::Wave(std::string_view sprite, float size, float seconds, Color color) {
    ParticleSystem& system = Add("Wave", sprite, 1);
    system.StartLifetime = seconds;
    system.StartSize = size;
    system.StartColor = color;
    // `size` is the width at the end of the spread; the ring starts at a quarter of it.
    system.SizeOverLife = {{0, 0.25f}, {1, 1, Ease::OutCubic}};
    system.ColorOverLife = FadeFrom(0.3f);
    return system;
}

ParticleSystem& Sprays::Sparks(std::string_view sprite, int count, float size, float reach, Varying<Color> color) {
    ParticleSystem& system = Add("Sparks", sprite, count);
    system.ShapeScale = {0.2f, 0.2f, 0};
    system.StartLifetime = {0.35f, 0.65f};
    system.StartSize = {size * 0.55f, size};
    system.StartRotation = kAnyAngle;
    system.Spin = {-200, 200};
    system.StartColor = color;
    system.Gravity = 1.5f;
    system.SizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0, Ease::InQuad}};
    Throw(system, reach, 6);
    return system;
}

ParticleSystem& Sprays::Streaks(int count, float width, float reach, Color color) {
    ParticleSystem& system = Add("Streaks", "fx-streak", count);
    system.Blend = Blend::Additive;
    system.Stretched = true;
    system.LengthScale = 5;
    system.StartLifetime = {0.25f, 0.4f};
    system.StartSize = {width * 0.6f, width};
    system.StartColor = color;
    system.SizeOverLife = {{0.4f, 1}, {1, 0}};
    Throw(system, reach, 7);
    return system;
}

ParticleSystem& Sprays::Smoke(int count, float size, float reach, Varying<Color> color) {
    ParticleSystem& system = Add("Smoke", "fx-smoke", count);
    system.StartLifetime = {0.45f, 0.65f};
    system.StartSize = {size * 0.7f, size};
    system.StartRotation = kAnyAngle;
    system.Spin = {-70, 70};
    system.StartColor = color;
    system.Gravity = -2;
    system.SizeOverLife = {{0, 0.4f}, {0.3f, 1, Ease::OutQuad}, {1, 0.35f, Ease::InQuad}};
    system.ColorOverLife = FadeFrom(0.5f);
    Throw(system, reach, 7);
    return system;
}

ParticleSystem& Sprays::Trail(std::string_view sprite, float rate, float size, Varying<Color> color) {
    // A count of 0 leaves out the burst, so particles come from Rate alone. The fields below must
    // be set after this call, since Sparks sets a longer lifetime of its own. The child is named
    // "Sparks" too.
    ParticleSystem& system = Sparks(sprite, 0, size, 0.18f, color);
    system.WorldSpace = true;
    system.Looping = true;
    system.Duration = 1;
    system.Rate = rate;
    system.StartLifetime = {0.3f, 0.5f};
    return system;
}

ParticleSystem& Sprays::Steady(std::string_view sprite, float size, Color color) {
    ParticleSystem& system = Add("Steady", "", 0);
    // Replaces the sprite and the burst of 0 that Add has just set.
    Hold(system, sprite, size, color);
    return system;
}

void Sprays::Hold(ParticleSystem& system, std::string_view sprite, float size, Color color) {
    // The particle is never renewed, so an effect that plays for longer than these five seconds
    // would lose it.
    constexpr float kLongerThanAnyEffect = 5;
    // Repeated from Add because the system may come from elsewhere.
    system.PlayOnEnable = false;
    system.Sprite = Sprite(sprite);
    system.Bursts = {{0, 1}};
    system.StartLifetime = kLongerThanAnyEffect;
    system.StartSize = size;
    system.StartColor = color;
    // A stretched one lies along the object's forward axis.
    system.Direction = {0, 0, 1};
    system.Spread = 0;
}

} // namespace palq
