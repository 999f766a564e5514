#include <algorithm>
#include <ranges>

#include "engine/render/Screen.hpp"
#include "scenes/slot/CabinetLights.hpp"
#include "scenes/slot/SlotBackKey.hpp"
#include "scenes/slot/SlotBonuses.hpp"
#include "scenes/slot/SlotControlsBar.hpp"
#include "scenes/slot/SlotFeatures.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/slot/SlotLineMarkers.hpp"
#include "scenes/slot/SlotMenus.hpp"
#include "scenes/slot/SlotPayTable.hpp"
#include "scenes/slot/SlotReels.hpp"
#include "scenes/slot/SlotScenes.hpp"
#include "scenes/theme/Theme.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/gui/SlotMenuController.hpp"
#include "slot/machine/SlotController.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr float kFrameRim = 40;
constexpr float kMenuButtonSize = 80;
constexpr float kBulbPitch = 60;

/// Rounds the drum: a brown shade over the top and bottom fifths of the reels' window, deepest at its edges. It is
/// drawn in plain colour, which a renderer without a graphics card paints far faster than a picture, in every frame
/// that the reels turn.
class DrumShade : public ui::Widget {
public:
    DrumShade() : Widget(ReelWindow::kSize) {}

private:
    void Draw(DrawList& list) override {
        constexpr palq::Color kShade = palq::Color::Hex(0x5a2a10);
        constexpr float kDeepest = 0.5f;
        constexpr float kReach = 0.2f;
        const Rect area = LocalBounds();
        const float band = area.Size().y * kReach;
        for (const bool top : {false, true}) {
            const Rect part =
                top ? Rect{{area.min.x, area.max.y - band}, area.max} : Rect{area.min, {area.max.x, area.min.y + band}};
            // The first two corners are the lower ones.
            std::array<Vertex, 4> corners = DrawList::CornersOf(part);
            const palq::Color lower = kShade.WithAlpha(top ? 0 : kDeepest);
            const palq::Color upper = kShade.WithAlpha(top ? kDeepest : 0);
            corners[0].color = corners[1].color = lower;
            corners[2].color = corners[3].color = upper;
            list.AddQuad(Sprite(), corners);
        }
    }
};

/// Behind the reels: the cabinet and the paper of the window.
void AddCabinet(SceneObject& back) {
    SceneObject& cabinet = AddGroup(back, "Cabinet", ReelWindow::kMiddle);
    AddImage(cabinet, "slot-frame", {}, ReelWindow::kSize + 2 * kFrameRim);
    AddImage(cabinet, "slot-reel-window", {}, ReelWindow::kSize);
}

/// Over the reels: the dividers and the shade that rounds the drum, the bulbs along the rim and the machine's name.
void AddCabinetFront(SceneObject& root, const slot::MachineData& machine) {
    SceneObject& front = AddGroup(root, "CabinetFront", ReelWindow::kMiddle);
    auto& chase = front.Add<BulbChase>();
    for (int reel = 1; reel < ReelWindow::kReels; ++reel) {
        const float x = ReelWindow::kCell * (static_cast<float>(reel) - ReelWindow::kReels / 2.0f);
        AddImage(front, "slot-reel-divider", {x, 0}, {12, ReelWindow::kSize.y});
    }
    AddGroup(front, "DrumShade").Add<DrumShade>();
    const float top = ReelWindow::kSize.y / 2 + kFrameRim / 2;
    for (float x = -ReelWindow::kSize.x / 2; x <= ReelWindow::kSize.x / 2; x += kBulbPitch) {
        for (const float y : {top, -top}) {
            // The jackpots' plaques have bulbs of their own.
            const bool underJackPot = std::ranges::any_of(
                std::views::iota(std::size_t{0}, machine.jackPots.size()), [&machine, x](std::size_t index) {
                    return std::abs(x - JackPotX(machine.jackPots.size(), index)) < kJackPotPlaqueWidth / 2 + 20;
                });
            if ((std::abs(x) > 120 && !underJackPot) || y < 0) {
                chase.bulbs.emplace_back(AddImage(front, "slot-bulb-lit", {x, y}, Vec2(26)));
            }
        }
    }
    SceneObject& plaque = AddImage(front, "slot-title-plaque", {0, top + 8}, {280, 64}).Object();
    AddLabel(plaque, machine.title, OnColor(Hue::Pink, 36), {0, 4}, {240, 46});
}

/// The pay table and the sliding menu, in the bar's right end. The menu takes every button of the screen, which the
/// machine's controls switch off while the reels turn.
void AddSlotMenu(SceneObject& scene, const SlotStage& stage, SceneObject& hud, slot::SlotController& controller,
                 const slot::MachineData& machine) {
    auto& menu = stage.root.Add<slot::SlotMenuController>();
    menu.slot = controller;
    SceneObject& group = AddGroup(hud, "SlotMenu", {0, -kSlotHudHeight / 2});
    const Vec2 right{Screen::Size().x / 2 - kMenuButtonSize / 2 - 14, 0};
    AddSlidingMenu(group, right, {&menu, &slot::SlotMenuController::Lobby_Click},
                   {&menu, &slot::SlotMenuController::Quit});
    toolkit::GuiController& windows = stage.windows;
    const Template pays = PayTableWindowTemplate(machine);
    const RoundButton info = AddRoundButton(group, "Pays", Hue::Blue, "glyph-info", right - Vec2(96, 0),
                                            {&windows, [&windows, pays] { windows.ShowPopUp(pays); }}, kMenuButtonSize);
    AddClickSound(info.button.Object());
    // Not while the reels turn or the win is counted, which the menu's buttons are off for.
    scene.AddChild("BackKey").Add<SlotBackKey>().WhenNoWindow = {&menu, [&menu] {
                                                                     if (menu.ControlActivity()) {
                                                                         menu.Lobby_Click();
                                                                     }
                                                                 }};
}

} // namespace

void BuildSlotMachine(SceneObject& root, const SlotMachineLook& look) {
    const slot::MachineData machine = slot::MachineLoader::Load(look.file);
    const SlotStage stage = AddSlotStage(root, look.background, AudioClip("BGM_Slot"));
    AddCabinet(stage.back);
    AddSlotEvents(root, stage, machine);
    slot::SlotController& controller = AddSlotMachine(root, machine, look.style);
    AddCabinetFront(stage.root, machine);
    AddLineMarkers(stage.root, controller);
    controller.Object().Add<ReelStopSound>().reels = controller.slotGroupsBeh;
    SceneObject& hud = AddSlotHud(stage);
    AddHudFeatures(root, hud, stage, {.gift = 180, .achievements = 394});
    AddSlotMenu(root, stage, hud, controller, machine);
    AddMachineControls(stage, controller, machine);
}

} // namespace palq
