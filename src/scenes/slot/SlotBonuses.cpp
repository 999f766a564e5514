#include "scenes/slot/SlotBonuses.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "scenes/wheel/FortuneWheel.hpp"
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
/// Bonuses pay in total bets, so that they add the same share of the bets at every stake: chests 0.5 to 2.5 bets,
/// the wheel's sectors 1 to 20.
constexpr std::int64_t kChestLeastHalfBets = 1;
constexpr std::int64_t kChestMostHalfBets = 5;
constexpr std::array<std::int64_t, 8> kBonusBets{2, 6, 1, 20, 3, 10, 1, 5};
constexpr int kWheelDepth = 150;
constexpr float kWheelScale = 0.78f;

void AddChest(SceneObject& row, int index) {
    SceneObject& object = AddGroup(row, fmt::format("Chest{}", index + 1));
    object.Add<ui::Widget>(Vec2(kChestSize));
    object.Add<ui::Image>(Sprite("gold-box"), Vec2(kChestSize));
    object.Add<ui::Button>();
    auto& chest = object.Add<slot::ChestBehavior>();
    chest.closedChest = Sprite("gold-box");
    chest.openedChest = Sprite("gold-box-open");
    chest.move = true;
    chest.chestLight = AddImage(object, "sun-rays", {}, Vec2(260));
    chest.chestLight->Object().SetSiblingIndex(0);
    chest.coinsFountainPosition = AddGroup(object, "Spout", {0, 30});
    chest.coinsText = AddLabel(object, "", OnColor(Hue::Gold, 44), {0, -96}, {200, 50});
    AddClickSound(object);
}

/// The total bet of the machine being played, which a bonus pays in.
std::int64_t BetOfThisSpin() {
    const Ref<slot::SlotController> machine = slot::SlotController::CurrentSlot;
    return machine && machine->controls ? std::max<std::int64_t>(1, machine->controls->TotalBet()) : 1;
}

int HalfBets(std::int64_t halves) {
    return static_cast<int>(std::min<std::int64_t>(INT32_MAX, std::max<std::int64_t>(1, BetOfThisSpin() * halves / 2)));
}

void BuildChestsWindow(SceneObject& root) {
    auto& window = root.Add<slot::ChestMiniGamePU>();
    const PopupFrame frame = BuildWindow(window, "Pick a chest", {720, 470}, kMessageDepth);
    frame.close.Object().SetActive(false);
    window.minCoinsInChest = HalfBets(kChestLeastHalfBets);
    window.maxCoinsInChest = HalfBets(kChestMostHalfBets);
    AddLabel(frame.body, "One of them is yours: which will it be?", OnCream(30), {0, frame.content.max.y - 16},
             {frame.content.Size().x, 40});
    ui::Grid& row = AddGrid(frame.body, "Chests", {0, -24}, {kChestPitch, kChestSize});
    for (int chest = 0; chest < kChests; ++chest) {
        AddChest(row.Object(), chest);
    }
    window.coinsFountain = AddSlotCoinFountain(frame.body, kMessageDepth + 1);
    window.touchBlocker = AddBlocker(frame.body, "Blocker").Object();
}

wheel::FortuneWheelInstantiator& AddBonusWheel(SceneObject& stageRoot) {
    auto& instantiator = AddGroup(stageRoot, "BonusWheel", {0, -24}).Add<wheel::FortuneWheelInstantiator>();
    instantiator.autoClose = true;
    instantiator.autoCloseTime = 2.5f;
    instantiator.fortuneWheelTemplate = {"Wheel", [](SceneObject& root) {
                                             FortuneWheelOptions options{.depth = kWheelDepth, .coinsOnHit = true};
                                             std::ranges::transform(
                                                 kBonusBets, options.gold.begin(),
                                                 [](std::int64_t bets) { return HalfBets(2 * bets); });
                                             BuildFortuneWheel(root, options);
                                             SceneObject& shade = AddPanel(root, "Shade", kWheelDepth - 1).Object();
                                             shade.SetSiblingIndex(0);
                                             shade.SetLocalScale(1 / kWheelScale);
                                             AddDimmer(shade);
                                             root.SetLocalScale(kWheelScale);
                                         }};
    return instantiator;
}

} // namespace

void AddSlotEvents(SceneObject& scene, const SlotStage& stage) {
    auto& events = scene.AddChild("SlotEvents").Add<slot::SlotEvents>();
    events.chestsTemplate = {"Chests", BuildChestsWindow};
    events.Instantiator = AddBonusWheel(stage.root);
    events.winCoinsSound = AudioClip("AFX_SlotWinCoins");
    events.bonusSound = AudioClip("AFX_SlotBonus");
}

} // namespace palq
