/*
 * Describes the pieces of the board as templates: a kind, a name and a closure that fits out an
 * empty object. PieceTemplates is a table of class, art, Nature and Scores, and Piece turns each
 * row into a template, loading the sprites once and keeping them in the closure. When the closure
 * runs, it adds the item and its picture, fills in the common fields, and then calls the Dress
 * overload for the class to add animations, particles or text. What Dress makes is therefore new
 * for each piece, while the row's own sprites are loaded beforehand.
 */
#include "scenes/match/PieceTemplates.hpp"

#include "engine/core/Random.hpp"
#include "engine/input/Collider.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/text/TextRenderer.hpp"
#include "game/match/pieces/BombItem.hpp"
#include "game/match/pieces/BonusItems.hpp"
#include "game/match/pieces/ButterFlyItem.hpp"
#include "game/match/pieces/ChameleonItem.hpp"
#include "game/match/pieces/ClamItem.hpp"
#include "game/match/pieces/DonutItem.hpp"
#include "game/match/pieces/FoodItem.hpp"
#include "game/match/pieces/GhostItem.hpp"
#include "game/match/pieces/HunterItem.hpp"
#include "game/match/pieces/JellyBearItem.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/pieces/KeyItem.hpp"
#include "game/match/pieces/LineItems.hpp"
#include "game/match/pieces/MysteryItem.hpp"
#include "game/match/pieces/NormalItem.hpp"
#include "game/match/pieces/RainbowItem.hpp"
#include "game/match/pieces/SpiralItem.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "scenes/match/BoardSprites.hpp"

namespace palq {
namespace {

// Sets the pace of the frame lists below: 12 frames last one second.
constexpr float kCreatureFramesPerSecond = 12;

/// A paused frame animation of the piece's picture.
SpriteAnimation& AddFrameAnimation(SpriteRenderer& picture, float framesPerSecond) {
    auto& animation = picture.Object().Add<SpriteAnimation>();
    animation.FramesPerSecond = framesPerSecond;
    // Most callers set only the speed and leave Frames empty, so there is nothing to play yet.
    animation.Pause();
    return animation;
}

Callback<> Showing(SpriteRenderer& picture, Sprite sprite) {
    // The sprite is copied into the callback, but the picture is held by address, so it must still
    // exist whenever a clip fires this.
    return {&picture, [&picture, sprite] { picture.Sprite = sprite; }};
}

/// The resting look for a while that differs from piece to piece, so that no two keep time, and then a pose.
ColorFrames IdleFrames(std::string_view stem, std::string_view pose, int poseFrames) {
    // Drawn once for all colours, so the lists are equally long and a piece keeps its rhythm
    // whichever colour it has. With a draw of 36 and the chameleon's 10 pose frames, a round has
    // 46 frames: at 12 a second, 3 seconds of rest and then 10/12 of a second of the pose.
    const int restFrames = Random::ForLooks().Range(24, 60);
    ColorFrames frames;
    for (int color = 0; color < kColorCount; ++color) {
        frames[color].assign(restFrames, ColorSprite(stem, color));
        frames[color].insert(frames[color].end(), poseFrames, ColorSprite(stem, color, pose));
    }
    return frames;
}

// The result is indexed by colour and then by frame, in the order of `poses`. Naming a pose
// several times in a row holds it for longer.
ColorFrames PoseFrames(std::string_view stem, std::initializer_list<std::string_view> poses) {
    ColorFrames frames;
    for (int color = 0; color < kColorCount; ++color) {
        for (const std::string_view pose : poses) {
            frames[color].push_back(ColorSprite(stem, color, pose));
        }
    }
    return frames;
}

ParticleSystem& AddTwinkles(SceneObject& parent, float z, float rate) {
    auto& twinkles = parent.AddChild("Twinkles", {0, 0, z}).Add<ParticleSystem>();
    twinkles.Sprite = Sprite("fx-sparkle");
    twinkles.Looping = true;
    twinkles.Duration = 1;
    // Rate times lifetime gives the number of sparkles in the air. At a middling lifetime of 0.65
    // seconds, the butterfly's rate of 4 keeps about 2.6 alive, and the fox's 10 about 6.5.
    twinkles.Rate = rate;
    twinkles.Shape = ParticleSystem::Area::Ring;
    twinkles.ShapeScale = Vec3(0.56f);
    twinkles.StartLifetime = {0.5f, 0.8f};
    twinkles.StartSpeed = 0.1f;
    twinkles.StartSize = {0.16f, 0.28f};
    // Each sparkle grows from nothing and shrinks back to nothing, so none pops in or out.
    twinkles.SizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}};
    return twinkles;
}

