#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Statics.hpp"

namespace palq::slot {

class WinData;

/// One spin as the statistic keeps it. The wins are shared, since nothing changes a win once it is found.
struct StatisticData {
    using Win = std::shared_ptr<const WinData>;

    /// A losing spin.
    StatisticData(double bet, bool isFreeSpin) : bet(bet), isFreeSpin(isFreeSpin) {}
    /// A jackpot is given as a win of its symbols that pays its amount.
    StatisticData(double bet, double winCoins, bool isFreeSpin, std::vector<Win> lineWins, Win scatterWin,
                  std::vector<Win> jpWins)
        : bet(bet),
          winCoins(winCoins),
          isFreeSpin(isFreeSpin),
          lineWins(std::move(lineWins)),
          scatterWin(std::move(scatterWin)),
          jpWins(std::move(jpWins)) {}

    std::string ToString() const;

    /// Line bet by lines by the hold's multiplier.
    double bet = 0;
    double winCoins = 0;
    bool isFreeSpin = false;
    std::vector<Win> lineWins;
    /// Empty when the scatters paid nothing.
    Win scatterWin;
    std::vector<Win> jpWins;
};

/// The spins of this run, for the payout line in the log. It holds the latest `maxCount` of them, oldest first, and
/// drops the oldest as a new one comes without moving the others.
class SlotStatistic {
public:
    static inline Static<bool> loaded{false};
    static inline Static<std::string> saveKey{"vt_slot_statistic"};
    static inline Static<int> maxCount{10000};
    static inline Static<std::deque<StatisticData>> statisticData;
    /// Keeps bet, win and free spin of each record in the preferences, from one run to the next.
    static inline Static<bool> save{false};
    /// The balance at the first record of the run.
    static inline Static<double> initBalance{0};
    static inline Static<bool> init{false};

    static void Add(StatisticData data);
    static std::deque<StatisticData>& Get();
    /// Also forgets a stored list.
    static void Clear();
    /// Logs the balance, the sums of bets and payouts, the spins and the payout in percent.
    static void PrintStatistic();

private:
    static void Load();
    static void Store();
};

} // namespace palq::slot
