#include "scenes/wheel/FortuneWheel.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "wheel/PointerBehavior.hpp"
#include "wheel/WheelTools.hpp"
#include "wheel/WinSectorBehavior.hpp"

namespace palq {
namespace {

using namespace theme;
using namespace wheel;

constexpr float kSectorDegrees = 360.0f / kWheelSectors;

/// From back to front, counted from the wheel's depth. A lamp's light takes the depth after the lamp's.
enum class Tier { Stand, Disc, Prizes, Rim, Lamps, Pointer = 6, Coins, Hub, Hint };
static_assert(ToInt(Tier::Hint) < kWheelDepths);

struct WheelAssets {
    Ref<LuckyWheelSectorSprites> Icons = MakeVariable<LuckyWheelSectorSprites>(
        "LuckyWheelSectorSprites", {{"Coin", Sprite("item-coin"), 0.7f},
                                    {"MovePlus", Sprite("item-move-plus"), 0.95f},
                                    {"LineCandy", Sprite("item-line-candy"), 0.95f},
                                    {"BombDrop", Sprite("item-bomb-drop"), 0.95f},
                                    {"Hammer", Sprite("item-hammer"), 0.95f},
                                    {"Bomb", Sprite("item-bomb"), 0.95f},
                                    {"Rainbow", Sprite("item-rainbow"), 0.95f}});
};

/// Draws in the tiers above one depth. The wheel's templates keep a copy.
struct Tiers {
    int depth;

    int operator[](Tier tier) const { return depth + ToInt(tier); }

    SpriteRenderer& Show(SceneObject& object, std::string_view sprite, Tier tier) const {
        SpriteRenderer& renderer = object.Add<SpriteRenderer>(Sprite(sprite), (*this)[tier]);
        renderer.PixelsPerUnit = 1;
        return renderer;
    }

    SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, Tier tier, Vec2 at = {}) const {
        return Show(AddGroup(parent, std::string(sprite), at), sprite, tier);
    }

    TextRenderer& AddText(SceneObject& parent, TextStyle style, Tier tier, Vec2 at, Vec2 box) const {
        TextRenderer& text = AddGroup(parent, "Label", at).Add<TextRenderer>();
        text.Style = std::move(style);
        text.Style.wrap = false;
        text.Box = box;
        text.PixelsPerUnit = 1;
        text.SortingOrder = (*this)[tier];
        return text;
    }
};

void BuildConfetti(SceneObject& object, Tiers tiers) {
    ParticleSystem& confetti = object.AddChild("Confetti", {0, 200, 0}).Add<ParticleSystem>();
    for (const char* color : {"pink", "yellow", "blue", "green", "purple", "white"}) {
        confetti.Sheet.emplace_back(fmt::format("confetti-{}", color));
    }
    confetti.SortingOrder = tiers[Tier::Coins];
    confetti.Bursts = {{0, 48}};
    confetti.ShapeScale = Vec3(60);
    confetti.Spread = 220;
    confetti.StartLifetime = {1.2f, 1.8f};
    confetti.StartSpeed = {300, 900};
    confetti.StartSize = {20, 30};
    confetti.StartRotation = {0, 360};
    confetti.Spin = {-420, 420};
    confetti.Gravity = 700;
    confetti.Drag = 2.2f;
    confetti.SizeOverLife = {{0.75f, 1}, {1, 0}};
}

SceneObject& AddDisc(SceneObject& root, Tiers tiers, const std::array<int, kWheelSectors>& gold) {
    constexpr float kIconRadius = 184;
    constexpr float kLabelRadius = 130;
    constexpr Vec2 kLabelBox{84, 44};
    // Of the disc's colours, for the labels' outlines.
    constexpr std::array<Hue, kWheelSectors> kHues{Hue::Red,   Hue::Orange, Hue::Gold,   Hue::Green,
                                                   Hue::Green, Hue::Blue,   Hue::Purple, Hue::Pink};
    const Template confetti("Hit", [tiers](SceneObject& object) { BuildConfetti(object, tiers); });

    SceneObject& disc = tiers.AddSprite(root, "wheel-disc", Tier::Disc).Object();
    for (int index = 0; index < kWheelSectors; ++index) {
        SceneObject& object = disc.AddChild(fmt::format("Sector{}", index));
        object.SetLocalEulerAngles({0, 0, -kSectorDegrees * static_cast<float>(index)});
        tiers.Show(AddGroup(object, "Icon", {0, kIconRadius}), "", Tier::Prizes);

        Sector& sector = object.Add<Sector>();
        sector.Text = tiers.AddText(object, OnColor(kHues.at(index), 38), Tier::Prizes, {0, kLabelRadius}, kLabelBox);
        sector.Sprites = PerRun<WheelAssets>().Icons;
        sector.hitTemplates = {confetti};
        sector.hitSound = AudioClip("AFX_WheelWin");
        sector.SetGold(gold.at(index));
    }
    return disc;
}

LampsController& AddLamps(SceneObject& root, Tiers tiers) {
    constexpr int kLamps = 16;
    SceneObject& ring = root.AddChild("Lamps");
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        tiers.AddSprite(ring, "wheel-lamp-off", Tier::Lamps);
    }
    LampsPositions& positions = ring.Add<LampsPositions>();
    positions.dist = 279;
    positions.SetPostion();