void AddDial(CountdownItem& bomb, SpriteRenderer& picture, float y, float width, float textSize) {
    // Just in front of all the pieces, so that the counts of a board are drawn together.
    auto& count = picture.Object().AddChild("Count", {0, y, -0.002f}).Add<TextRenderer>();
    count.Style = {.size = textSize, .color = Color::Hex(0xc40d34), .wrap = false};
    count.Box = {width, 0};
    // The item's way to the renderer, which has a style and a box but no text yet.
    bomb.m_TextMesh = count;
}

// What each class needs besides its picture.

void Dress(Item& /*item*/, SpriteRenderer& /*picture*/) {}

void Dress(ButterFlyItem& butterfly, SpriteRenderer& picture) {
    constexpr float kFlapFrameSeconds = 0.07f;
    butterfly.List_FlyAnimSprite = PoseFrames("piece-butterfly", {"flap-1", "flap-2", "flap-1", ""});
    // The positive z puts the twinkles behind the picture; the fox's negative one puts them in
    // front.
    butterfly.BackgroundParticle = AddTwinkles(picture.Object(), 0.005f, 4);
    AddFrameAnimation(picture, 24);

    auto& animator = butterfly.Object().Add<Animator>();
    butterfly.Animator = animator;
    // An empty state. Each colour's clip is entered from here by the parameter that shares its
    // name, and no transition added here leads from one colour to another.
    animator.AddState("Still");
    for (int color = 0; color < kColorCount; ++color) {
        const std::vector<Sprite>& flap = butterfly.List_FlyAnimSprite[color];
        Clip idle;
        // Goes through the flap twice. Four frames give eight events, from 0.07 to 0.56 seconds,
        // and the last leaves the final frame showing until the clip starts again at 2.2 seconds.
        // The modulo brings frame 4 back to entry 0.
        for (std::size_t frame = 0; frame < 2 * flap.size(); ++frame) {
            idle.Event(static_cast<float>(frame + 1) * kFlapFrameSeconds, Showing(picture, flap[frame % flap.size()]));
        }
        idle.Y(picture.Object(), {{0, 0}, {0.5f, 0.04f}, {1.4f, 0}}).Lasting(2.2f).Looping();

        const std::string name(ButterFlyItem::kIdleParameters[color]);
        animator.AddState(name, std::move(idle)).AddTransition({.from = "Still", .to = name, .when = name});
    }
}

void Dress(RainbowItem& rainbow, SpriteRenderer& picture) {
    SceneObject& body = picture.Object();
    SceneObject& swirl = AddSpriteChild(body, "Swirl", Sprite("piece-rainbow-swirl")).Object();
    AddSpriteChild(body, "Gloss", Sprite("piece-rainbow-gloss"));
    // Linear, and ending a full turn from where it began, so the swirl neither slows down nor
    // jumps when the loop starts over.
    rainbow.ani_Rainbow =
        swirl.Add<Animator>().AddState("Spin", Clip().Turn(swirl, {{0, 0}, {6, -360, Ease::Linear}}).Looping());
    // Scales the whole body, so the swirl, the gloss and the hit effect below, all its children,
    // grow and shrink with it. The idle loop ends at the scale it starts from; hit_1 runs once and
    // ends at 1.1.
    rainbow.ShapeAnimation =
        body.Add<Animator>()
            .AddState("idle", Clip().Scale(body, {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}}).Looping())
            .AddState("hit_1", Clip().Scale(body, {{0, 1}, {0.1f, 0.8f}, {0.3f, 1.25f}, {0.5f, 1.1f}}));

    // The rays lie behind the body at z 0.005 and turn a quarter circle each second, 720 degrees
    // in 8, while the flash fades in over the picture.
    SceneObject& hit = body.AddChild("Hit");
    SpriteRenderer& rays = AddSpriteChild(hit, "Rays", Sprite("fx-rays"), {0, 0, 0.005f});
    rays.Blend = Blend::Additive;
    SpriteRenderer& flash = AddSpriteChild(hit, "Flash", Sprite("piece-rainbow-hit"));
    rainbow.HitAnimation =
        hit.Add<Animator>().AddState("hit_1", Clip()
                                                  .Scale(rays.Object(), {{0, 0.3f}, {0.35f, 1.2f, Ease::OutBack}})
                                                  .Turn(rays.Object(), {{0, 0}, {8, 720, Ease::Linear}})
                                                  .Fade(flash, {{0, 0}, {0.25f, 1}}));
    // The effect needs its object made active before it can be seen.
    hit.SetActive(false);
}

void Dress(TimeBombItem& bomb, SpriteRenderer& picture) {
    AddDial(bomb, picture, -0.01f, 26, 28);
}

