#include "scenes/slot/SlotBonuses.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "scenes/wheel/FortuneWheel.hpp"
#include "slot/data/MachineData.hpp"
#include "slot/features/ChestBehavior.hpp"
#include "slot/features/ChestMiniGamePU.hpp"
#include "slot/features/SlotEvents.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kChests = 3;
constexpr float kChestPitch = 190;
constexpr float kChestSize = 170;
constexpr int kWheelDepth = 150;
// The wheel, its stand included, fits between the top bar and the bet bar, so that it hides none of their captions.
constexpr float kWheelScale = 0.7f;
constexpr float kWheelY = 24;
static_assert(slot::kBonusWheelSectors == kWheelSectors, "a machine's bonus wheel has the sectors of the wheel");

void AddChest(SceneObject& row, int index) {
    SceneObject& object = AddGroup(row, fmt::format("Chest{}", index + 1));
    object.Add<ui::Widget>(Vec2(kChestSize));
    object.Add<ui::Image>(Sprite("gold-box"), Vec2(kChestSize));
    object.Add<ui::Button>();
    auto& chest = object.Add<slot::ChestBehavior>();
    chest.closedChest = Sprite("gold-box");
    chest.openedChest = Sprite("gold-box-open");
    chest.move = true;
    // The light and the amount come with the opening.
    chest.chestLight = AddImage(object, "sun-rays", {}, Vec2(260));
    chest.chestLight->Object().SetSiblingIndex(0);
    chest.chestLight->Object().SetActive(false);
    chest.coinsFountainPosition = AddGroup(object, "Spout", {0, 30});
    chest.coinsText = AddLabel(object, "", OnColor(Hue::Gold, 44), {0, -96}, {200, 50});
    chest.coinsText->Object().SetActive(false);
    AddClickSound(object);
}

/// The total bet of the spin that won the bonus being opened, which it pays in.
std::int64_t BetOfThisSpin() {
    return slot::SlotEvents::Instance ? slot::SlotEvents::Instance->BonusBet() : 1;
}

/// The chests hold the machine's prizes in coins of the bet of the spin that won them.
void BuildChestsWindow(SceneObject& root, const slot::BonusPrizeData& prizes) {
    auto& window = root.Add<slot::ChestMiniGamePU>();
    const PopupFrame frame = BuildWindow(window, "Pick a chest", {720, 470}, kMessageDepth);
    frame.close.Object().SetActive(false);
    window.minCoinsInChest = slot::BonusCoins(BetOfThisSpin(), prizes.chestMinHalfBets);
    window.maxCoinsInChest = slot::BonusCoins(BetOfThisSpin(), prizes.chestMaxHalfBets);
    AddLabel(frame.body, "One of them is yours: which will it be?", OnCream(30), {0, frame.content.max.y - 16},
             {frame.content.Size().x, 40});
    ui::Grid& row = AddGrid(frame.body, "Chests", {0, -24}, {kChestPitch, kChestSize});
    for (int chest = 0; chest < kChests; ++chest) {
        AddChest(row.Object(), chest);
    }
    window.coinsFountain = AddSlotCoinFountain(frame.body, kMessageDepth + 1);
    window.touchBlocker = AddBlocker(frame.body, "Blocker").Object();
}

/// Rays behind the wheel and its name over it, as the daily spin has them; the shade stands at the screen's scale.
void AddWheelTitle(SceneObject& shade) {
    constexpr float kTitleY = 320 - kWheelY;
    AddImage(shade, "sun-rays", {}, Vec2(760)).Color.a = 0.25f;
    AddTag(shade, Hue::Purple, "Bonus wheel", {0, kTitleY}, 320);
}

/// A wheel with the machine's sectors, in coins of the bet of the spin that won it.
wheel::FortuneWheelInstantiator& AddBonusWheel(SceneObject& stageRoot, const slot::BonusPrizeData& prizes) {
    auto& instantiator = AddGroup(stageRoot, "BonusWheel", {0, kWheelY}).Add<wheel::FortuneWheelInstantiator>();
    instantiator.autoClose = true;
    instantiator.autoCloseTime = 2.5f;
    instantiator.fortuneWheelTemplate = {"Wheel", [sectors = prizes.wheelSectorBets](SceneObject& root) {
                                             FortuneWheelOptions options{.depth = kWheelDepth, .coinsOnHit = true};
                                             // A machine without a wheel has no sectors, and never opens it.
                                             const std::int64_t bet = BetOfThisSpin();
                                             for (std::size_t sector = 0; sector < sectors.size(); ++sector) {
                                                 options.gold.at(sector) =
                                                     slot::BonusCoins(bet, 2 * std::int64_t{sectors[sector]});
                                             }
                                             BuildFortuneWheel(root, options);
                                             SceneObject& shade = AddPanel(root, "Shade", kWheelDepth - 1).Object();
                                             shade.SetSiblingIndex(0);
                                             shade.SetLocalScale(1 / kWheelScale);
                                             AddDimmer(shade);
                                             AddWheelTitle(shade);
                                             root.SetLocalScale(kWheelScale);
                                         }};
    return instantiator;
}

} // namespace

void AddSlotEvents(SceneObject& scene, const SlotStage& stage, const slot::MachineData& machine) {
    auto& events = scene.AddChild("SlotEvents").Add<slot::SlotEvents>();
    events.chestsTemplate = {"Chests",
                             [prizes = machine.bonusPrizes](SceneObject& root) { BuildChestsWindow(root, prizes); }};
    events.Instantiator = AddBonusWheel(stage.root, machine.bonusPrizes);
    events.winCoinsSound = AudioClip("AFX_SlotWinCoins");
    events.bonusSound = AudioClip("AFX_SlotBonus");
}

} // namespace palq