    LampsController& lamps = ring.Add<LampsController>();
    lamps.lampOn = Sprite("wheel-lamp-on");
    // They change in the frames that show the turning disc.
    lamps.StepsPerSecond = kTurnStepsPerSecond;
    return lamps;
}

/// The wheel plays its clip at a speed of the degrees turned in a frame, so a degree lasts a frame's time in it, and
/// one pass is one sector. A peg pushes the pointer aside, and lets it snap back.
Animator& AddPointer(SceneObject& root, Tiers tiers, float windUpDegrees) {
    const auto at = [peg = windUpDegrees + kSectorDegrees / 2](float pastPeg) {
        return (peg + pastPeg) * static_cast<float>(kFrameSeconds);
    };
    SceneObject& pointer = tiers.AddSprite(root, "wheel-pointer", Tier::Pointer, {0, 296}).Object();
    pointer.Add<AudioSource>();
    PointerBehavior& ticker = pointer.Add<PointerBehavior>();
    ticker.pointerHit = AudioClip("AFX_WheelTick");

    Clip flick;
    flick.Turn(pointer, {{at(-5), 0}, {at(3), 30, Ease::Linear}, {at(6), -7, Ease::OutQuad}, {at(9), 0}})
        .Event(at(3), {&ticker, &PointerBehavior::Hithandler})
        .Lasting(kSectorDegrees * static_cast<float>(kFrameSeconds))
        .Looping();
    return pointer.Add<Animator>().AddState("Flick", flick);
}

/// The coins wait for their turn behind the hub.
toolkit::CoinProcAnim& AddFountain(SceneObject& root, Tiers tiers) {
    toolkit::CoinProcAnim& fountain = root.AddChild("Fountain").Add<toolkit::CoinProcAnim>();
    fountain.coinTemplates = {{"Coin", [tiers](SceneObject& coin) { tiers.Show(coin, "item-coin", Tier::Coins); }}};
    fountain.coinsCount = 26;
    fountain.coinScale = 0.6f;
    fountain.maxDelay = 0.6f;
    fountain.radius = 14;
    fountain.V01 = {-560, 700, 0};
    fountain.V02 = {560, 1400, 0};
    fountain.gravity = 2400;
    fountain.lifeTime = 2;
    return fountain;
}

toolkit::SceneButton& AddSceneButton(SceneObject& object, Vec2 size, int depth) {
    object.Add<ui::Panel>(depth);
    object.Add<ui::Widget>(size);
    return object.Add<toolkit::SceneButton>();
}