void Dress(FireTimeBombItem& bomb, SpriteRenderer& picture) {
    AddDial(bomb, picture, -0.06f, 22, 25);
}

void Dress(ClamItem& clam, SpriteRenderer& /*picture*/) {
    // One sprite for each point of durability, numbered from 1. The table gives the clam
    // "piece-clam-3" as its first picture, so a change of InitDurability calls for a look at that
    // row too.
    clam.Sprites = NumberedSprites("piece-clam", 1, clam.InitDurability);
}

void Dress(ChameleonItem& chameleon, SpriteRenderer& picture) {
    chameleon.List_IdleAnim = IdleFrames("piece-chameleon", "look", 10);
    chameleon.List_ChangeAnim = PoseFrames("piece-chameleon", {"", "change", "change"});
    for (std::vector<Sprite>& frames : chameleon.List_ChangeAnim) {
        // The rainbow look is the same for every colour, so each list ends alike whatever colour
        // it began with. Three poses and these two frames make five, about 0.4 seconds at 12 a
        // second.
        frames.insert(frames.end(), 2, Sprite("piece-chameleon-rainbow"));
    }
    AddFrameAnimation(picture, kCreatureFramesPerSecond);
}

void Dress(GhostItem& ghost, SpriteRenderer& picture) {
    // A ghost is colourless, so Piece has filled this list with copies of one sprite, and entry 1
    // can take the burst look. This relies on Piece filling the list before it calls Dress; `at`
    // throws if the entry is not there.
    ghost.List_KindSprite.at(1) = Sprite("piece-ghost-burst");
    AddFrameAnimation(picture, 6).Frames = NumberedSprites("piece-ghost-cast", 1, 2);
}

void Dress(HunterItem& hunter, SpriteRenderer& picture) {
    SceneObject& body = picture.Object();
    Clip prowl;
    // Grab swaps the sprite, so Prowl sets the resting one again at the start of each round. The
    // body sways for 1.2 seconds and then keeps still until 2.6.
    prowl.Event(0, Showing(picture, picture.Sprite))
        .Turn(body, {{0, 0}, {0.3f, 5}, {0.9f, -5}, {1.2f, 0}})
        .Lasting(2.6f)
        .Looping();
    // Does not loop, and no transition added here leads out of it, so the clip itself has to bring
    // the scale from its peak of 1.45 back to 1 and the turn back to 0.
    Clip grab;
    grab.Event(0.2f, Showing(picture, Sprite("piece-hunter-grab")))
        .Scale(body, {{0, 1}, {0.2f, 0.85f}, {0.4f, 1.45f, Ease::OutBack}, {0.8f, 1.35f}, {1, 1}})
        .Turn(body, {{0.4f, 0}, {0.5f, 10}, {0.6f, -10}, {0.7f, 10}, {0.8f, 0}});
    hunter.anim = hunter.Object()
                      .Add<Animator>()
                      .AddState("Prowl", prowl)
                      .AddState("Grab", grab)
                      .AddTransition({.to = "Grab", .when = "Grab"});
}

void Dress(JellyBearItem& bear, SpriteRenderer& picture) {
    bear.List_IdleAnim = IdleFrames("piece-bear", "blink", 2);
    AddFrameAnimation(picture, kCreatureFramesPerSecond);
}

void Dress(JellyFox& fox, SpriteRenderer& picture) {
    // Eight frames, two thirds of a second at 12 a second; the four bites in a row hold that pose
    // for half of it.
    fox.List_EatAnim = PoseFrames("piece-fox", {"bite", "bite", "bite", "bite", "chew", "bite", "chew", ""});
    fox.List_FullEatSprite = ColorSprites("piece-fox", "full");
    // Starts without a sprite of its own; the three belly pictures are kept in BellySprites.
    fox.Belly = AddSpriteChild(picture.Object(), "Belly", {});
    fox.BellySprites = NumberedSprites("piece-fox-belly", 1, 3);
    AddFrameAnimation(picture, kCreatureFramesPerSecond);
    AddTwinkles(picture.Object(), -0.005f, 10).Object().SetActive(false);
}

void Dress(MysteryItem& mystery, SpriteRenderer& /*picture*/) {
    mystery.HaveNextItem = true;
}

/// How a kind of piece takes part in play.
struct Nature {
    // Becomes the item's Match, and also tells Piece whether the art is a stem with one sprite per
    // colour or a single sprite.
    bool isColored;
    // Becomes m_Brust.
    bool bursts;
    // Becomes ArountBrust.
    bool isHitFromSide;
};

constexpr Nature kMatched{true, true, false};
// Has a colour to match by, like the kind above, but does not burst; only the fox uses it.
constexpr Nature kMatchedButStays{true, false, false};
constexpr Nature kWild{false, true, false};
constexpr Nature kBrittle{false, true, true};
constexpr Nature kCargo{false, false, false};

