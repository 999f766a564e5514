/*
 * Builds four selling popups, for coins, packages, a power item and the end of the ads, and ties
 * them to the purchaser and the reset timers. Helpers lay out a card, then store its labels and
 * images in the fields of the component on that card or popup, whose methods the buttons call.
 * BuildShops makes the popups first, because the handlers it registers afterwards hold references
 * to them. A purchase reaches them through the purchaser's Grant handlers. The lobby must stand
 * before this runs, since the coin shop takes over part of its gold counting.
 */
#include "scenes/economy/ShopScene.hpp"

#include "game/core/time/TimeSystem.hpp"
#include "game/economy/AdFreeAlarmPopup.hpp"
#include "game/economy/ItemBuyPopup.hpp"
#include "game/economy/PackageProductPopup.hpp"
#include "game/economy/ShopItem.hpp"
#include "game/economy/ShopPopup.hpp"
#include "game/economy/StoreFront.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/lobby/dailyrewardgoldani.hpp"
#include "game/screens/shell/GameViewModel.hpp"
#include "scenes/economy/PackageContents.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextFree = 930003;
constexpr int kTextNoAds = 930009;
constexpr int kTextPopular = 950010;
constexpr int kTextBestValue = 950011;
constexpr int kTextWatchAd = 950012;

constexpr Vec2 kStoreFrame{670, 1060};
constexpr Vec2 kStoreAt{0, -50};
constexpr Vec2 kWalletAt{14, 384};
constexpr Vec2 kShopCell{186, 296};
constexpr Vec2 kPackageCard{566, 186};
// Added to a card's size to give the grid pitch. The coin shop uses one gap across and two down,
// so 186 x 296 becomes 192 x 308; the package list uses one both ways, so 566 x 186 becomes 572 x
// 192.
constexpr float kCardGap = 6;
constexpr Color kVeil = kCream.WithAlpha(0.72f);
constexpr Color kStampRed = Color::Hex(0xd60f3c);

/// Its coins fly from the gold counter.
ui::Label& AddCountedWallet(SceneObject& body, GoldCountingPopup& popup, const GameScene& scene) {
    // Both fields belong to the shared base, so the coin shop and the package popup are filled
    // alike. The label is returned because each of them keeps it in a field of its own.
    popup.GameViewModel = scene.root.GetInChildren<GameViewModel>();
    popup.SplashCoinEffect = AddBurst(body, "item-coin", kWalletAt, 18, 64, 260);
    return AddCounter(body, "item-coin", "", kWalletAt, 220).label;
}

// The label is a child of the flag's image, so hiding the plate hides the text too. It is 44
// narrower than the flag: 142 on a flag 186 wide.
LabelledPlate AddFlag(SceneObject& card, Hue hue, Vec2 at, float width) {
    ui::Image& flag = AddImage(card, SpriteName("flag", hue), at, {width, 60});
    return {flag, AddLabel(flag.Object(), "", OnColor(hue, 24), {0, 4}, {width - 44, 34})};
}

/// Pales what lies under it, and stops the pointer.
ui::Image& AddVeil(SceneObject& card, Vec2 at, Vec2 size) {
    ui::Image& veil = AddImage(card, "white-rounded", at, size);
    veil.Color = kVeil;
    veil.Solid = true;
    return veil;
}

// Starts with an empty text and hands back the label, so that the cell's component can write the
// price later. Coin cells and the ad-free cell share it, which keeps their buttons on one line.
ui::Label& AddCellPrice(SceneObject& card, std::string name, Callback<> onClick) {
    return AddPillButton(card, std::move(name), Hue::Green, "", {0, -96}, std::move(onClick), kSmallPillSize).label;
}

// The number, counted from 1, chooses only the sprite and the button's name: 3 gives "coins-3" and
// "Coins3". The ShopItem is not told it here, and its click handler is bound to this very cell.
void AddCoinCell(SceneObject& grid, int number) {
    constexpr Vec2 kAmountBox{160, 46};
    constexpr Vec2 kFlagAt{0, 130};
    SceneObject& card = AddCard(grid, {}, kShopCell).Object();
    auto& cell = card.Add<ShopItem>();
    cell.goldicon = AddIcon(card, fmt::format("coins-{}", number), {0, 52}, 150);
    cell.goldlabel = AddLabel(card, "", OnColor(Hue::Gold, 38), {0, -36}, kAmountBox);
    // Everything that shows a sale hangs under this group, so one switch shows or hides it. The
    // sale amount at -40 lies almost on the normal amount at -36; with both visible, one would
    // print over the other.
    cell.shopsale = AddGroup(card, "Sale");
    AddWell(*cell.shopsale, {0, -6}, {104, 36});
    cell.beforesalegold = AddLabel(*cell.shopsale, "", OnCream(24), {0, -6}, {90, 30});
    cell.salegold = AddLabel(*cell.shopsale, "", OnColor(Hue::Red, 38), {0, -40}, kAmountBox);
    AddLabel(AddIcon(*cell.shopsale, "sale-tag", {60, 78}, 56).Object(), "%", OnColor(Hue::Red, 28));
    cell.paylabel = AddCellPrice(card, fmt::format("Coins{}", number), {&cell, &ShopItem::BuyCoinClick});

    // Both flags are made for each coin cell and share one spot. The cell keeps their plates, so
    // it can show one, the other or neither.
    const LabelledPlate popular = AddFlag(card, Hue::Red, kFlagAt, kShopCell.x);
    Localized(popular.label, kTextPopular);
    cell.mostpopular = popular.plate;
    const LabelledPlate best = AddFlag(card, Hue::Purple, kFlagAt, kShopCell.x);
    Localized(best.label, kTextBestValue);
    cell.bestvalue = best.plate;
}

