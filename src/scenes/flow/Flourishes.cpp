#include "scenes/flow/Flourishes.hpp"

#include "engine/core/Time.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/sound/SoundPlayer.hpp"
#include "game/match/effects/ParticleOnUIPanel.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/screens/text/TextLocalization.hpp"

namespace palq::theme {
namespace {

ParticleSystem& AddParticles(SceneObject& parent, std::string name, Vec2 at) {
    auto& particles = AddGroup(parent, std::move(name), at).Add<ParticleSystem>();
    // Sorted when they first show, so a panel that is given its depth after this still holds them.
    auto& sorter = particles.Object().Add<ParticleOnUIPanel>();
    sorter.m_UIPanel = parent.GetInParents<ui::Panel>();
    sorter.m_Particle = particles;
    return particles;
}

} // namespace

ui::Label& Localized(ui::Label& label, int textIndex) {
    label.Object().Add<TextLocalization>(textIndex);
    return label;
}

void PlayWhenShown(SceneObject& object, std::string clip, float delaySeconds) {
    auto& player = object.Add<SoundPlayer>();
    player.ClipName = std::move(clip);
    player.Delay = delaySeconds;
}

void Pulse(SceneObject& object, float scale) {
    object.Add<Animator>().AddState("Pulse", Clip().Scale(object, {{0, 1}, {0.55f, scale}, {1.1f, 1}}).Looping());
}

void Bob(SceneObject& object, float height) {
    const float rest = object.LocalPosition().y;
    object.Add<Animator>().AddState("Bob",
                                    Clip().Y(object, {{0, rest}, {0.8f, rest + height}, {1.6f, rest}}).Looping());
}

void PopIn(SceneObject& object) {
    object.Add<Animator>().AddState("PopIn", Clip().Scale(object, {{0, 0}, {0.3f, 1, Ease::OutBack}}));
}

PopupFrame AddPoppingPopup(SceneObject& root, Vec2 size, Callback<> onClose) {
    AddDimmer(root);
    const PopupFrame frame = AddPopupFrame(root, "", size, std::move(onClose));
    PopIn(frame.body);
    return frame;
}

// Rays behind a prize may fill the window, and each of their steps paints most of it again on a renderer without a
// graphics card; they turn slowly, so that every other step of the idle loops, and in the same frames, is enough.
ui::Image& AddRays(SceneObject& parent, Vec2 at, float size, Color color) {
    constexpr float kStepsPerSecond = kIdleStepsPerSecond / 2.0f;
    // Steps of less than a degree, which the faint rays hide even at the edge of a screen that they fill.
    constexpr float kDegreesPerSecond = -6;
    ui::Image& rays = AddImage(parent, "sun-rays", at, Vec2(size));
    rays.Color = color;
    auto& turning = rays.Object().Add<AnimationRotator>();
    turning.Speed = kDegreesPerSecond;
    turning.StepsPerSecond = kStepsPerSecond;
    return rays;
}

SceneObject& AddPeekingMascot(const PopupFrame& frame, float frameHeight, std::string_view sprite) {
    constexpr float kSize = 204;
    constexpr float kAboveFrame = 98;
    SceneObject& mascot = AddIcon(frame.body, sprite, {0, frameHeight / 2 + kAboveFrame}, kSize).Object();
    mascot.SetSiblingIndex(0);
    Bob(mascot);
    return mascot;
}

// A little smaller than other counters, so that it fits above the match's level tag.
ui::Label& AddWallet(SceneObject& screen) {
    constexpr Vec2 kFromCorner{140, -36};
    constexpr float kWidth = 180;
    constexpr float kScale = 0.85f;
    const Vec2 corner = Screen::Size() * Vec2(-0.5f, 0.5f);
    const LabelledPlate wallet = AddCounter(screen, "item-coin", "", corner + kFromCorner, kWidth);
    wallet.plate.Object().SetLocalScale(kScale);
    return wallet.label;
}

ui::Label& AddPrice(SceneObject& face, ui::Label& caption, Hue hue) {
    constexpr float kCoinSize = 56;
    constexpr Vec2 kPriceBox{84, 56};
    constexpr float kRoom = kCoinSize + kPriceBox.x;
    const Vec2 place = caption.Object().LocalPosition();
    const Vec2 end = place + Vec2(caption.Size.x / 2, 0);
    caption.Size.x -= kRoom;
    caption.Object().SetLocalPosition({place.x - kRoom / 2, place.y, 0});
    AddIcon(face, "item-coin", end - Vec2(kPriceBox.x + kCoinSize / 2, 0), kCoinSize);
    return AddLabel(face, "", OnColor(hue, 42), end - Vec2(kPriceBox.x / 2, 0), kPriceBox);
}

ParticleSystem& AddBurst(SceneObject& parent, std::string_view sprite, Vec2 at, int count, float size, float reach) {
    constexpr float kDrag = 5;
    ParticleSystem& burst = AddParticles(parent, "Burst", at);
    burst.Sprite = Sprite(sprite);
    burst.Bursts = {{0, count}};
    burst.StartLifetime = {0.5f, 0.8f};
    burst.Drag = kDrag;
    burst.StartSpeed = {reach * kDrag / 2, reach * kDrag};
    burst.StartSize = {size / 2, size};
    burst.Spin = {-200, 200};
    burst.SizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}};
    return burst;
}

ParticleSystem& AddCoinFountain(SceneObject& parent, Vec2 at, int count) {
    ParticleSystem& coins = AddParticles(parent, "Coins", at);
    coins.Sprite = Sprite("item-coin");
    coins.Duration = 0.4f;
    coins.Rate = static_cast<float>(count) / coins.Duration;
    coins.Spread = 70;
    coins.StartLifetime = {0.9f, 1.2f};
    coins.StartSpeed = {600, 1000};
    coins.Gravity = 2000;
    coins.StartSize = {44, 68};
    coins.Spin = {-240, 240};
    coins.SizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.8f, 1}, {1, 0}};
    return coins;
}

ParticleSystem& AddConfetti(SceneObject& parent) {
    ParticleSystem& confetti = AddParticles(parent, "Confetti", {0, Screen::Size().y / 2});
    for (const char* color : {"pink", "yellow", "blue", "green", "purple", "white"}) {
        confetti.Sheet.emplace_back(fmt::format("confetti-{}", color));
    }
    // A shower for the win, which has fallen past the screen's foot a few seconds after it stops.
    confetti.Duration = 3;
    confetti.Rate = 20;
    confetti.Shape = ParticleSystem::Area::Box;
    confetti.ShapeScale = {Screen::Size().x, 0, 0};
    confetti.Direction = {0, -1, 0};
    confetti.Spread = 24;
    confetti.StartLifetime = 6;
    confetti.StartSpeed = {220, 480};
    confetti.StartSize = {22, 32};
    confetti.StartRotation = {0, 360};
    confetti.Spin = {-200, 200};
    return confetti;
}

} // namespace palq::theme
