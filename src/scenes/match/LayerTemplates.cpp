/*
 * Makes the templates of the layers that a cell can hold. LayerTemplates lists one entry for each
 * kind, and Layer turns it into a builder that adds the panel class, its sprites, its score and
 * its rules of play, then a picture, and last whatever that class needs besides. A Nature says in
 * three words how a layer treats its piece and its hits, and ApplyNature spells that out in the
 * panel's flags. The overloads of Dress add the class's own parts. The steps run in a fixed order,
 * because some overloads use the picture or the collider made before them.
 */
#include "scenes/match/LayerTemplates.hpp"

#include "engine/input/Collider.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/motion/SpriteAnimation.hpp"
#include "engine/render/SpriteMask.hpp"
#include "game/match/layers/BlockerPanels.hpp"
#include "game/match/layers/BottleCagePanel.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/layers/CombineBreadPanel.hpp"
#include "game/match/layers/ConveyerBeltPanel.hpp"
#include "game/match/layers/CrackerPanel.hpp"
#include "game/match/layers/CreatorPanel.hpp"
#include "game/match/layers/DefaultPanel.hpp"
#include "game/match/layers/EmptyPanel.hpp"
#include "game/match/layers/FoodArvPanel.hpp"
#include "game/match/layers/HunterArvPanel.hpp"
#include "game/match/layers/IceCreamCreatorPanel.hpp"
#include "game/match/layers/IceCreamPanel.hpp"
#include "game/match/layers/JamPanel.hpp"
#include "game/match/layers/JewelTreePanel.hpp"
#include "game/match/layers/MagicColorPanel.hpp"
#include "game/match/layers/PanelSpawn.hpp"
#include "game/match/layers/RelicPanel.hpp"
#include "game/match/layers/RingPanel.hpp"
#include "game/match/layers/S_TreePanel.hpp"
#include "game/match/layers/UIMask.hpp"
#include "game/match/layers/WarpPanels.hpp"
#include "messaging/Events.hpp"
#include "scenes/match/BoardSprites.hpp"