void AddAdFreeCell(SceneObject& grid) {
    SceneObject& card = AddCard(grid, {}, kShopCell).Object();
    auto& cell = card.Add<ShopItemAdFree>();
    AddIcon(card, "ad-free", {0, 58}, 136);
    Localized(AddLabel(card, "", OnColor(Hue::Blue, 30), {0, -36}, {160, 52}), kTextNoAds);
    cell.pricetxt = AddCellPrice(card, "AdFree", {&cell, &ShopItemAdFree::BuyCoinClick});
    // Added after the price button, so it lies over it and, being solid, keeps clicks from
    // reaching it. It is 20 smaller than the cell both ways, 166 x 276, and starts hidden together
    // with the check mark, its child.
    cell.m_restorebg = AddVeil(card, {0, 3}, kShopCell - 20.0f);
    AddIcon(cell.m_restorebg->Object(), "check-mark", {0, 40}, 110);
    cell.m_restorebg->Object().SetActive(false);
}

// Lays out the card for the free reward and hands the shop each part it has to switch: the whole
// card, the small wheel icon, and the cover with its time label.
void AddFreeCoins(SceneObject& body, ShopPopup& shop) {
    constexpr Vec2 kButtonAt{172, 0};
    constexpr Vec2 kButtonSize{190, 92};
    SceneObject& card = AddImage(body, "card-pink", {0, -376}, {570, 160}).Object();
    shop.FreeReward = card;
    AddIcon(card, "gift-box", {-212, 4}, 116);
    shop.LuckyWheelReward = AddIcon(card, "lucky-wheel", {-176, -34}, 56).Object();
    Localized(AddLabel(card, "", OnCream(28), {-40, 4}, {214, 110}), kTextWatchAd);

    const PillButton watch =
        AddPillButton(card, "WatchAd", Hue::Blue, "", kButtonAt, {&shop, &ShopPopup::freecoinclick}, kButtonSize);
    Localized(watch.label, kTextFree);
    watch.AddLeadingIcon("glyph-video");
    // Has the button's exact place and size and is added after it, so while it is active it hides
    // the button and stops its clicks. Move or resize both together, or a strip of the button
    // stays clickable.
    ui::Image& cover = AddImage(card, SpriteName("pill", Hue::Stone), kButtonAt, kButtonSize);
    cover.Solid = true;
    shop.FreeCoinBlock = cover.Object();
    AddIcon(cover.Object(), "glyph-clock", {-52, 6}, 40);
    shop.FreeCoinTime = AddLabel(cover.Object(), "", OnColor(Hue::Stone, 32), {22, 6}, {104, 44});
}

// Builds the popup's parts in drawing order and fills the ShopPopup's fields along the way. The
// grid has to exist before its cells, which are added as its children.
ShopPopup& BuildCoinShop(const GameScene& scene) {
    const auto& lobby = PerRun<LobbyAssets>();
    SceneObject& popup = scene.Popup(PopupSlot::kShop);
    auto& shop = popup.Add<ShopPopup>();
    // These are the lobby's own references, not new ones, so the shop and the lobby work on the
    // same objects.
    shop.UseFreeReward = lobby.UseFreeReward;
    shop.FreeRewardMessage = lobby.FreeRewardMessage;
    shop.GameState = PerRun<ShellAssets>().State;
    shop.FreeSpinActiveStates = {GameStates::World};

    const PopupFrame frame = AddPopupFrame(popup, "", kStoreFrame, {&shop, &ShopPopup::ExitClick}, kStoreAt);
    shop.titletxt = frame.title;
    shop.m_Grid = AddGrid(frame.body, "Products", {0, 22}, kShopCell + Vec2(kCardGap, 2 * kCardGap), 3);
    // Rows 0 to kAdsFreeRow - 1 become coin cells numbered from 1. The ad-free cell is added
    // straight after the loop and so takes index kAdsFreeRow; adding another cell before it would
    // break that match.
    for (int row = 0; row < kAdsFreeRow; ++row) {
        AddCoinCell(shop.m_Grid->Object(), row + 1);
    }
    AddAdFreeCell(shop.m_Grid->Object());
    AddFreeCoins(frame.body, shop);
    shop.btn_Restore = AddRoundButton(frame.body, "Restore", Hue::Blue, "glyph-replay", {-240, kWalletAt.y},
                                      {&shop, &ShopPopup::RestoreAction}, 64)
                           .button.Object();
    shop.m_nowgold = AddCountedWallet(frame.body, shop, scene);
    AnimateAsParent(popup, frame.body);
    return shop;
}

