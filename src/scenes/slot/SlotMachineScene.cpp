#include "engine/render/Screen.hpp"
#include "scenes/slot/SlotFeatures.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/slot/SlotScenes.hpp"
#include "scenes/theme/Theme.hpp"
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

/// The symbols that the window shows before the first spin, by row from the top.
constexpr std::array<std::array<const char*, kReels>, kRows> kRestingSymbols{{
    {"slot-cherry", "slot-bell", "slot-lemon", "slot-grapes", "slot-plum"},
    {"slot-crown", "slot-wild", "slot-jackpot", "slot-scatter", "slot-strawberry"},
    {"slot-orange", "slot-clover", "slot-diamond", "slot-cupcake", "slot-watermelon"},
}};

struct MachineFrame {
    /// Its origin is the middle of the reels' window.
    SceneObject& window;
};

MachineFrame AddMachineFrame(SceneObject& root, const SlotMachineLook& look) {
    SceneObject& machine = AddGroup(root, "Machine", {0, kWindowY});
    AddImage(machine, "slot-frame", {}, kWindowSize + 2 * kFrameRim);
    AddImage(machine, "slot-reel-window", {}, kWindowSize);
    SceneObject& window = AddGroup(machine, "Window");
    for (int reel = 1; reel < kReels; ++reel) {
        const float x = kCell * (static_cast<float>(reel) - kReels / 2.0f);
        AddImage(window, "slot-reel-divider", {x, 0}, {12, kWindowSize.y});
    }
    AddImage(machine, "slot-reel-shade", {}, kWindowSize);

    SceneObject& plaque = AddImage(machine, "slot-title-plaque", {0, kWindowSize.y / 2 + kFrameRim + 6}).Object();
    AddLabel(plaque, look.title, OnColor(Hue::Pink, 40), {0, 4}, {300, 50});
    return {window};
}

void AddRestingReels(const MachineFrame& frame) {
    for (int row = 0; row < kRows; ++row) {
        for (int reel = 0; reel < kReels; ++reel) {
            const Vec2 at{kCell * (static_cast<float>(reel) - (kReels - 1) / 2.0f),
                          kCell * ((kRows - 1) / 2.0f - static_cast<float>(row))};
            AddIcon(frame.window, kRestingSymbols.at(row).at(reel), at, kCell - 8);
        }
    }
}

void AddSlotMenu(SceneObject& hud) {
    SceneObject& group = AddGroup(hud, "SlotMenu", {0, -kSlotHudHeight / 2});
    auto& menu = group.Add<slot::SlotMenuController>();
    const Vec2 right{Screen::Size().x / 2 - kMenuButtonSize / 2 - 14, 0};
    const RoundButton lobby = AddRoundButton(group, "Lobby", Hue::Pink, "glyph-home", right - Vec2(96, 0),
                                             {&menu, &slot::SlotMenuController::Lobby_Click}, kMenuButtonSize);
    AddClickSound(lobby.button.Object());
    const RoundButton quit = AddRoundButton(group, "Quit", Hue::Red, "glyph-exit", right,
                                            {&menu, &slot::SlotMenuController::Quit}, kMenuButtonSize);
    AddClickSound(quit.button.Object());
}

} // namespace

void BuildSlotMachine(SceneObject& root, const SlotMachineLook& look) {
    const SlotStage stage = AddSlotStage(root, look.background, AudioClip("BGM_Slot"));
    const MachineFrame frame = AddMachineFrame(stage.root, look);
    AddRestingReels(frame);
    SceneObject& hud = AddSlotHud(stage);
    AddHudFeatures(root, hud, stage);
    AddSlotMenu(hud);
}

} // namespace palq