void AddSpinButton(WheelController& wheel, SceneObject& hub, Tiers tiers, std::string caption) {
    constexpr Vec2 kFingertip{-13, 62};
    constexpr Vec2 kTouched{22, -34};
    hub.SetName("WheelSpin");
    tiers.AddSprite(hub, "round-green", Tier::Hub);
    tiers.AddText(hub, OnColor(Hue::Green, 34), Tier::Hub, {0, 4}, {84, 44}).Text = std::move(caption);
    wheel.spinButton = AddSceneButton(hub, Vec2(170), tiers[Tier::Hub]);
    wheel.spinButton->clickEvent.Add({&wheel, [&wheel] { wheel.StartSpin(); }});

    SpriteRenderer& hand = tiers.AddSprite(wheel.Object(), "tutorial-hand", Tier::Hint, kTouched - kFingertip);
    hand.Color.a = 0;
    wheel.arrowBeviour = hand.Object().Add<ArrowBeviour>();
    wheel.arrowBeviour->ease = toolkit::EaseAnim::EaseInOutSine;
    wheel.arrowBlinkCount = 3;
}

void TuneSpin(WheelController& wheel) {
    wheel.rotDir = RotDir::ClockWise;
    wheel.inRotTime = 0.25f;
    wheel.inRotAngle = 8;
    // The disc is shown on steps of 1/30 s while it turns; it never turns half a sector in one, where the eye would
    // take it for turning the other way. The longest way round, nearly five turns, sets off at pi / 2 times its mean
    // speed under this ease; at twice it, under out-quad, a step would turn more than half a sector.
    wheel.mainRotTime = 4.8f;
    wheel.mainRotEase = toolkit::EaseAnim::EaseOutSine;
    wheel.spinSpeedMultiplier = 3;
    wheel.outRotTime = 0.25f;
    wheel.outRotAngle = 2;
    wheel.spinSound = AudioClip("AFX_WheelSpin");
}

} // namespace

WheelController& BuildFortuneWheel(SceneObject& root, const FortuneWheelOptions& options) {
    const Tiers tiers{options.depth};
    root.Add<AudioSource>();
    WheelController& wheel = root.Add<WheelController>();
    TuneSpin(wheel);

    tiers.AddSprite(root, "wheel-stand", Tier::Stand, {0, -320});
    wheel.Reel = AddDisc(root, tiers, options.gold);
    wheel.winSectorParent = AddGroup(root, "Highlight", {0, 130});
    wheel.winSectorTemplate = {"Light", [tiers](SceneObject& light) {
                                   tiers.Show(light, "wheel-highlight", Tier::Disc);
                                   light.Add<WinLightSector>();
                               }};
    tiers.AddSprite(root, "wheel-rim", Tier::Rim);
    wheel.lampsController = AddLamps(root, tiers);
    wheel.pointerAnimator = AddPointer(root, tiers, wheel.inRotAngle);

    toolkit::CoinProcAnim& fountain = AddFountain(root, tiers);
    if (options.coinsOnHit) {
        for (const Ref<Sector>& sector : root.GetAllInChildren<Sector>()) {
            sector->HitEvent.Add({&fountain, &toolkit::CoinProcAnim::Jump});
        }
    }

    SceneObject& hub = tiers.AddSprite(root, "wheel-hub", Tier::Hub).Object();
    if (!options.spinCaption.empty()) {
        AddSpinButton(wheel, hub, tiers, options.spinCaption);
    }
    if (options.backgroundButton) {
        // Large enough to cover the screen from a wheel that is small or off its middle.
        wheel.BackGroundButton =
            AddSceneButton(root.AddChild("WheelBackground"), Screen::Size() * 4.0f, tiers[Tier::Stand]);
        // A tap that misses the hub must not count as one beside the wheel.
        SceneObject& face = AddPanel(root, "Face", tiers[Tier::Disc]).Object();
        face.Add<ui::Widget>(Sprite("wheel-disc").Size()).Solid = true;
    }
    return wheel;
}

} // namespace palq
