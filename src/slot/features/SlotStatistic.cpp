/*
 * Keeps a bounded queue of spin records in static state and sums it up for the log. Add and
 * PrintStatistic reach the queue through Get, which loads a stored list on first use, so that
 * stored records stand before new ones. With `save` on, each Add writes the whole list back as
 * JSON.
 */
#include "slot/features/SlotStatistic.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/player/SlotPlayer.hpp"

namespace palq::slot {
namespace {

/// What is stored of a spin: the wins belong to the machine's symbols, which a later run does not have.
struct StoredSpin {
    double bet = 0;
    double winCoins = 0;
    bool isFreeSpin = false;

    PALQ_JSON_FIELDS(bet, winCoins, isFreeSpin)
};

struct StoredStatistic {
    std::vector<StoredSpin> list;

    PALQ_JSON_FIELDS(list)
};

double Balance() {
    return SlotPlayer::Instance ? static_cast<double>(SlotPlayer::Instance->Coins()) : 0;
}

} // namespace

std::string StatisticData::ToString() const {
    return fmt::format("Bet: {}; Win Coins: {}", bet, winCoins);
}

void SlotStatistic::Add(StatisticData data) {
    // Taken once; when the first record comes before there is a wallet, the starting balance is 0.
    if (!*init) {
        initBalance = Balance();
        init = true;
    }
    std::deque<StatisticData>& list = Get();
    list.push_back(std::move(data));
    // Trims after the push: with a limit of 3 and three records held, a fourth makes the size 4
    // and the oldest goes. A loop, since a stored list may be longer than the limit by more than
    // one. A limit of zero or less leaves the list empty.
    while (std::ssize(list) > std::max(*maxCount, 0)) {
        list.pop_front();
    }
    if (*save) {
        Store();
    }
}

std::deque<StatisticData>& SlotStatistic::Get() {
    if (!*loaded) {
        Load();
    }
    return statisticData;
}

void SlotStatistic::Clear() {
    Preferences::DeleteKey(*saveKey);
    statisticData->clear();
    // Counts as loaded, so that the next Get does not go back to the preferences.
    loaded = true;
}

void SlotStatistic::PrintStatistic() {
    double sumBet = 0;
    double sumPayout = 0;
    for (const StatisticData& data : Get()) {
        sumBet += data.bet;
        sumPayout += data.winCoins;
    }
    // Without bets there is no percentage, and NaN is logged; bets of 200 with wins of 150 give
    // 75.
    const double payout = sumBet > 0 ? sumPayout / sumBet * 100 : std::numeric_limits<double>::quiet_NaN();
    Log::Info("Statistic, balance :{} ; sum bet: {} ;sum payout: {} ;spins: {} ; payout %: {}", Balance(), sumBet,
              sumPayout, Get().size(), payout);
}

void SlotStatistic::Load() {
    statisticData->clear();
    // Set before the reading, so that a missing or unreadable list is not tried again by every
    // Get.
    loaded = true;
    if (!*save || !Preferences::HasKey(*saveKey)) {
        return;
    }
    try {
        for (const StoredSpin& spin : FromJson<StoredStatistic>(Preferences::GetString(*saveKey)).list) {
            statisticData->push_back(spin.winCoins > 0
                                         ? StatisticData(spin.bet, spin.winCoins, spin.isFreeSpin, {}, {}, {})
                                         : StatisticData(spin.bet, spin.isFreeSpin));
        }
    } catch (const JsonError& error) {
        Log::Error("The slot's statistic cannot be read, and starts anew: {}", error.what());
        statisticData->clear();
    }
}

void SlotStatistic::Store() {
    StoredStatistic stored;
    for (const StatisticData& data : *statisticData) {
        stored.list.push_back({data.bet, data.winCoins, data.isFreeSpin});
    }
    Preferences::SetString(*saveKey, ToJson(stored));
}

} // namespace palq::slot
