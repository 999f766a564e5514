#include "scenes/slot/SlotReels.hpp"

#include "engine/input/Collider.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextRenderer.hpp"
#include "scenes/slot/SlotLineMarkers.hpp"
#include "scenes/theme/Theme.hpp"
#include "slot/data/MachineData.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/helpers/ClassExt.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LineButtonBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/IconSpriteDeformerMesh.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/show/SlotLineRenderer.hpp"
#include "slot/machine/show/WinSymbolBehavior.hpp"
#include "slot/machine/wild/WildFeature.hpp"
#include "slot/machine/wins/WinController.hpp"

namespace palq {
namespace {

using namespace slot;

/// A reel's row pitch in world units, and the size of its tiles.
constexpr float kTileSize = 3.13f;
constexpr float kTileGap = 0.35f;
constexpr int kTiles = 30;
/// How many layout pixels a world unit covers, so that a reel's pitch is a cell of the window.
constexpr float kPixelsPerUnit = ReelWindow::kCell / (kTileSize + kTileGap);
constexpr int kSymbolOrder = 10;
constexpr int kLineOrder = 60;
constexpr Color kPaper = Color::Hex(0xfffaf0);
/// The tag of the win controller, which every machine's win effects answer to.
constexpr const char* kWinTag = "spritescale";
/// The tag on which a line shows what it pays, in layout pixels.
constexpr Vec2 kPayTag{120, 50};
/// Where a line does not pass, in the pay table's drawing of it.
constexpr Color kPaperShade = Color::Hex(0xe9cfa6);

Vec3 World(Vec2 layout) {
    return {layout / kPixelsPerUnit, 0};
}

/// Where the rows stand on the cylinder: the middle one in front, the others a tile's angle above and below it.
float RowHeight() {
    const float angle = glm::radians(360.0f / kTiles);
    const float radius = (kTileSize + kTileGap) / 2 / std::tan(angle / 2);
    return radius * std::sin(angle);
}

/// A tile carries its own paper, so that the tiles turning behind the front ones never show through them.
/// Its symbol is drawn through a mesh that bends it onto the drum; the mesh takes the renderer's place and size.
Template TileTemplate(Sprite first) {
    constexpr float kBend = 4;
    return {"Tile", [first](SceneObject& tile) {
                auto& symbol = tile.Add<SpriteRenderer>(first);
                symbol.Size = Vec2(kTileSize);
                symbol.SortingOrder = kSymbolOrder;
                symbol.Masking = Masking::InsideMasks;
                tile.Add<IconSpriteDeformerMesh>().effect = kBend;
                tile.Add<BoxCollider>(Vec2(kTileSize));
                auto& tileSymbol = tile.Add<SlotSymbol>();
                auto& paper = tile.AddChild("Paper", {0, 0, 0.02f}).Add<SpriteRenderer>(Sprite("white-square"));
                paper.Size = Vec2(kTileSize + kTileGap + 0.1f);
                paper.Mode = SpriteMode::Sliced;
                paper.Color = kPaper;
                paper.SortingOrder = kSymbolOrder;
                paper.Masking = Masking::InsideMasks;
                tileSymbol.backing = paper;
            }};
}

/// The tiles' paper across the whole window, under the reels, for the tiles that turn, which leave theirs out: it
/// stays the same, and so is painted once. It is as white as the tiles' paper, but in plain colour, and so a run of its
/// own beside the papers of the tiles at rest, which would otherwise change each time that they come and go. Being a
/// plain opaque quad, what changes on it is painted from it up, which costs far less than a copy from the cache.
void AddReelBacking(SceneObject& window) {
    auto& paper = window.AddChild("Paper").Add<MeshRenderer>();
    const std::array<Vertex, 4> corners = DrawList::CornersOf(Rect::Around({}, ReelWindow::kSize / kPixelsPerUnit));
    paper.Mesh.vertices.assign(corners.begin(), corners.end());
    paper.Mesh.triangles = {0, 1, 2, 0, 2, 3};
    paper.Color = kPaper;
    paper.SortingOrder = kSymbolOrder - 1;
    paper.Masking = Masking::InsideMasks;
}

/// Twinkles that rise off a winning symbol for as long as its win is shown.
Template WinSparkles() {
    return {"Sparkles", [](SceneObject& root) {
                auto& sparkles = root.Add<ParticleSystem>();
                sparkles.Sprite = Sprite("twinkle");
                sparkles.Looping = true;
                sparkles.Duration = 1;
                sparkles.Rate = 9;
                sparkles.Shape = ParticleSystem::Area::Box;
                sparkles.ShapeScale = {kTileSize * 0.8f, kTileSize * 0.8f, 0};
                sparkles.Direction = {0, 1, 0};
                sparkles.Spread = 40;
                sparkles.StartLifetime = {0.6f, 1.1f};
                sparkles.StartSpeed = {0.6f, 1.4f};
                sparkles.StartSize = {0.35f, 0.8f};
                sparkles.Spin = {-180, 180};
                sparkles.SizeOverLife = {{0, 0.2f}, {0.3f, 1}, {1, 0}};
                sparkles.SortingOrder = kLineOrder + 10;
            }};
}

/// A ring that blinks over a winning scatter.
Template ScatterRing() {
    return {"ScatterRing", [](SceneObject& win) {
                auto& ring = win.Add<SpriteRenderer>(Sprite("fx-ring"));
                ring.Size = Vec2(kTileSize * 1.1f);
                ring.Color = Color::Hex(0xffb300);
                ring.Masking = Masking::InsideMasks;
                auto& blink = win.Add<WinSpriteBlinkBehavior>();
                blink.winTag = kWinTag;
                blink.count = 2;
            }};
}

/// A copy of a winning wild that leaps up out of its reel and drops through the window.
Template WildLeap() {
    return {"WildLeap", [](SceneObject& win) { win.Add<WinJumpBehavior>().winTag = kWinTag; }};
}

void AddSymbols(SlotController& controller, const MachineData& machine, MachineStyle style) {
    controller.slotIcons.resize(machine.slotIcons.size());
    for (const SlotIconData& data : machine.slotIcons) {
        SlotIcon& icon = controller.slotIcons.at(data.id);
        icon.iconSprite = Sprite(data.iconSprite);
        icon.iconBlur = data.iconBlur.empty() ? Sprite() : Sprite(data.iconBlur);
        icon.useWildSubstitute = data.useWildSubstitute;
        if (machine.useScatter && data.id == machine.scatter_id) {
            icon.privateWinBehaviors = {ScatterRing()};
        } else if (style == MachineStyle::Bulbs && machine.useWild && data.id == machine.wild_id) {
            icon.privateWinBehaviors = {WildLeap()};
        }
    }
    controller.winSymbolBehaviors = {{"SpriteScale", [](SceneObject& win) {
                                          auto& pulse = win.Add<WinSpriteScaleBehavior>();
                                          pulse.winTag = kWinTag;
                                          pulse.count = 2;
                                      }}};
}

/// Where a leaping wild goes: over the middle of the window, then out through its foot.
void AddLeapTargets(SceneObject& machineObject, SlotController& controller) {
    constexpr float kTop = 0.3f;
    constexpr float kOut = 0.5f;
    SceneObject& top = machineObject.AddChild("LeapTop", World({0, ReelWindow::kSize.y * kTop}));
    SceneObject& out =
        machineObject.AddChild("LeapOut", World({0, -ReelWindow::kSize.y * kOut - ReelWindow::kCell / 2}));
    top.Add<DotLine>();
    out.Add<DotLine>();
    controller.topJumpTarget = top;
    controller.bottomJumpTarget = out;
}

/// The level progress that a pay row's or a scatter's win adds, which the machine owes from the moment that it knows
/// the win: the event only sounds it.
float ProgressOf(SlotEventCall call) {
    switch (call) {
    case SlotEventCall::AddLevelProgress_50:
        return 50;
    case SlotEventCall::AddLevelProgress_100:
        return 100;
    default:
        return 0;
    }
}

/// Gives a pay row or a scatter its scene event.
void ConnectEvent(CallbackList<>& event, SlotEventCall call, SlotEvents& events) {
    using Show = void (SlotEvents::*)();
    switch (call) {
    case SlotEventCall::None:
        break;
    case SlotEventCall::ShowFortuneWheel:
        event.Add({&events, static_cast<Show>(&SlotEvents::ShowFortuneWheel)});
        break;
    case SlotEventCall::ShowChestMiniGame:
        event.Add({&events, &SlotEvents::ShowChestMiniGame});
        break;
    case SlotEventCall::AddLevelProgress_50:
    case SlotEventCall::AddLevelProgress_100:
        event.Add({&events, &SlotEvents::PlayWinCoinsSound});
        break;
    }
}

void AddPays(SlotController& controller, const MachineData& machine, SlotEvents& events) {
    for (const PayLineData& data : machine.payTable) {
        PayLine& line = controller.payTable.emplace_back(data.line, data.pay, data.freeSpins);
        line.payMult = data.payMult;
        line.freeSpinsMult = data.freeSpinsMult;
        line.useWildInFirstPosition = machine.useWildInFirstPosition;
        line.levelProgress = ProgressOf(data.LineEvent);
        ConnectEvent(line.LineEvent, data.LineEvent, events);
    }
    for (const ScatterPayData& data : machine.scatterPayTable) {
        ScatterPay& scatter = controller.scatterPayTable.emplace_back();
        scatter.scattersCount = data.scattersCount;
        scatter.pay = data.pay;
        scatter.freeSpins = data.freeSpins;
        scatter.payMult = data.payMult;
        scatter.freeSpinsMult = data.freeSpinsMult;
        scatter.levelProgress = ProgressOf(data.WinEvent);
        ConnectEvent(scatter.WinEvent, data.WinEvent, events);
    }
    controller.scatter_id = machine.scatter_id;
    controller.wild_id = machine.wild_id;
    controller.useScatter = machine.useScatter;
    controller.useWild = machine.useWild;
    controller.useWildInFirstPosition = machine.useWildInFirstPosition;
    controller.useLineBetMultiplier = machine.useLineBetMultiplier;
    controller.useLineBetFreeSpinMultiplier = machine.useLineBetFreeSpinMultiplier;
    controller.useLineBetProgressMultiplier = machine.useLineBetProgressMultiplier;
}

void AddReels(SceneObject& window, SlotController& controller, const MachineData& machine) {
    const float rowHeight = RowHeight();
    for (std::size_t index = 0; index < machine.reels.size(); ++index) {
        const float x = ReelWindow::kCell * (static_cast<float>(index) - (ReelWindow::kReels - 1) / 2.0f);
        SceneObject& object = window.AddChild(fmt::format("Reel{}", index + 1), World({x, 0}));
        auto& reel = object.Add<SlotGroupBehavior>();
        reel.symbOrder = machine.reels[index].symbOrder;
        reel.tileSizeY = kTileSize;
        reel.gapY = kTileGap;
        reel.spinSpeedMultiplier = 2;
        reel.addRotateTime = 0.18f * static_cast<float>(index);
        for (const float y : {rowHeight, 0.0f, -rowHeight}) {
            reel.rayCasters.push_back(object.AddChild("Row", {0, y, 0}).Add<RayCaster>());
        }
        controller.slotGroupsBeh.push_back(reel);
    }
}

Template LineRendererTemplate(MachineStyle style) {
    constexpr float kBulbPitch = 0.8f;
    constexpr float kBulbSize = 0.7f;
    if (style == MachineStyle::Bulbs) {
        return {"BulbChain", [](SceneObject& root) {
                    auto& renderer = root.Add<DotLineRenderer>();
                    renderer.dotSprite = Sprite("slot-bulb-lit");
                    renderer.dotDistance = kBulbPitch;
                    renderer.dotSize = Vec2(kBulbSize);
                    renderer.sortingOrder = kLineOrder;
                }};
    }
    return {"LineRenderer", [](SceneObject& root) {
                auto& renderer = root.Add<SolidLineRenderer>();
                renderer.width = 0.3f;
                renderer.sortingOrder = kLineOrder;
                auto& halo = root.AddChild("Halo").Add<LineRenderer>();
                renderer.addLineRenderer = halo;
            }};
}

/// What a line pays, on a gold tag at its middle while the line is shown.
Template WinTextTemplate() {
    return {"WinText", [](SceneObject& root) {
                auto& text = root.Add<TextRenderer>();
                text.Style = theme::OnColor(theme::Hue::Gold, 36);
                text.Box = kPayTag - Vec2(24, 8);
                text.PixelsPerUnit = kPixelsPerUnit;
                text.SortingOrder = kLineOrder + 21;
                auto& tag = root.AddChild("Tag", {0, 0, 0.01f}).Add<SpriteRenderer>(Sprite("pill-gold"));
                tag.Size = kPayTag / kPixelsPerUnit;
                tag.Mode = SpriteMode::Sliced;
                // Its rounded ends at the tag's height.
                tag.PixelsPerUnit = kPixelsPerUnit * 2.5f;
                tag.SortingOrder = kLineOrder + 20;
            }};
}

LinesController& AddLines(SceneObject& machineObject, SlotController& controller, const MachineData& machine,
                          MachineStyle style) {
    auto& lines = machineObject.AddChild("Lines").Add<LinesController>();
    lines.slot = controller;
    lines.slotLineRendererTemplate = LineRendererTemplate(style);
    lines.winTextTemplate = WinTextTemplate();
    lines.showWinText = true;
    for (std::size_t number = 0; number < machine.lines.size(); ++number) {
        auto& line = lines.Object().AddChild(fmt::format("Line{}", number + 1)).Add<LineBehavior>();
        line.number = static_cast<int>(number) + 1;
        line.lineInfoColor = kLineColors.at(number % kLineColors.size());
        line.lineInfoBGColor = kPaperShade;
        for (std::size_t reel = 0; reel < machine.lines[number].rayCasters.size(); ++reel) {
            line.rayCasters.push_back(
                controller.slotGroupsBeh.at(reel)->rayCasters.at(machine.lines[number].rayCasters[reel]));
        }
        // A chain of bulbs runs on to the window's edges, towards the line's markers.
        if (style == MachineStyle::Bulbs) {
            auto& creator = line.Object().Add<LineCreator>();
            creator.extendLine = true;
            creator.CreateInitialHandles();
        }
    }
    return lines;
}

/// The picture of a column of wilds, as large as a reel's window.
SpriteRenderer& AddWildColumn(SceneObject& object, int order) {
    auto& picture = object.Add<SpriteRenderer>(Sprite("slot-wild-cover"));
    picture.Size = {kTileSize + 0.2f, 3 * RowHeight() + kTileSize};
    picture.SortingOrder = order;
    picture.Masking = Masking::InsideMasks;
    return picture;
}

/// Stands in for the cover while a win on its reel is shown: the same column, which throbs twice to each breath of a
/// glow behind it, so that the reel is never left empty.
Template WildColumnWin() {
    constexpr int kOrder = kLineOrder - 5;
    constexpr float kSwell = 1.05f;
    constexpr float kBreath = 1.2f;
    return {"WildColumnWin", [](SceneObject& win) {
                auto& glow = win.AddChild("Glow").Add<SpriteRenderer>(Sprite("fx-glow"));
                glow.Size = {kTileSize * 1.6f, 3 * RowHeight() + kTileSize * 1.4f};
                glow.SortingOrder = kOrder - 1;
                glow.Masking = Masking::InsideMasks;
                glow.Blend = Blend::Additive;
                glow.Color = Color::Hex(0xffcb2b);
                SceneObject& column = win.AddChild("Column");
                AddWildColumn(column, kOrder);
                // Two beats to a breath.
                win.Add<Animator>().AddState(
                    "Throb",
                    Clip()
                        .Scale(column, {{0, 1},
                                        {kBreath / 4, kSwell, Ease::InOutSine},
                                        {kBreath / 2, 1, Ease::InOutSine},
                                        {kBreath * 3 / 4, kSwell, Ease::InOutSine},
                                        {kBreath, 1, Ease::InOutSine}})
                        .Fade(glow, {{0, 0.3f}, {kBreath / 2, 0.8f, Ease::InOutSine}, {kBreath, 0.3f, Ease::InOutSine}})
                        .Looping());
            }};
}

/// A reel that shows a wild is covered by a column of wilds.
void AddWild(SceneObject& machineObject, SlotController& controller, const MachineData& machine) {
    if (!machine.useWild) {
        return;
    }
    if (!machine.useExpandingWild) {
        controller.wildFeature = machineObject.AddChild("Wild").Add<WildFeature>();
        return;
    }
    auto& feature = machineObject.AddChild("Wild").Add<ExpandingWildFeature>();
    feature.expandingWildTemplate = {"WildCover", [](SceneObject& cover) {
                                         AddWildColumn(cover, kLineOrder - 5);
                                         cover.Add<ExpandingWildSymbol>().winObjectTemplate = WildColumnWin();
                                     }};
    controller.wildFeature = feature;
}

void AddWorldCamera(SceneObject& scene) {
    constexpr Vec3 kInFront{0, 0, -40};
    auto& camera = scene.AddChild("WorldCamera", kInFront).Add<Camera>();
    camera.IsMain = true;
    camera.Depth = -1;
    camera.OrthographicSize = 360 / kPixelsPerUnit;
}

} // namespace

SlotController& AddSlotMachine(SceneObject& scene, const MachineData& machine, MachineStyle style) {
    AddWorldCamera(scene);
    SceneObject& object = scene.AddChild("Machine", World(ReelWindow::kMiddle));
    auto& controller = object.Add<SlotController>();
    auto& wins = object.Add<WinController>();
    controller.machineID = machine.machineID;
    controller.winController = wins;
    controller.tileTemplate =
        TileTemplate(machine.slotIcons.empty() ? Sprite() : Sprite(machine.slotIcons.front().iconSprite));
    controller.slotTilesCount = kTiles;
    controller.logStatistic = false;
    controller.particlesStars = WinSparkles();
    controller.mainRotateTime = 1.6f;
    controller.inRotTime = 0.18f;
    controller.outRotTime = 0.22f;
    controller.spinSound = AudioClip("AFX_SlotSpin");
    controller.looseSound = AudioClip("AFX_SlotLose");
    controller.winCoinsSound = AudioClip("AFX_SlotWinCoins");
    controller.winFreeSpinSound = AudioClip("AFX_SlotWinFreeSpin");
    wins.lineWinShowTime = 3;

    SceneObject& window = object.AddChild("Window");
    auto& mask = window.Add<SpriteMask>();
    mask.Area = Rect::Around({}, ReelWindow::kSize / kPixelsPerUnit);
    AddReelBacking(window);
    AddSymbols(controller, machine, style);
    AddLeapTargets(object, controller);
    AddPays(controller, machine, *scene.Find("SlotEvents")->Get<SlotEvents>());
    AddReels(window, controller, machine);
    wins.linesController = AddLines(object, controller, machine, style);
    AddWild(object, controller, machine);
    return controller;
}

} // namespace palq