namespace palq {
namespace {

using Sprites = std::vector<Sprite>;

/// A mask over one cell.
SceneObject& AddMask(SceneObject& parent, float depth) {
    // The child stands half a cell to the left and below, so that an area of one cell starting
    // there is centred on the parent.
    auto& mask = parent.AddChild("Mask", {-kCellSize / 2.0f, 0}).Add<UIMask>();
    mask.size = kCellSize;
    mask.depth = depth;
    // Colliders are left to ApplyNature, which decides by the nature of the layer.
    mask.createBoxCollider = false;
    return mask.Object();
}

/// Motes that rise, or with a negative speed sink, from one edge of the cell.
ParticleSystem& AddSpray(SceneObject& parent, std::string name, std::string_view sprite, float rate, float speed) {
    auto& spray = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    spray.Sprite = Sprite(sprite);
    spray.Looping = true;
    spray.Duration = 1;
    spray.Rate = rate;
    spray.Shape = ParticleSystem::Area::Box;
    // The box has a width and no height, and the spread is 0, so motes start on a line across the
    // cell and travel straight.
    spray.ShapeScale = {0.54f, 0, 0};
    spray.Spread = 0;
    spray.StartLifetime = {0.6f, 0.9f};
    spray.StartSpeed = speed;
    spray.StartSize = {0.07f, 0.13f};
    // Motes fade in over the first fifth of their life and out over the rest, so they neither pop
    // up nor vanish at once.
    spray.ColorOverLife = {{0, Color::White().WithAlpha(0)}, {0.2f, Color::White()}, {1, Color::White().WithAlpha(0)}};
    return spray;
}

void AddSpawnIndicator(SceneObject& floor, Ref<StringEvent> removeItemEvent) {
    constexpr Vec3 kInFrontOfThePieces{0, 0, -1.8f};
    constexpr Vec3 kDial{0, 0.04f, 0};
    SceneObject& sign = AddSpriteChild(floor, "Spawn", Sprite("board-spawn-plate"), kInFrontOfThePieces).Object();
    auto& indicator = sign.Add<PanelSpawn>();
    indicator.RemoveItemEvent = std::move(removeItemEvent);
    indicator.Rotator = AddSpriteChild(sign, "Rotator", Sprite("board-spawn-rotator"), kDial).Object();
    // The item starts without a sprite; the table below has one for each type that the sign can
    // show.
    indicator.SpawnItem = AddSpriteChild(sign, "Item", {}, kDial);
    indicator.SpawnItem->Object().SetLocalScale(0.36f);
    indicator.SpawnItemSprites = {
        {ItemType::Misson_Food1, Sprite("piece-food-strawberry-cake")},
        {ItemType::Spiral, Sprite("piece-spiral")},
        {ItemType::Chameleon, Sprite("piece-chameleon-green")},
        {ItemType::TimeBomb, Sprite("goal-time-bomb")},
        {ItemType::FireTimeBomb, Sprite("goal-fire-bomb")},
        {ItemType::Donut, Sprite("piece-donut")},
        {ItemType::Clam, Sprite("piece-clam-3")},
        {ItemType::Mystery, Sprite("piece-mystery-purple")},
        {ItemType::Key, Sprite("goal-key")},
    };
}

/// A hidden arrow that runs along the belt again and again while it is shown.
SpriteRenderer& AddBeltArrow(SceneObject& belt, Keys<Vec3> way, Keys<float> heading) {
    SpriteRenderer& arrow = AddSpriteChild(belt, "Arrow", Sprite("layer-belt-arrow"));
    SceneObject& object = arrow.Object();
    object.Add<Animator>().AddState("Run",
                                    Clip().Position(object, std::move(way)).Turn(object, std::move(heading)).Looping());
    // Switched off last, after its clip is in place, so a new belt shows no arrow.
    object.SetActive(false);
    return arrow;
}

// What each class needs besides its picture.

void Dress(Panel& /*panel*/, SpriteRenderer& /*picture*/) {}

// Layer calls Dress with the panel's exact class, so the closest overload wins and a class without
// one falls back to the empty overload for Panel. A new overload has to stand above Layer:
// declared below it in this unnamed namespace, it would not be found, and the empty one would run
// without an error.
void Dress(DefaultPanel& floor, SpriteRenderer& /*picture*/) {
    // From the floor to half a unit in front of the pieces.
    AddMask(floor.Object(), 1.5f);
}

void Dress(EmptyPanel& hole, SpriteRenderer& /*picture*/) {
    AddMask(hole.Object(), 1);
}

// The handle hangs on the picture and so follows it.
void Dress(CreatorPanel& creator, SpriteRenderer& picture) {
    creator.sr_handle = AddSpriteChild(picture.Object(), "Handle", Sprite("layer-creator-handle"), {0.24f, -0.18f, 0});
}

void Dress(FireWallBlockPanel& /*wall*/, SpriteRenderer& picture) {
    // Low enough to show the piece that it holds.
    picture.Size = {0.72f, 0.5f};
    picture.Object().SetLocalPosition({0, -0.12f, 0});
    auto& flicker = picture.Object().Add<SpriteAnimation>();
    // The first frame is the sprite that the picture already has, so the picture must have been
    // given its sprite before this runs. At 6 frames a second the two alternate three times a
    // second.
    flicker.Frames = {picture.Sprite, Sprite("layer-fire-wall-flicker")};
    flicker.FramesPerSecond = 6;
}

void Dress(IceCreamCreatorPanel& creator, SpriteRenderer& picture) {
    creator.AlphaAnimationRenderer =
        AddSpriteChild(picture.Object(), "Paddle", Sprite("layer-ice-cream-paddle"), {0, -0.02f, 0});
}

void Dress(CombineBreadPanel& bread, SpriteRenderer& picture) {
    // A loaf at its last defence twinkles while it waits for the others.
    ParticleSystem& twinkles = AddSpray(picture.Object(), "Ready", "fx-sparkle", 3, 0.1f);
    // The spray's line becomes a square, so the twinkles start all over the loaf and not along an
    // edge.
    twinkles.ShapeScale = {0.6f, 0.6f, 0};
    twinkles.StartSize = {0.14f, 0.22f};
    // The panel gets the object and not the system, so it can show or hide the twinkles as a
    // whole.
    bread.DisplayObjects = {twinkles.Object()};
}

void Dress(JewelTreePanel& tree, SpriteRenderer& picture) {
    // Half a cell right and half a cell down from the tree's own cell: the point where four cells
    // meet, with the tree's at the top left.
    constexpr Vec3 kMiddle{kCellSize.x / 2, -kCellSize.y / 2, 0};
    constexpr std::array<Vec3, JewelTreePanel::kJewelCount> kBuds{
        {{-0.36f, 0.02f, 0}, {-0.21f, 0.34f, 0}, {0.21f, 0.34f, 0}, {0.36f, 0.02f, 0}}};
    picture.Object().SetLocalPosition(kMiddle);
    const Sprites jewels = NumberedSprites("layer-jewel", 1, JewelTreePanel::kJewelCount);
    // Bud and jewel go together by index: the first bud, at the left, gets "layer-jewel-1", and so
    // on clockwise over the top.
    for (std::size_t bud = 0; bud < kBuds.size(); ++bud) {
        tree.m_ListJewel.emplace_back(AddSpriteChild(picture.Object(), "Jewel", jewels[bud], kBuds[bud]));
    }
    // The collider is there because ApplyNature has run and a jewel tree can be hit. A nature with
    // no hits and an unlocked piece would leave this pointer null.
    BoxCollider& collider = *tree.Object().Get<BoxCollider>();
    collider.Center = kMiddle;
    // Twice one cell each way, around the middle set above, covers all four cells of the tree.
    collider.Size *= 2;
}

void Dress(ConveyerBeltPanel& belt, SpriteRenderer& picture) {
    constexpr float kRunSeconds = 0.3f;
    constexpr float kReach = 0.26f;
    SceneObject& band = picture.Object();
    // The straight way is cut in two halves of 0.3 s, from -0.26 to 0 and from 0 to 0.26, with an
    // arrow for each.
    const auto straight = [&](float from, float to) -> SpriteRenderer& {
        return AddBeltArrow(band, {{0, {from, 0, 0}}, {kRunSeconds, {to, 0, 0}, Ease::Linear}}, {{0, 0}});
    };
    belt.m_Active_1_1 = straight(-kReach, 0);
    belt.m_Active_1_2 = straight(0, kReach);
    // The corner is one run of 0.6 s that enters from the left and leaves at the bottom. Halfway,
    // at 0.3 s, the arrow is at (-0.1, -0.1) and its heading has reached -45 degrees.
    belt.m_Active_2_1 = AddBeltArrow(band,
                                     {{0, {-kReach, 0, 0}},
                                      {kRunSeconds, {-0.1f, -0.1f, 0}, Ease::Linear},
                                      {2 * kRunSeconds, {0, -kReach, 0}, Ease::Linear}},
                                     {{0, 0}, {2 * kRunSeconds, -90, Ease::Linear}});

    // The mask, the spray and the gate hang on the belt and not on its picture, so turning or
    // moving the picture leaves them in place.
    belt.m_Mask = AddMask(belt.Object(), 0.27f);
    belt.m_Particle = AddSpray(belt.Object(), "Spray", "fx-dot", 4, 0.4f).Object();
    belt.m_Gate = AddSpriteChild(belt.Object(), "Gate", Sprite("layer-belt-gate")).Object();
}

/// `inward` is the sign of the y that leads from the warp into its cell.
void DressWarp(WarpPanel& warp, float inward) {
    for (const std::uint32_t rgb : {0x29aeffU, 0xff76b0U, 0x62d42cU, 0xff8d16U, 0xb957faU, 0xffe52eU, 0xff2e4dU}) {
        warp.Colors.push_back(Color::Hex(rgb));
    }
    // The sign of the speed turns the motes: with an inward of 1 they rise, with -1 they sink.
    warp.Cylinder = AddSpray(warp.Object(), "Cylinder", "fx-dot", 6, 0.3f * inward);

    ParticleSystem& rings = AddSpray(warp.Object(), "Rings", "fx-ring", 3, 0.4f * inward);
    rings.StartSize = {0.12f, 0.2f};
    warp.UpwardRings = rings;

    warp.Mask = warp.Object().Add<SpriteMask>();
    // The area lies on the far side from where the motes go. With an inward of 1 it runs from the
    // cell's centre to a full cell below it, and with -1 to a full cell above.
    warp.Mask->Area = Rect::Around({0, -inward * kCellSize.y / 2}, kCellSize);
}

void Dress(WarpInPanel& warp, SpriteRenderer& /*picture*/) {
    DressWarp(warp, 1);
}

void Dress(WarpOutPanel& warp, SpriteRenderer& /*picture*/) {
    DressWarp(warp, -1);
}

/// What a layer does to the piece in its cell.
enum class Hold {
    /// The piece plays as on any floor.
    Nothing,
    /// The piece can be matched, which hits the layer, but it stays where it is.
    Frozen,
    /// The piece takes no part in play.
    Locked,
    /// The cell has no room for a piece.
    Filled
};

/// What hits a layer.
enum class Hits { None, Direct, FromSideToo };

// Whether a layer can be cleared away at all. It is separate from Hits: a jewel tree is hit and
// yet stays for good.
enum class Stay { UntilCleared, ForGood };

// The rules of a layer in short form. Most layers can be cleared, so stay may be left out, as in
// {Hold::Frozen, Hits::Direct}.
struct Nature {
    Hold hold;
    Hits hits;
    Stay stay = Stay::UntilCleared;
};

constexpr Nature kMarking{Hold::Nothing, Hits::None, Stay::ForGood};
// It differs from kMarking in that it can be cleared, although a hit on the cell does not do it.
constexpr Nature kUnhitFloor{Hold::Nothing, Hits::None};
constexpr Nature kWornFloor{Hold::Nothing, Hits::Direct};
// The piece is there but locked in, and a match next to the cell is enough to hit the cage.
constexpr Nature kCage{Hold::Locked, Hits::FromSideToo};
constexpr Nature kBlocker{Hold::Filled, Hits::FromSideToo};
// No piece, no hits and no end: the cell is taken for the whole level.
constexpr Nature kFixture{Hold::Filled, Hits::None, Stay::ForGood};

// Sets all of the flags, so nothing of a panel's earlier state shows through. For kCage that gives
// ItemExist, PanelBrust, ArountBrust, PanelDestroy and TogetherMission true, and ItemMatch,
// ItemDrop, ItemSwitch and ItemBrust false.
void ApplyNature(Panel& panel, const Nature& nature) {
    panel.ItemExist = nature.hold != Hold::Filled;
    // This is the one flag in which a frozen piece differs from a locked one.
    panel.ItemMatch = nature.hold == Hold::Nothing || nature.hold == Hold::Frozen;
    panel.ItemDrop = panel.ItemSwitch = panel.ItemBrust = nature.hold == Hold::Nothing;
    panel.PanelBrust = nature.hits != Hits::None;
    panel.ArountBrust = nature.hits == Hits::FromSideToo;
    panel.PanelDestroy = nature.stay == Stay::UntilCleared;
    // False just for a layer that fills its cell and stays for good, such as a fixture or a jewel
    // tree.
    panel.TogetherMission = panel.ItemExist || panel.PanelDestroy;

    // A power item can be aimed at what it could hit, and no touch reaches a piece through a cage.
    if (panel.PanelBrust || nature.hold == Hold::Locked) {
        // A bottle cage gets its collider by being locked, as its hits are None. A ring, which is
        // filled and has no hits, gets none.
        panel.Object().Add<BoxCollider>(kCellSize);
    }
}

// Class must derive from Panel, since ApplyNature and the fallback of Dress take one. The score is
// 0 and there is no finishing step unless the entry gives them.
template <class Class>
PanelObj Layer(PanelType kind, const Sprites& sprites, Nature nature, int score = 0, const ObjectBuilder& finish = {}) {
    // The builder copies the sprites, the nature and the finishing step, because it runs after the
    // arguments of this call are gone.
    const auto build = [=](SceneObject& object) {
        auto& panel = object.Add<Class>();
        panel.List_Sprite = sprites;
        panel.DestoryScore = score;
        // Comes before Dress, which may look for the collider that is added here.
        ApplyNature(panel, nature);
        // The picture starts with the first sprite of the list. An empty hole has no sprites, and
        // front() must not be called on an empty list, so it gets an empty sprite.
        Dress(panel, AddSpriteChild(object, "Picture", sprites.empty() ? Sprite() : sprites.front()));
        if (finish) {
            finish(object);
        }
    };
    return {kind, {ToString(kind), build}};
}

Sprites Named(std::initializer_list<std::string_view> names) {
    return {names.begin(), names.end()};
}

// Counts from 1, so Steps("layer-wafer", 3) gives "layer-wafer-1" to "layer-wafer-3", and the
// layer starts with the first of them.
Sprites Steps(std::string_view stem, int count) {
    return NumberedSprites(stem, 1, count);
}

/// The six colours, and the look that stands for a random one.
Sprites ColorsAndRandom(const std::string& stem) {
    Sprites sprites = ColorSprites(stem);
    // The random look comes after all the colours, so a colour's number still finds its own
    // sprite.
    sprites.emplace_back(stem + "-random");
    return sprites;
}

// The name of the offer completes the sprite's name: "key-food" gives "layer-creator-key-food".
PanelObj Creator(PanelType kind, const std::string& offers) {
    return Layer<CreatorPanel>(kind, Named({"layer-creator-" + offers}), kFixture);
}

// The four kinds share one picture, one class and one nature; they differ in their kind alone.
PanelObj JewelTree(PanelType kind) {
    return Layer<JewelTreePanel>(kind, Named({"layer-jewel-tree"}), {Hold::Filled, Hits::FromSideToo, Stay::ForGood});
}

PanelObj CakeQuarter(PanelType kind, std::string_view stem) {
    return Layer<CakePanel>(kind, Steps(stem, 3), kBlocker, 60);
}

} // namespace

std::vector<PanelObj> LayerTemplates(Ref<StringEvent> removeItemEvent) {
    using enum PanelType;
    // Holds its own reference to the event, because floors are built after this function returns.
    // Each floor's indicator is handed a copy, so the one held here is there for the next.
    const auto addIndicator = [removeItemEvent](SceneObject& floor) { AddSpawnIndicator(floor, removeItemEvent); };
    // The warps number their sprites from 0 to MaxValue, both included, which makes MaxValue + 1
    // of them, while the lists made by Steps begin at 1.
    return {
        Layer<DefaultPanel>(Default_Full, Named({"board-floor-a", "board-floor-b"}), kMarking, 0, addIndicator),
        Layer<EmptyPanel>(Default_Empty, {}, kFixture),

        Layer<WaferPanel>(Wafer_floor, Steps("layer-wafer", 3), kWornFloor, 100),
        Layer<JamPanel>(Jam, Steps("layer-jam", 8), kUnhitFloor),
        Layer<RelicPanel>(
            Relic,
            Named({"layer-relic-2x1", "layer-relic-1x2", "layer-relic-2x2", "layer-relic-3x2", "layer-relic-2x3"}),
            kUnhitFloor, 1000),
        Layer<RelicHidePanel>(Relic_Hide, Steps("layer-relic-cover", 3), kWornFloor, 40),
        Layer<MagicColorPanel>(MagicColor, Steps("layer-magic-color", 6), kMarking),

        Layer<IceCagePanel>(Ice_Cage, Steps("layer-ice-cage", 3), {Hold::Frozen, Hits::Direct}, 40),
        Layer<LollyCagePanel>(Lolly_Cage, Steps("layer-lolly-cage", 3), kCage, 40),
        Layer<BottleCagePanel>(Bottle_Cage, Steps("layer-bottle", 6), {Hold::Locked, Hits::None}, 100),
        Layer<FireWallBlockPanel>(FireWallBlock, Named({"layer-fire-wall"}), kCage, 20),

        Layer<FixedPanel>(Fixed_Block, Named({"layer-fixed-block"}), kFixture),
        Layer<BreadPanel>(Bread_Block, Steps("layer-bread", 5), kBlocker, 40),
        Layer<CombineBreadPanel>(CombineBread, Steps("layer-combine-bread", 3), kBlocker, 60),
        Layer<SpawnPanel>(StoneBlock, Named({"layer-stone-block"}), kBlocker, 40),
        Layer<CrackerPanel>(Cracker, ColorsAndRandom("layer-cracker"), kBlocker, 100),
        Layer<S_TreePanel>(S_Tree, Steps("layer-tree", 3), kBlocker, 60),
        Layer<IceCreamPanel>(IceCream_Block, Steps("layer-ice-cream", 3), kBlocker, 40),
        Layer<IceCreamCreatorPanel>(IceCream_Creator, Named({"layer-ice-cream-creator"}), kFixture),
        Layer<RingPanel>(Ring, ColorsAndRandom("layer-ring"), {Hold::Filled, Hits::None}, 200),
        CakeQuarter(Cake_A, "layer-cake-a"),
        CakeQuarter(Cake_B, "layer-cake-b"),
        CakeQuarter(Cake_C, "layer-cake-c"),
        CakeQuarter(Cake_D, "layer-cake-d"),
        JewelTree(JewelTree_A),
        JewelTree(JewelTree_B),
        JewelTree(JewelTree_C),
        JewelTree(JewelTree_D),

        Layer<CreatorEmptyPanel>(Creator_Empty, Named({"layer-creator-empty"}), kFixture),
        Creator(Creator_Food, "food"),
        Creator(Creator_Sprial, "spiral"),
        Creator(Creator_TimeBomb, "time-bomb"),
        Creator(Creator_FireTimeBomb, "fire-bomb"),
        Creator(Creator_Food_Sprial, "food-spiral"),
        Creator(Creator_Food_TimeBomb, "food-time-bomb"),
        Creator(Creator_Sprial_TimeBomb, "spiral-time-bomb"),
        Creator(Creator_Key, "key"),
        Creator(Creator_Key_Food, "key-food"),
        Creator(Creator_Key_TimeBomb, "key-time-bomb"),

        Layer<ConveyerBeltPanel>(ConveyerBelt, Named({"layer-belt-straight", "layer-belt-corner"}), kMarking),
        Layer<WarpInPanel>(Warp_In, NumberedSprites("layer-warp-in", 0, WarpPanel::MaxValue), kMarking),
        Layer<WarpOutPanel>(Warp_Out, NumberedSprites("layer-warp-out", 0, WarpPanel::MaxValue), kMarking),
        Layer<FoodArvPanel>(FoodArrive, Named({"layer-food-arrive"}), kMarking),
        Layer<HunterArvPanel>(HunterArrive, Named({"layer-hunter-arrive"}), kMarking),
        Layer<Panel>(JellyBearStart, Named({"layer-bear-start"}), kMarking),
    };
}

} // namespace palq
