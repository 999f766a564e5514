/*
 * Makes the popup manager, the dimmer and one inactive object for each popup slot. The manager is
 * given the shared popup assets, so a command raised on them by another part reaches it without a
 * direct link. All slots start at the same depth; those in the stacking list then get their names
 * and their own depths, in the order of the list.
 */
#include <array>

#include "engine/ui/Panel.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

struct NamedSlot {
    int slot;
    const char* name;
};

/// From the back: a popup stands after every one over which it can be opened. The other slots lie behind them all.
constexpr std::array<NamedSlot, 23> kStacking{{
    {PopupSlot::kTournament, "Tournament"},
    {PopupSlot::kPrepare, "Prepare"},
    {PopupSlot::kPause, "Pause"},
    {PopupSlot::kContinue, "Continue"},
    {PopupSlot::kGameOver, "GameOver"},
    {PopupSlot::kStageClear, "StageClear"},
    {PopupSlot::kResult, "Result"},
    {PopupSlot::kSpecialGift, "SpecialGift"},
    {PopupSlot::kOptions, "Options"},
    {PopupSlot::kGameServices, "GameServices"},
    {PopupSlot::kHelp, "Help"},
    {PopupSlot::kLanguage, "Language"},
    {PopupSlot::kShare, "Share"},
    {PopupSlot::kQuit, "Quit"},
    {PopupSlot::kDailyReward, "DailyReward"},
    {PopupSlot::kReview, "Review"},
    {PopupSlot::kAdFreeOffer, "AdFreeOffer"},
    {PopupSlot::kBuyPowerItem, "BuyPowerItem"},
    {PopupSlot::kBuyBoostItem, "BuyBooster"},
    {PopupSlot::kPackages, "Packages"},
    {PopupSlot::kShop, "Shop"},
    {PopupSlot::kFreeReward, "FreeReward"},
    {PopupSlot::kNotice, "Notice"},
}};

// The 23 listed popups take depths from 120 (100 + 20) to 560 (100 + 23 * 20), which stays below
// kOverPopups at 1000. A longer list or a wider step has to keep below it too.
constexpr int kDepthsPerPopup = 20;

void AddSlots(PopupViewModel& manager, SceneObject& parent) {
    // Appending in slot order makes the index in popup_list equal to the slot, on which every
    // lookup by slot rests.
    for (int slot = 0; slot < PopupSlot::kCount; ++slot) {
        SceneObject& popup = parent.AddChild(fmt::format("Popup{}", slot));
        popup.Add<ui::Panel>(PanelDepth::kFirstPopup);
        popup.SetActive(false);
        manager.popup_list.emplace_back(popup);
    }
    int depth = PanelDepth::kFirstPopup;
    for (const auto& [slot, name] : kStacking) {
        manager.popup_list[slot]->SetName(name);
        // The depth is raised before it is used, so even the first listed popup, at 120, lies in
        // front of the unlisted ones, which stay at 100.
        manager.Popup<ui::Panel>(slot)->SetDepth(depth += kDepthsPerPopup);
    }
}

} // namespace

PopupViewModel& AddPopupManager(SceneObject& models, SceneObject& stage) {
    const auto& assets = PerRun<PopupAssets>();
    auto& manager = models.AddChild("PopupManager").Add<PopupViewModel>();
    manager.StartCommand = assets.Start;
    manager.ClosePopupCommand = assets.Close;
    manager.State = assets.State;
    manager.OnOpenPopupEvent = assets.OnOpen;
    manager.OnStartPopupEvent = assets.OnStart;
    manager.OnClosePopupEvent = assets.OnClose;
    manager.GameSettings = PerRun<SettingsAssets>().Game;
    manager.DevelopmentSetting = PerRun<SettingsAssets>().Development;

    SceneObject& popups = stage.AddChild("Popups");
    SceneObject& dimmer = popups.AddChild("Dimmer");
    // Depth 0 puts the dimmer behind every popup to begin with.
    dimmer.Add<ui::Panel>(0);
    theme::AddDimmer(dimmer);
    dimmer.SetActive(false);
    manager.popup_bg = dimmer;
    AddSlots(manager, popups);
    return manager;
}

} // namespace palq