// A single number in the table is the destroy score and leaves `create` at 0. {60, 120} for a row
// piece means 60 when it is destroyed and 120 when it is created.
struct Scores {
    int destroy;
    int create = 0;
};

/// `art` is the stem of a coloured piece's sprites, and the one sprite of any other.
template <class Class>
ItemObj Piece(ItemType kind, std::string_view art, Nature nature, Scores scores) {
    // A colourless piece keeps its look whatever colour a level or a tree asks for.
    const std::vector<Sprite> sprites = nature.isColored ? ColorSprites(art) : std::vector(kColorCount, Sprite(art));
    // Captures by copy because the closure outlives this call. It must not use `art`, a view whose
    // text need not live that long.
    const auto build = [=](SceneObject& object) {
        auto& item = object.Add<Class>();
        item.List_KindSprite = sprites;
        item.DestoryScore = scores.destroy;
        item.CreateScore = scores.create;
        item.Match = nature.isColored;
        item.m_Brust = nature.bursts;
        item.ArountBrust = nature.isHitFromSide;
        // On the piece's own object and not on the picture, so the clips that scale or turn the
        // picture leave the touch area as it is.
        object.Add<BoxCollider>(kCellSize);
        // Comes last because some overloads read what was set above. The overload is chosen by
        // Class, and a class without a fitting one gets the empty version for Item. A new overload
        // has to stand above this template: one declared below it would not be found, and the
        // piece would go without its extras and without an error.
        Dress(item, AddSpriteChild(object, "Picture", sprites.front()));
    };
    return {kind, {ToString(kind), build}};
}

} // namespace

// The enumerators brought in here include JellyFox, which hides the class of that name; its row
// therefore says palq::JellyFox.
std::vector<ItemObj> PieceTemplates() {
    using enum ItemType;
    // Shared by the food rows, which differ only in kind and art.
    constexpr Scores kFoodScores{1000};
    return {
        Piece<NormalItem>(Normal, "piece", kMatched, {20}),
        Piece<ButterFlyItem>(Butterfly, "piece-butterfly", kMatched, {60, 100}),
        Piece<LineXItem>(Line_X, "piece-row", kMatched, {60, 120}),
        Piece<LineYItem>(Line_Y, "piece-column", kMatched, {60, 120}),
        Piece<LineCItem>(Line_C, "piece-cross", kMatched, {100, 200}),
        Piece<BombItem>(Bomb, "piece-bomb", kMatched, {100, 200}),
        Piece<RainbowItem>(Rainbow, "piece-rainbow-base", kWild, {200, 400}),
        Piece<BonusCrossItem>(BonusCross, "piece-bonus-cross", kMatched, {100}),
        Piece<BonusBombItem>(BonusBomb, "piece-bonus-bomb", kMatched, {100}),
        Piece<DonutItem>(Donut, "piece-donut", kBrittle, {60}),
        Piece<SpiralItem>(Spiral, "piece-spiral", kBrittle, {40}),
        Piece<ClamItem>(Clam, "piece-clam-3", kBrittle, {200}),
        Piece<TimeBombItem>(TimeBomb, "piece-time-bomb", kMatched, {200}),
        Piece<FireTimeBombItem>(FireTimeBomb, "piece-fire-bomb", kMatched, {200}),
        Piece<KeyItem>(Key, "piece-key", kMatched, {60}),
        Piece<MysteryItem>(Mystery, "piece-mystery", kMatched, {40}),
        Piece<ChameleonItem>(Chameleon, "piece-chameleon", kMatched, {40}),
        Piece<JellyBearItem>(JellyBear, "piece-bear", kMatched, {300}),
        Piece<palq::JellyFox>(JellyFox, "piece-fox", kMatchedButStays, {0}),
        Piece<GhostItem>(Ghost, "piece-ghost", kWild, {200}),
        Piece<HunterItem>(Hunter, "piece-hunter", kCargo, {0}),
        Piece<FoodItem>(Misson_Food1, "piece-food-strawberry-cake", kCargo, kFoodScores),
        Piece<FoodItem>(Misson_Food2, "piece-food-chocolate", kCargo, kFoodScores),
        Piece<FoodItem>(Misson_Food3, "piece-food-mint-cake", kCargo, kFoodScores),
        Piece<FoodItem>(Misson_Food4, "piece-food-parfait", kCargo, kFoodScores),
        Piece<FoodItem>(Misson_Food5, "piece-food-white-cake", kCargo, kFoodScores),
        Piece<FoodItem>(Misson_Food6, "piece-food-burger", kCargo, kFoodScores),
    };
}

} // namespace palq
