#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextRenderer.hpp"
#include "engine/ui/Label.hpp"
#include "slot/machine/jackpots/JackPotIncType.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "toolkit/effects/ColorFlasher.hpp"
#include "toolkit/windows/WarningMessController.hpp"
#include "wheel/LampsController.hpp"

namespace palq::slot {

class SlotController;
class SlotControls;
class SlotSymbol;

/// A progressive jackpot of one machine: it grows at the end of every spin, is won by an exact count of one symbol
/// anywhere on the reels, and keeps its amount per machine. It lives under the machine's SlotControls; a scene gives it
/// its name, machine, controls, amounts, texts and the templates of its win.
class JackPot : public Component {
public:
    std::string jpName;
    Ref<SlotController> slot;
    Ref<SlotControls> controls;
    std::vector<Ref<wheel::LampRing>> lamps;
    std::vector<Ref<toolkit::CoinProcAnim>> coinsFountains;
    /// Seen only while the win is shown.
    std::vector<Ref<Renderer>> winRenderers;
    /// -1 takes any symbol.
    int jp_symbol_id = -1;
    std::int64_t startAmount = 0;
    JackPotIncType incType = JackPotIncType::Const;
    /// Coins, or percent of the start amount.
    std::int64_t incValue = 1;
    int symbolsCount = 7;
    Ref<ui::Label> titleText;
    Ref<TextRenderer> titleTextMesh;
    Ref<ui::Label> amountText;
    Ref<TextRenderer> amountTextMesh;
    std::string coinsFormat = "0,0";
    /// A message window whose root holds a WarningMessController.
    Template jackPotWinPuTemplate;
    /// Laid under the jackpot while its win is shown; a JackPotWin on it animates the jackpot.
    Template jackPotWinTemplate;

    CallbackList<std::int64_t> ChangeEvent;
    CallbackList<std::int64_t> LoadEvent;

    std::int64_t Amount() const { return amount; }
    const std::optional<std::vector<Ref<SlotSymbol>>>& WinSymbols() const { return winSymbols; }
    bool HaveWin() const { return winSymbols && std::ssize(*winSymbols) == symbolsCount; }
    bool SaveData() const;
    std::string MachineID() const;
    std::string Prefix() const { return MachineID(); }
    std::string SaveKey() const;
    const std::string& JpName() const { return jpName; }
    const std::vector<Ref<wheel::LampRing>>& Lamps() const { return lamps; }
    const std::vector<Ref<toolkit::CoinProcAnim>>& CoinsFoutains() const { return coinsFountains; }
    const std::vector<Ref<Renderer>>& WinRenderers() const { return winRenderers; }
    Ref<SceneObject> WinObject() const { return jackPotWinGO; }

    void Validate();
    void Load();
    /// Held between the start amount and the most coins that a wallet holds.
    void SetCount(std::int64_t count);
    void Add(std::int64_t count);
    void Increase();
    void ResetAmount() { SetCount(startAmount); }
    /// Stores the start amount, and leaves the amount shown until the next change.
    void StoreStartAgain() const;
    void RefreshOutput(std::int64_t newAmount) const;

    void SearchWin();
    void ResetWin() { winSymbols.reset(); }

    void WinShow();
    void WinCancel();
    void WinSymbolsPlay(std::string_view winTag, float winShowTime, Callback<> completeCallBack);
    void WinSymbolsPlayCancel();
    void ShowWinSymbolsParticles(bool activate) const;

    /// The stored amount of any machine's jackpot, at least the default and, unless that is more, at most the most
    /// coins that a wallet holds.
    static std::int64_t GetJPAmount(std::string_view machine_id, std::string_view jp_name, std::int64_t defaultValue);

private:
    void OnStart() override;
    void OnDestroy() override;
    std::int64_t MostAmount() const;

    std::int64_t amount = 0;
    std::optional<std::vector<Ref<SlotSymbol>>> winSymbols;
    Ref<SceneObject> jackPotWinGO;
    Ref<toolkit::WarningMessController> jackPotWinPu;
};

/// Shows the stored amount of one machine's jackpot elsewhere, as in a lobby, and follows its changes. It never writes.
class JackPotInfo : public Component {
public:
    std::string jpName;
    std::string machineID;
    std::int64_t defaultValue = 0;
    Ref<ui::Label> amountText;
    Ref<TextRenderer> amountTextMesh;
    std::string coinsFormat = "0,0";

    std::int64_t Amount() const { return amount; }
    std::int64_t GetAmount() const { return JackPot::GetJPAmount(machineID, jpName, defaultValue); }
    void RefreshOutput(std::int64_t newAmount) const;
    void ChangeAmountEventHandler(const std::string& machine_id, const std::string& jp_name, std::int64_t newAmount);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::int64_t amount = 0;
};

/// Animates a jackpot while its win is shown: lit renderers, lamps in sequence, coin fountains and flashing texts. It
/// is the root of a jackpot's win template.
class JackPotWin : public Component {
public:
    AudioClip coinsClip;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine FountainC();

    Ref<JackPot> jp;
    std::optional<toolkit::ColorFlasher> f;
};

} // namespace palq::slot
