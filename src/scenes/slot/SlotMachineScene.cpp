#include "engine/render/Screen.hpp"
#include "scenes/slot/SlotBackKey.hpp"
#include "scenes/slot/SlotBonuses.hpp"
#include "scenes/slot/SlotFeatures.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/slot/SlotScenes.hpp"
#include "scenes/theme/Theme.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/gui/SlotMenuController.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr float kCell = 132;
constexpr Vec2 kWindowSize{kCell * kReels, kCell* kRows};
constexpr float kWindowY = -4;
constexpr float kFrameRim = 40;
constexpr float kMenuButtonSize = 80;

struct MachineFrame {
    /// Its origin is the middle of the reels' window.
    SceneObject& window;
};

MachineFrame AddMachineFrame(SceneObject& root, const slot::MachineData& machine) {
    SceneObject& cabinet = AddGroup(root, "Machine", {0, kWindowY});
    AddImage(cabinet, "slot-frame", {}, kWindowSize + 2 * kFrameRim);
    AddImage(cabinet, "slot-reel-window", {}, kWindowSize);
    SceneObject& window = AddGroup(cabinet, "Window");
    for (int reel = 1; reel < kReels; ++reel) {
        const float x = kCell * (static_cast<float>(reel) - kReels / 2.0f);
        AddImage(window, "slot-reel-divider", {x, 0}, {12, kWindowSize.y});
    }
    AddImage(cabinet, "slot-reel-shade", {}, kWindowSize);

    SceneObject& plaque = AddImage(cabinet, "slot-title-plaque", {0, kWindowSize.y / 2 + kFrameRim + 6}).Object();
    AddLabel(plaque, machine.title, OnColor(Hue::Pink, 40), {0, 4}, {300, 50});
    return {window};
}

/// The reels as they stand before the first spin, each at the start of its strip.
void AddRestingReels(const MachineFrame& frame, const slot::MachineData& machine) {
    const slot::SlotWindow window = slot::WindowAt(machine, std::vector<int>(machine.reels.size(), 0));
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            const Vec2 at{kCell * (static_cast<float>(reel) - (kReels - 1) / 2.0f),
                          kCell * ((kRows - 1) / 2.0f - static_cast<float>(row))};
            const auto icon = std::ranges::find(machine.slotIcons, window.at(reel).at(row), &slot::SlotIconData::id);
            AddIcon(frame.window, icon->iconSprite, at, kCell - 8);
        }
    }
}

void AddSlotMenu(SceneObject& scene, SceneObject& hud) {
    SceneObject& group = AddGroup(hud, "SlotMenu", {0, -kSlotHudHeight / 2});
    auto& menu = group.Add<slot::SlotMenuController>();
    const Vec2 right{Screen::Size().x / 2 - kMenuButtonSize / 2 - 14, 0};
    const RoundButton lobby = AddRoundButton(group, "Lobby", Hue::Pink, "glyph-home", right - Vec2(96, 0),
                                             {&menu, &slot::SlotMenuController::Lobby_Click}, kMenuButtonSize);
    AddClickSound(lobby.button.Object());
    const RoundButton quit = AddRoundButton(group, "Quit", Hue::Red, "glyph-exit", right,
                                            {&menu, &slot::SlotMenuController::Quit}, kMenuButtonSize);
    AddClickSound(quit.button.Object());
    scene.AddChild("BackKey").Add<SlotBackKey>().WhenNoWindow = {&menu, &slot::SlotMenuController::Lobby_Click};
}

} // namespace

void BuildSlotMachine(SceneObject& root, const SlotMachineLook& look) {
    const SlotStage stage = AddSlotStage(root, look.background, AudioClip("BGM_Slot"));
    const slot::MachineData machine = slot::MachineLoader::Load(look.file);
    const MachineFrame frame = AddMachineFrame(stage.root, machine);
    AddRestingReels(frame, machine);
    SceneObject& hud = AddSlotHud(stage);
    AddHudFeatures(root, hud, stage);
    AddSlotMenu(root, hud);
    AddSlotEvents(root, stage);
}

} // namespace palq