// Makes one package's card in both its looks, for sale and sold out. The parts of both always
// exist, and Specialitem holds references to them.
void AddPackageCard(SceneObject& grid, int number) {
    SceneObject& card = AddCard(grid, {}, kPackageCard).Object();
    auto& item = card.Add<Specialitem>();
    AddIcon(card, fmt::format("package-{}", number), {-198, -4}, 144);
    item.Title = AddLabel(card, "", OnColor(Hue::Pink, 32), {-10, 52}, {220, 44});
    item.goldcoin = AddIcon(card, "item-coin", {130, 52}, 46);
    item.goldcnt = AddLabel(card, "", OnColor(Hue::Gold, 34), {208, 52}, {108, 44});
    // Passes both lists of the item, so the places made in this three-column grid can be reached
    // through the Specialitem.
    AddPackagePlaces(AddGrid(card, "Items", {-14, -16}, {68, 48}, 3), 50, item.ItemCounts, item.ItemSprites);
    const PillButton buy = AddPillButton(card, fmt::format("Package{}", number), Hue::Green, "", {184, -28},
                                         {&item, &Specialitem::SpecialbuyClick}, {160, 72});
    item.price = buy.label;
    item.ConfirmCollider = buy.button;

    // Spans 546 x 166 around the card's middle and so covers the buy button, which reaches from
    // 104 to 264 across. While it is active, a click cannot get to the button.
    item.closebg = AddVeil(card, {0, 3}, kPackageCard - 20.0f);
    SceneObject& stamp = AddImage(item.closebg->Object(), "sold-out-stamp", {}, {260, 92}).Object();
    stamp.SetLocalEulerAngles({0, 0, 12});
    // A child of the stamp, so it is tilted by the same 12 degrees. The cream style supplies the
    // font settings, and only its colour is then replaced.
    item.closebutton = AddLabel(stamp, "", OnCream(40), {}, {210, 56});
    item.closebutton->Style.color = kStampRed;

    // Over the cover, so that a sold-out card still says what it was; while the package can be bought, a red ribbon
    // lies over this one.
    constexpr Vec2 kRibbonAt{-208, 70};
    constexpr float kRibbonWidth = 156;
    item.oktxt = AddFlag(card, Hue::Purple, kRibbonAt, kRibbonWidth).label;
    const LabelledPlate limited = AddFlag(card, Hue::Red, kRibbonAt, kRibbonWidth);
    item.LimitedIcon = limited.plate.Object();
    item.LimitedText = limited.label;
}

PackageProductPopup& BuildPackages(const GameScene& scene) {
    constexpr int kCards = 4;
    SceneObject& popup = scene.Popup(PopupSlot::kPackages);
    auto& packages = popup.Add<PackageProductPopup>();
    const PopupFrame frame =
        AddPopupFrame(popup, "", kStoreFrame, {&packages, &PackageProductPopup::ExitClick}, kStoreAt);
    packages.titletxt = frame.title;
    // One column with a pitch of 192, so the four cards take 768 of the frame's 1060 in height.
    packages.m_Grid = AddGrid(frame.body, "Cards", {0, -44}, kPackageCard + kCardGap, 1);
    for (int number = 1; number <= kCards; ++number) {
        AddPackageCard(packages.m_Grid->Object(), number);
    }
    packages.HelpText = AddLabel(frame.body, "", Caption(), {0, -452}, {520, 40});
    packages.GoldLabel = AddCountedWallet(frame.body, packages, scene);
    AnimateAsParent(popup, frame.body);
    return packages;
}

