/*
 * Builds the popup that sells a package and decides when the player is offered it. One bundle of
 * variables and events is made first and handed to both the view model and the popup, so that the
 * two meet in those shared objects. When the lobby raises StartHud, a check on the last played
 * level may raise OpenPopupByCondition, while the popup's buy and exit events come from the same
 * bundle.
 */
#include "scenes/economy/HardPackageScene.hpp"

#include "game/economy/HardPackagePopup.hpp"
#include "game/economy/HardPackageViewModel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/economy/PackageContents.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextTitle = 950005;
// Six hours, or 21,600 seconds, used as the starting value of AlarmCoolTime.
constexpr int kSecondsBetweenOffers = 6 * 3600;

// PlayDifficult, Start and CompleteBuyProduct are borrowed from other parts' assets, so an event
// raised there reaches this package too. Designated initializers must keep the order in which the
// struct declares its members.
HardPackageViewModelProperties MakeAssets() {
    return {.Visibility = MakeVariable<BoolVariable>("HardPackage.Visible"),
            .ProductPrice = MakeVariable<StringVariable>("HardPackage.Price"),
            .ProductId = MakeVariable<StringVariable>("HardPackage.Id", "com.tessary.palq.hardpackage"),
            .ProductGold = MakeVariable<StringVariable>("HardPackage.Gold"),
            .ProductItemCounts = MakeVariable<StringsVariable>("HardPackage.ItemCounts"),
            .PlayDifficult = PerRun<FlowAssets>().PlayDifficult,
            .AlarmTime = MakeVariable<LongVariable>("HardPackage.AlarmTime"),
            .AlarmCoolTime = MakeVariable<IntegerVariable>("HardPackage.CoolTime", kSecondsBetweenOffers),
            .OpenDelayTime = MakeVariable<IntegerVariable>("HardPackage.OpenDelay"),
            .Start = PerRun<LobbyAssets>().Start,
            .OpenPopupByCondition = Asset::Create<GameEvent>("HardPackage.OpenIfDue"),
            .OpenPopup = Asset::Create<GameEvent>("HardPackage.Open"),
            .BuyProduct = Asset::Create<GameEvent>("HardPackage.Buy"),
            .CompleteBuyProduct = PerRun<PlatformAssets>().PurchaseSucceedEvent,
            .ClosePopup = Asset::Create<GameEvent>("HardPackage.Close")};
}

HardPackagePopup& AddView(SceneObject& screen, const HardPackageViewModelProperties& assets) {
    constexpr Vec2 kPictureAt{0, 130};
    auto& view = screen.Add<HardPackagePopup>();
    view.Visibility = assets.Visibility;
    view.OpenDelayTime = assets.OpenDelayTime;
    view.ProductPrice = assets.ProductPrice;
    view.ProductGold = assets.ProductGold;
    view.ProductItemCounts = assets.ProductItemCounts;
    view.BuyProduct = assets.BuyProduct;
    view.Exit = assets.ClosePopup;

    view.Root = AddGroup(screen, "Root");
    // The view sits on the screen object and not on Root, so hiding Root leaves the view itself
    // active.
    view.Root->SetActive(false);
    const PopupFrame frame = AddPoppingPopup(*view.Root, {kPopupWidth, 760}, {&view, &HardPackagePopup::OnExit});
    Localized(frame.title, kTextTitle);
    AddRays(frame.body, kPictureAt, 340, Color::Hex(0xffc93c));
    Bob(AddIcon(frame.body, "package-3", kPictureAt, 220).Object());
    view.RewardGold = AddCounter(frame.body, "item-coin", "", {14, -30}, 200).label;
    // Fills both lists in step, so that one index means the same place in each. With a size of 72
    // the count's text is 30.24 high and sits 21.6 right of and 21.6 below the picture's centre.
    AddPackagePlaces(AddGrid(frame.body, "Items", {0, -132}, {78, 78}), 72, view.RewardItemCounts,
                     view.RewardItemSprites);
    view.Price = AddPillButton(frame.body, "BuyHardPackage", Hue::Green, "", {0, -260},
                               {&view, &HardPackagePopup::OnBuyButton}, {320, 104})
                     .label;
    return view;
}

} // namespace

void BuildHardPackage(const GameScene& scene) {
    const HardPackageViewModelProperties assets = MakeAssets();
    MakeVariable<HardPackageViewModel>("HardPackage", assets);
    HardPackagePopup& view = AddView(scene.AddScreen("HardPackage", PanelDepth::kOverPopups), assets);

    // Both functions keep their own Ref, since the local bundle ends with this call. The back key
    // closes the popup through the same event as its exit button.
    scene.backKey.AddBox([shown = assets.Visibility] { return shown->Value(); },
                         [close = assets.ClosePopup] { close->Raise(); });
    const auto offerIfBeaten = [assets, &game = scene.game, &popups = scene.popups] {
        // A level that was played and is still the current one has not been cleared: PlayLevel 42
        // with CurrentLevel 42 passes, with CurrentLevel 43 it does not.
        const bool uncleared = PerRun<FlowAssets>().PlayLevel->Value() == game.GameData.CurrentLevel;
        const bool beaten = uncleared && game.GameData.SSD_GetData(game.GameData.CurrentLevel).TotalFailureCount > 0;
        // No offer is made while notices are off or another popup is up.
        if (beaten && PerRun<LobbyAssets>().EnableNotice->Value() && !popups.IsDisplayingPopup()) {
            assets.OpenPopupByCondition->Raise();
        }
    };
    When(view.Object(), PerRun<LobbyAssets>().StartHud, {&view, offerIfBeaten});
}

} // namespace palq
