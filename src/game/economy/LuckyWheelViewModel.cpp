/*
 * Runs the lucky wheel from the offer to the prize. The start command fills the sectors from the
 * reward table and offers a free or a gold spin. A spin stores its prize as owed when the wheel
 * starts, the sector's hit event pays it and clears the debt, and the result appears after a short
 * delay. The next start command makes a new offer; one that comes in mid-spin is put off by
 * resetAfterSpin until the wheel stops. The last sector hit is remembered, so that an ad can pay
 * it again.
 */
#include "game/economy/LuckyWheelViewModel.hpp"

#include <array>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/Text.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/economy/LuckyWheelFrameView.hpp"
#include "game/economy/LuckyWheelPrize.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "toolkit/effects/CoinProcAnim.hpp"

namespace palq {
namespace {

constexpr int kWheelLevel = 1;
constexpr int kTextGoldResult = 200025;
constexpr int kTextItemResult = 201001;
constexpr int kTextCountdown = 201002;
constexpr const char* kGoldSprite = "item002";

struct PrizeItem {
    const char* name;
    const char* sprite;
    int nameText;

    std::string ResultText() const { return FormatText(LocalizedText(kTextItemResult), LocalizedText(nameText)); }
};

// Each by the value of its kind.
constexpr std::array<PrizeItem, 3> kBoosters{
    {{"MovePlus", "item007", 200027}, {"LineCandy", "item006", 200028}, {"BombDrop", "item005", 200029}}};
constexpr std::array<PrizeItem, 3> kPowerItems{
    {{"Hammer", "item008", 48}, {"Bomb", "item009", 49}, {"Rainbow", "item010", 50}}};

// The place in the array is the value of the kind: LineCandy is found at 1 and becomes kind 1. An
// unknown name gives None, which later leaves the sector without a prize.
template <class Kind>
Kind KindNamed(const std::array<PrizeItem, 3>& items, const std::string& name) {
    const auto found = std::ranges::find(items, name, &PrizeItem::name);
    return found == items.end() ? Kind::None : static_cast<Kind>(found - items.begin());
}

// Null for a gold sector and for one with no known item; callers use this to tell the two sorts of
// prize apart. The pointer leads into the constant arrays and so stays valid.
const PrizeItem* ItemOn(const wheel::Sector& sector) {
    if (sector.BoostItem() != BoostItemType::None) {
        return &kBoosters.at(ToInt(sector.BoostItem()));
    }
    return sector.PowerItem() != PowerItemType::None ? &kPowerItems.at(ToInt(sector.PowerItem())) : nullptr;
}

// Filters a copy and leaves the table whole. The order of the rows is kept, and it decides which
// sector each one fills.
std::vector<LuckyWheelRewardData> RewardRows() {
    std::vector<LuckyWheelRewardData> rows = TableDatabaseSystem::Instance().LuckyWheelRewards;
    std::erase_if(rows, [](const LuckyWheelRewardData& row) { return row.WheelLevel != kWheelLevel; });
    return rows;
}

std::string GoldText(int gold) {
    return FormatText(LocalizedText(kTextGoldResult), LeftToRight(std::to_string(gold)));
}

std::string CountdownText() {
    // The timers notice the end up to a second late, and the text must not run below zero meanwhile.
    const std::int64_t due = std::max(TimeSystem::Instance().LuckyWheelRewardTime->Value(), DateTime::UtcNow().ticks);
    return FormatText(LocalizedText(kTextCountdown), LeftToRight(TimeSystem::GetRemainTimeString(due)));
}

void ReportSpin(std::string source) {
    FirebaseManager::Instance().Log(FirebaseEventName::LuckyWheelSpin,
                                    {{FirebaseEventParameterName::Source, std::move(source)}});
}

// One of the two values carries the prize: gold comes with an empty item name, an item with 0
// gold.
void ReportResult(std::string item, int gold) {
    FirebaseManager::Instance().Log(
        FirebaseEventName::LuckyWheelResult,
        {{FirebaseEventParameterName::RewardItem, std::move(item)}, {FirebaseEventParameterName::RewardCoin, gold}});
}

} // namespace

// The first matching row counts. Without one there is no price, and AvailableGoldSpin then refuses
// the gold spin.
std::optional<int> LuckyWheelViewModel::GoldSpinCost() {
    for (const LuckyWheelCostData& row : TableDatabaseSystem::Instance().LuckyWheelCosts) {
        if (row.WheelLevel == kWheelLevel && row.SpinType == "gold") {
            return row.Cost;
        }
    }
    return std::nullopt;
}

void LuckyWheelViewModel::OnCreate() {
    for (const auto& text : {SpinResultText, SpinResultImage, SpinResultCountText, SpinFreeStatus, SpinState}) {
        text->RuntimeInitialize();
    }
    for (const auto& flag : {SpinResultAd, VisibleSpinAd, VisibleSpinFree, VisibleSpinGold}) {
        flag->RuntimeInitialize();
    }
    for (const auto& [command, handler] : Handlers()) {
        command->RegisterListener(handler);
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->OrthographicSize = CameraSize;
    }
}

void LuckyWheelViewModel::OnDestroy() {
    SetState(LuckyWheelSpinState::End);
    // Raised while this object still listens, so that its own end handler runs as well.
    EndCommand->Raise();
    for (const auto& [command, handler] : Handlers()) {
        command->UnregisterListener(handler);
    }
    rewardTimeRoutine.Stop();
}

// One list serves both OnCreate and OnDestroy, so what is registered and what is removed cannot
// drift apart.
std::vector<std::pair<Ref<GameEvent>, GameEvent::Listener>> LuckyWheelViewModel::Handlers() {
    using Self = LuckyWheelViewModel;
    return {{StartCommand, {this, &Self::OnStartCommand}},     {EndCommand, {this, &Self::OnEnd}},
            {SpinFreeCommand, {this, &Self::OnSpinFreeStart}}, {SpinAdCommand, {this, &Self::OnSpinAdStart}},
            {SpinGoldCommand, {this, &Self::OnSpinGoldStart}}, {RewardAdCommand, {this, &Self::OnRewardAd}}};
}

Routine LuckyWheelViewModel::RaiseStartCommand() {
    SetState(LuckyWheelSpinState::Start);
    // By the end of the frame, listeners registered during it are in place to hear the command.
    co_await EndOfFrame{};
    StartCommand->Raise();
}

void LuckyWheelViewModel::OnStartCommand() {
    ApplyLuckyWheelBannerRule(*GameSettings, "LuckyWheelViewModel");
    Visibility->SetValue(true);
    const std::vector<Ref<Sector>> sectors = WheelController->Object().GetAllInChildren<Sector>();
    const std::vector<LuckyWheelRewardData> rows = RewardRows();
    prizes.clear();
    // Pairs sectors and rows by position up to the shorter list: 8 sectors and 6 rows fill the
    // first six.
    for (std::size_t index = 0; index < std::min(sectors.size(), rows.size()); ++index) {
        Fill(*sectors[index], rows[index]);
    }
    ResetSpinState();
}

// A row pays one sort of prize, with gold before booster before power item: a row with 50 gold and
// one booster becomes a plain gold sector.
void LuckyWheelViewModel::Fill(Sector& sector, const LuckyWheelRewardData& row) {
    // Each start command fills the sectors again. Without this, a sector would gather one more
    // handler every time and pay its prize several times over.
    sector.HitEvent.Clear();
    const bool gold = row.RewardGold >= 1;
    const bool booster = !gold && row.RewardBoostItemCount >= 1;
    const bool powerItem = !gold && !booster && row.RewardPowerItemCount >= 1;
    if (!gold && !booster && !powerItem) {
        // With no handler and no entry in prizes, a spin that ends here pays nothing, and EndSpin
        // makes the next offer at once.
        return;
    }
    sector.Text->SetEnabled(gold);
    sector.SetGold(gold ? row.RewardGold : 0);
    sector.SetBoostItem(booster ? KindNamed<BoostItemType>(kBoosters, row.RewardBoostItem) : BoostItemType::None);
    sector.SetPowerItem(powerItem ? KindNamed<PowerItemType>(kPowerItems, row.RewardPowerItem) : PowerItemType::None);
    sector.HitEvent.Add({this, [this, &sector, gold] { gold ? AwardGold(sector) : AwardItem(sector); }});
    // An item whose name was not recognised gets no entry, so nothing is stored as owed that
    // AwardItem would not pay.
    if (gold || ItemOn(sector)) {
        prizes[&sector] = {.Gold = sector.Gold(), .BoostItem = sector.BoostItem(), .PowerItem = sector.PowerItem()};
    }
}

void LuckyWheelViewModel::ResetSpinState() {
    // Uncovered during a spin, the buttons would waste the next spin or let the player leave before the prize.
    if (WheelController->IsSpinning()) {
        resetAfterSpin = true;
    } else {
        OfferSpins();
    }
}

// Three outcomes. With a free spin ready, its button shows and there is no countdown. Otherwise,
// with 500 gold and a price of 300, the gold button shows beside the countdown. With 200 gold the
// free button shows but the state is Blocked, and the countdown tells how long it stays so.
void LuckyWheelViewModel::OfferSpins() {
    resetAfterSpin = false;
    // Ends the countdown of the offer before, so that two never write the status in turn.
    rewardTimeRoutine.Stop();
    const bool free = TimeSystem::Instance().LuckyWheelRewardAvailable->Value();
    const bool forGold = !free && AvailableGoldSpin();
    VisibleSpinFree->SetValue(!forGold);
    VisibleSpinGold->SetValue(forGold);
    if (free) {
        SpinFreeStatus->SetValue("");
    } else {
        rewardTimeRoutine = StartRoutine(UpdateRewardTime());
    }
    SetState(free || forGold ? LuckyWheelSpinState::Prepare : LuckyWheelSpinState::Blocked);
}

bool LuckyWheelViewModel::AvailableGoldSpin() const {
    const std::optional<int> cost = GoldSpinCost();
    // Gold equal to the price is enough.
    return UseGoldSpin->Value() && cost && Gold->Value() >= *cost;
}

Routine LuckyWheelViewModel::UpdateRewardTime() {
    // It waits for the flag and not for the time, because the reset goes by the flag.
    while (!TimeSystem::Instance().LuckyWheelRewardAvailable->Value()) {
        SpinFreeStatus->SetValue(CountdownText());
        co_await Seconds(1);
    }
    // The handle is let go first, because OfferSpins stops whatever it refers to, and that would
    // be this very routine.
    rewardTimeRoutine = {};
    ResetSpinState();
}

void LuckyWheelViewModel::OnSpinFreeStart() {
    if (WheelController->IsSpinning()) {
        return;
    }
    Spin(&LuckyWheelViewModel::OnSpinFreeEnd);
    if (const std::vector<LuckyWheelRewardData> rows = RewardRows(); !rows.empty()) {
        // The waiting time is taken from the first row and holds for the whole wheel, whichever
        // sector is hit.
        TimeSystem::Instance().ResetLuckyWheelReward(rows.front().SpinCoolTime);
        ReportSpin("free");
    }
}

void LuckyWheelViewModel::OnSpinAdStart() {
    const auto spin = [this] {
        // Tested when the ad reports and not when the button is pressed, since the wheel may have
        // started in between.
        if (WheelController->IsSpinning()) {
            return;
        }
        Spin(&LuckyWheelViewModel::OnSpinAdEnd);
        ReportSpin("ad");
    };
    ShowRewardedAd("lucky_wheel", {this, spin});
}

void LuckyWheelViewModel::OnSpinGoldStart() {
    // A spin that is under way ignores another, which must not be paid for.
    if (const std::optional<int> cost = GoldSpinCost(); cost && !WheelController->IsSpinning()) {
        // The event carries the new total, not the difference: 500 gold at a price of 100 raises
        // 400. The stake goes before the wheel starts.
        SetGoldEvent->Raise(Gold->Value() - *cost);
        Spin(&LuckyWheelViewModel::OnSpinGoldEnd);
        ReportSpin("gold");
    }
}

// The steps depend on their order. The flag is cleared for the award to set, the listener of the
// spin before is replaced, and the wheel must have started before its next sector can be asked
// for.
void LuckyWheelViewModel::Spin(void (LuckyWheelViewModel::*onEnd)(const Sector&)) {
    spinPaid = false;
    WheelController->SpinResultEvent.Clear();
    WheelController->SpinResultEvent.Add({this, onEnd});
    WheelController->StartSpin();
    Log::Info("The lucky wheel turns");
    SetState(LuckyWheelSpinState::Spinning);
    // The sector is drawn as the wheel starts. From then on its prize is the player's, in this frame with the stake,
    // whenever the game ends.
    if (const Ref<Sector> target = WheelController->NextSector()) {
        // A sector without an entry has nothing to pay, so nothing is stored for it.
        if (const auto prize = prizes.find(target.Get()); prize != prizes.end()) {
            OweLuckyWheelPrize(prize->second);
        }
    }
}

// Reads spinPaid, so the sector's award has to have run by now. After a paid spin the state stays
// Spinning, with buttons and exit blocked, until the result is dismissed and the start command
// comes again.
void LuckyWheelViewModel::EndSpin(const Sector& sector) {
    WheelController->SetBlocked(false, true);
    Log::Info("The lucky wheel stops on {} gold, booster {}, power item {}", sector.Gold(), ToInt(sector.BoostItem()),
              ToInt(sector.PowerItem()));
    // Without a prize there is no result whose dismissal would free the screen.
    if (resetAfterSpin || !spinPaid) {
        // Also makes up for an offer that ResetSpinState put off, for instance because the
        // countdown ran out during the spin.
        OfferSpins();
    }
}

void LuckyWheelViewModel::AwardGold(Sector& sector) {
    if (const auto fountain = WheelController->Object().GetInChildren<toolkit::CoinProcAnim>()) {
        fountain->Jump();
    }
    // Only the display is delayed; the gold is paid and the debt cleared in this same frame.
    StartRoutine(UpdateResult(GoldText(sector.Gold()), kGoldSprite));
    SetGoldEvent->Raise(AddGold(Gold->Value(), sector.Gold()));
    SettleLuckyWheelPrize();
    lastHitSector = sector;
    spinPaid = true;
    ReportResult("", sector.Gold());
}

void LuckyWheelViewModel::AwardItem(Sector& sector) {
    // Returns before spinPaid is set, so EndSpin frees the screen when there is no item to give.
    const PrizeItem* item = ItemOn(sector);
    if (!item) {
        return;
    }
    PlayItemRewardEffect(sector);
    StartRoutine(UpdateResult(item->ResultText(), item->sprite));
    IncreaseBoostItem(sector.BoostItem(), 1);
    IncreasePowerItem(sector.PowerItem(), 1);
    SettleLuckyWheelPrize();
    lastHitSector = sector;
    spinPaid = true;
    ReportResult(item->name, 0);
}

// Pays the same prize a second time, the first having been paid at the hit. After 50 gold it adds
// 50 more and shows 100, held to the highest amount; an item is shown with x2. The result goes up
// without an ad offer, so it cannot be doubled again.
void LuckyWheelViewModel::OnRewardAd() {
    if (!lastHitSector) {
        return;
    }
    if (const PrizeItem* item = ItemOn(*lastHitSector)) {
        IncreaseBoostItem(lastHitSector->BoostItem(), 1);
        IncreasePowerItem(lastHitSector->PowerItem(), 1);
        ShowResult(item->ResultText(), item->sprite, "x2", false);
    } else {
        SetGoldEvent->Raise(AddGold(Gold->Value(), lastHitSector->Gold()));
        ShowResult(GoldText(MultiplyAmount(lastHitSector->Gold(), 2, kMostGold)), kGoldSprite, "", false);
    }
}

// The icon swells by 0.3 on each axis in 0.15 seconds and shrinks back in the same time: a scale
// of 1 goes to 1.3 and returns to 1. The resting scale is copied at the start, so both halves work
// from the same value.
void LuckyWheelViewModel::PlayItemRewardEffect(const Sector& sector) {
    constexpr float kGrowth = 0.3f;
    constexpr float kSeconds = 0.15f;
    if (const Ref<SpriteRenderer> icon = sector.Object().GetInChildren<SpriteRenderer>()) {
        SceneObject& object = icon->Object();
        const Vec3 rest = object.LocalScale();
        const auto shrink = [&object, rest] { Tween::Scale(object, rest, kSeconds).Ease(Ease::Linear); };
        toolkit::SimpleTween::Value(object, 0, kGrowth, kSeconds)
            .SetEase(toolkit::EaseAnim::EaseInCirc)
            .SetOnUpdate({&object, [&object, rest](float growth) { object.SetLocalScale(rest + growth); }})
            .AddCompleteCallBack({&object, shrink});
    }
}

// Takes its texts by value, because the routine goes on after the caller has returned and
// references could be dead by then.
Routine LuckyWheelViewModel::UpdateResult(std::string text, std::string imageName) {
    constexpr float kDelaySeconds = 0.8f;
    co_await Seconds(kDelaySeconds);
    ShowResult(std::move(text), std::move(imageName), "", true);
}

void LuckyWheelViewModel::ShowResult(std::string text, std::string imageName, std::string count, bool offersAd) const {
    SpinResultText->SetValue(std::move(text));
    SpinResultImage->SetValue(std::move(imageName));
    SpinResultCountText->SetValue(std::move(count));
    // Comes last: LuckyWheelResultView reads the other three when this one changes, and would
    // otherwise show parts of the result before.
    SpinResultAd->SetValue(offersAd);
}

} // namespace palq