void BuildItemOffer(SceneObject& popup) {
    constexpr Vec2 kItemAt{0, 110};
    auto& offer = popup.Add<ItemBuyPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 720}, {&offer, &ItemBuyPopup::BackButtonClick});
    offer.titletxt = frame.title;
    AddRays(frame.body, kItemAt, 340, Color::Hex(0xffc93c));
    // The three pictures lie on the same spot, and the list keeps them in this order: hammer 0,
    // bomb 1, rainbow 2. Code that picks by index depends on it.
    for (const char* sprite : {"item-hammer", "item-bomb", "item-rainbow"}) {
        SceneObject& picture = AddIcon(frame.body, sprite, kItemAt, 190).Object();
        Bob(picture);
        offer.itemeffectlist.emplace_back(picture);
    }
    offer.itemname = AddLabel(frame.body, "", OnColor(Hue::Purple, 46), {0, -36}, {440, 60});
    offer.iteminfo = AddLabel(frame.body, "", OnCream(), {0, -120}, {440, 96});
    const PillButton buy =
        AddPillButton(frame.body, "Buy", Hue::Green, "", {0, -240}, {&offer, &ItemBuyPopup::itembuy}, {380, 104});
    offer.buylabel = buy.label;
    offer.itempricelabel = AddPrice(*buy.button.Face, buy.label, Hue::Green);
    // Hangs on the popup itself, not on the body that is handed to the animation below.
    offer.GoldLabel = AddWallet(popup);
    offer.childpop = AnimateAsChild(popup, frame.body);
}

AdFreeAlarmPopup& BuildAdFreeOffer(SceneObject& popup) {
    constexpr Vec2 kPictureAt{0, 90};
    auto& offer = popup.Add<AdFreeAlarmPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 680}, {&offer, &AdFreeAlarmPopup::EXitClick});
    // This title never changes with the offer, so it is set here once; the other popups keep their
    // title label in a field instead.
    Localized(frame.title, kTextNoAds);
    AddRays(frame.body, kPictureAt, 340, Color::Hex(0xffc93c));
    Pulse(AddIcon(frame.body, "ad-free", kPictureAt, 210).Object());
    offer.Ad_Free_info = AddLabel(frame.body, "", OnCream(), {0, -92}, {440, 120});
    offer.btn_label =
        AddPillButton(frame.body, "Buy", Hue::Green, "", {0, -222}, {&offer, &AdFreeAlarmPopup::okbtnclick}, {320, 104})
            .label;
    AnimateAsChild(popup, frame.body);
    return offer;
}

/// Coins that were won in the lobby may land after the shop has opened over it.
void TakeOverLobbyCoins(const GameScene& scene, ShopPopup& shop) {
    // The search must include inactive objects, as the burst may be switched off while the scenes
    // are built. The result is dereferenced at once, which is why the lobby has to be built first.
    dailyrewardgoldani& burst = *scene.ui.GetInChildren<dailyrewardgoldani>(IncludeInactive::Yes);
    shop.buycoin = burst.m_worldmap->dailyrewardgold;
    // The order matters: the lobby refreshes its gold, the shop then copies the lobby's addmoney,
    // and only then adds it to its own count. Copying earlier would take the value from before the
    // refresh.
    burst.CountUpInShop = {&shop, [&shop, lobby = burst.m_worldmap] {
                               lobby->GoldRefresh();
                               shop.addmoney = lobby->addmoney;
                               shop.AddMyGold();
                           }};
}

} // namespace

void BuildShops(const GameScene& scene) {
    ShopPopup& shop = BuildCoinShop(scene);
    PackageProductPopup& packages = BuildPackages(scene);
    AdFreeAlarmPopup& adFreeOffer = BuildAdFreeOffer(scene.Popup(PopupSlot::kAdFreeOffer));
    BuildItemOffer(scene.Popup(PopupSlot::kBuyPowerItem));
    TakeOverLobbyCoins(scene, shop);

    // A reference, so the handlers below are set on the purchaser itself and not on a copy.
    InAppPurchaser::Grants& grant = PerRun<PlatformAssets>().Purchaser->Grant;
    grant.Gold = {&shop, &ShopPopup::GoldSetting};
    grant.Package = {&packages, &PackageProductPopup::BuyResult};
    // Gold and Package each take one handler by assignment, but this one collects several: the
    // shop updates its restored state and the ad-free offer closes if it is open.
    grant.AdsFreeShown.Add({&shop, &ShopPopup::RestoreSetting});
    grant.AdsFreeShown.Add({&adFreeOffer, &AdFreeAlarmPopup::CloseIfOpen});

    TimeSystem& timers = TimeSystem::Instance();
    // The setters take a flag that the timers do not supply, so each lambda passes true.
    timers.OnLuckyWheelRewardReset.Add({&shop, [&shop] { shop.LuckyWheelRewardSetting(true); }});
    timers.OnFreeRewardReset.Add({&shop, [&shop] { shop.FreeRewardSetting(true); }});
}

} // namespace palq
