/*
 * Works out what a slot machine pays back by three routes: from pay line probabilities, by walking
 * the combinations of reel triples, and by random draws. The last two share one path: a triple is
 * put on each reel through its ray casters, winController searches for wins, and the results are
 * read back. Each combination therefore overwrites the ray caster ids and the controller's
 * calculated results. The remaining methods pad the pay table, move it to and from JSON, and start
 * a fast run of auto spins.
 */
#include <chrono>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/helpers/ComboCounter.hpp"
#include "slot/machine/helpers/ListWrapper.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "slot/player/SlotPlayer.hpp"

namespace palq::slot {
namespace {

/// Runs `action` and logs how long it took, as hours:minutes:seconds.hundredths.
template <class Action>
auto Measure(std::string_view message, Action action) {
    const auto start = std::chrono::steady_clock::now();
    const auto done = [&] {
        // Integer division drops the last millisecond digit: 83456 ms gives 8345 hundredths,
        // logged as 00:01:23.45.
        const auto hundredths =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() /
            10;
        constexpr int kPerSecond = 100;
        constexpr int kPerMinute = 60;
        const auto seconds = hundredths / kPerSecond;
        Log::Info("{}- elapsed time: {:02}:{:02}:{:02}.{:02}", message, seconds / (kPerMinute * kPerMinute),
                  seconds / kPerMinute % kPerMinute, seconds % kPerMinute, hundredths % kPerSecond);
    };
    // A void result can't be held in a variable, so that case needs its own branch, chosen at
    // compile time. In both branches the time is logged before returning.
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        done();
    } else {
        auto result = action();
        done();
        return result;
    }
}

// Creates triples just for reels that have none, so existing ones are reused. The returned list
// holds references to the same reels, not copies of them.
std::vector<Ref<SlotGroupBehavior>> WithTriples(const std::vector<Ref<SlotGroupBehavior>>& reels) {
    for (const Ref<SlotGroupBehavior>& reel : reels) {
        if (reel->triples.empty()) {
            reel->CreateTriples();
        }
    }
    return reels;
}

} // namespace

// An icon without a sprite is named by its index. With addAny, "any" comes first and moves each
// icon up one place, so icon 0 is at position 1. With no icons the list is empty, even without
// "any".
std::vector<std::string> SlotController::GetIconNames(bool addAny) const {
    std::vector<std::string> names;
    if (slotIcons.empty()) {
        return names;
    }
    if (addAny) {
        names.emplace_back("any");
    }
    for (std::size_t index = 0; index < slotIcons.size(); ++index) {
        names.push_back(slotIcons[index].iconSprite ? slotIcons[index].iconSprite.Name() : fmt::format("{}", index));
    }
    return names;
}

std::vector<std::vector<std::string>> SlotController::CreatePropabilityTable() const {
    // One extra row holds the icon names and one extra column the reel labels, so reel 0 fills row
    // 1.
    std::vector<std::vector<std::string>> grid(slotGroupsBeh.size() + 1,
                                               std::vector<std::string>(slotIcons.size() + 1));
    grid[0][0] = "reel / icon";
    SetRow(grid, GetIconNames(false), 1, 0);
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        std::vector<std::string> shares{fmt::format("reel #{}", reel + 1)};
        for (const float share : slotGroupsBeh[reel]->GetReelSymbHitPropabilities(slotIcons)) {
            shares.push_back(fmt::format("{:.4f}", share));
        }
        SetRow(grid, shares, 0, static_cast<int>(reel) + 1);
    }
    return grid;
}

std::vector<std::vector<std::string>> SlotController::CreatePayTable(double& sumPayOut, double& sumPayoutFreeSpins) {
    // The full table is rebuilt first, so the rows and both sums follow from the same set of
    // lines.
    CreateFullPaytable();
    const int reels = static_cast<int>(slotGroupsBeh.size());
    std::vector<std::vector<std::string>> grid(payTableFull.size() + 1, std::vector<std::string>(reels + 3));
    std::vector<std::string> header{"PayLine / reel"};
    for (int reel = 1; reel <= reels; ++reel) {
        header.push_back(fmt::format("reel #{}", reel));
    }
    header.insert(header.end(), {"Payout", "Payout, %"});
    SetRow(grid, header, 0, 0);
    sumPayOut = 0;
    for (std::size_t index = 0; index < payTableFull.size(); ++index) {
        const PayLine& line = payTableFull[index];
        std::vector<std::string> row{fmt::format("Payline #{}", index + 1)};
        for (const std::string& name : line.Names(slotIcons, reels)) {
            row.push_back(name);
        }
        // The line's share of the payout in percent: a probability of 0.002 and a pay of 50 add
        // 10.
        const double payOut = static_cast<double>(line.GetProbability(*this)) * 100 * line.pay;
        row.push_back(fmt::format("{}", line.pay));
        row.push_back(fmt::format("{:.6f}", payOut));
        sumPayOut += payOut;
        SetRow(grid, row, 0, static_cast<int>(index) + 1);
    }
    Log::Info("sum (without free spins) % = {}", sumPayOut);
    sumPayoutFreeSpins = sumPayOut;
    // Needs the finished sumPayOut, hence a second pass. Each free spin is valued at the payout
    // without free spins: with a sum of 80, a line of probability 0.01 that gives 10 free spins
    // adds 80 * 0.01 * 10 = 8.
    for (const PayLine& line : payTableFull) {
        if (line.freeSpins > 0) {
            sumPayoutFreeSpins += sumPayOut * line.GetProbability(*this) * line.freeSpins;
        }
    }
    Log::Info("sum (with free spins) % = {}", sumPayoutFreeSpins);
    Log::Info("sum (with expanding wild) % = {}", sumPayoutFreeSpins);
    return grid;
}

void SlotController::CreatTripleCombos() {
    Measure("triples time", [this] {
        // Without this, a second call would append its combinations to those of the first.
        tripleCombos.clear();
        const std::vector<Ref<SlotGroupBehavior>> reels = WithTriples(slotGroupsBeh);
        ComboCounterT counter(reels);
        do {
            std::vector<Triple> combo;
            combo.reserve(reels.size());
            for (std::size_t reel = 0; reel < reels.size(); ++reel) {
                combo.push_back(reels[reel]->triples.at(counter.combo[reel]));
            }
            tripleCombos.push_back(std::move(combo));
        } while (counter.Next());
        Log::Info("tripleCombos.Count {}", tripleCombos.size());
    });
}

// Changes the ray casters that the reels refer to, although the method is const. It stops at the
// shorter of the two lists, and a reel with fewer than three ray casters has just those filled.
void SlotController::SetTriples(const std::vector<Triple>& list) const {
    constexpr int kRows = 3;
    for (std::size_t reel = 0; reel < slotGroupsBeh.size() && reel < list.size(); ++reel) {
        const std::vector<Ref<RayCaster>>& rows = slotGroupsBeh[reel]->rayCasters;
        // Ray caster 0 is the top row, and a triple lists its ids from the bottom up.
        for (int row = 0; row < kRows && row < std::ssize(rows); ++row) {
            // An ordering of 4, 7, 9 puts 9 on row 0, 7 on row 1 and 4 on row 2.
            rows[row]->ID = list[reel].ordering.at(kRows - 1 - row);
        }
    }
}

void SlotController::CalcWin(const std::vector<Triple>& list, int& lineFreeSpins, int& lineCoins, int& linePayMult,
                             int& scatterFreeSpins, int& scatterCoins, int& scatterPayMult) const {
    // The ids must be in place before the search, and the search must run before the getters are
    // read. All six outputs are overwritten, so their incoming values don't matter.
    SetTriples(list);
    winController->SearchWinCalc();
    lineFreeSpins = winController->GetLineWinSpinsCalc();
    lineCoins = winController->GetLineWinCoinsCalc();
    linePayMult = winController->GetLinePayMultiplierCalc();
    scatterFreeSpins = winController->GetScatterWinSpinsCalc();
    scatterCoins = winController->GetScatterWinCoinsCalc();
    scatterPayMult = winController->GetScatterPayMultiplierCalc();
}

// Returns the mean payout per combination as a ratio, where 1 means 100 %. Each combination the
// counter yields has equal weight.
double SlotController::CalcWin() const {
    return Measure("calc time", [this] {
        const int lines = winController->linesController ? winController->linesController->LinesCount() : 0;
        winController->InitCalc();
        Log::Info("lines count: {}", lines);
        const std::vector<Ref<SlotGroupBehavior>> reels = WithTriples(slotGroupsBeh);
        ComboCounterT counter(reels);
        // Walked one by one: the combinations of a real machine are far too many to keep.
        double payout = 0;
        long long combos = 0;
        long long wins = 0;
        std::vector<Triple> combo(reels.size());
        do {
            // The counter already stands on a combination before the first Next, so the loop body
            // comes first. That also keeps combos above zero for the division below.
            for (std::size_t reel = 0; reel < reels.size(); ++reel) {
                combo[reel] = reels[reel]->triples.at(counter.combo[reel]);
            }
            int lineSpins = 0, lineCoins = 0, lineMult = 1, scatterSpins = 0, scatterCoins = 0, scatterMult = 1;
            CalcWin(combo, lineSpins, lineCoins, lineMult, scatterSpins, scatterCoins, scatterMult);
            const double linePay = static_cast<double>(lineCoins) * lineMult * scatterMult;
            wins += linePay > 0 || scatterCoins > 0 || lineSpins > 0 ? 1 : 0;
            // Line pay is spread over the lines, scatter coins are not: on 5 lines, 20 line coins
            // with multipliers 2 and 1 and 3 scatter coins add 40 / 5 + 3 = 11. With no lines,
            // just the scatter part counts.
            payout += static_cast<double>(scatterCoins) + (lines > 0 ? linePay / lines : 0);
            ++combos;
        } while (counter.Next());
        payout /= static_cast<double>(combos);
        Log::Info("calcs: {} ; wins: {} ;payout %: {}", combos, wins, payout * 100);
        return payout;
    });
}

double SlotController::TestWin(int draws) const {
    return Measure("test time", [this, draws] {
        const int lines = winController->linesController ? winController->linesController->LinesCount() : 0;
        const double totalBet = linebet * lines;
        Log::Info("totalBet: {}", totalBet);
        const std::vector<Ref<SlotGroupBehavior>> reels = WithTriples(slotGroupsBeh);
        double payout = 0;
        double bets = 0;
        int wins = 0;
        int freeSpins = 0;
        for (int draw = 0; draw < draws; ++draw) {
            std::vector<Triple> combo;
            combo.reserve(reels.size());
            for (const Ref<SlotGroupBehavior>& reel : reels) {
                combo.push_back(reel->GetRandomTriple());
            }
            // A waiting free spin is used up instead of a bet. This comes before the draw's own
            // spins are added, so winning 3 spins makes the next three draws free, not this one.
            if (freeSpins > 0) {
                --freeSpins;
            } else {
                bets += totalBet;
            }
            int lineSpins = 0, lineCoins = 0, lineMult = 1, scatterSpins = 0, scatterCoins = 0, scatterMult = 1;
            CalcWin(combo, lineSpins, lineCoins, lineMult, scatterSpins, scatterCoins, scatterMult);
            payout += linebet * lineCoins + totalBet * scatterCoins;
            wins += lineCoins > 0 || scatterCoins > 0 || lineSpins > 0 ? 1 : 0;
            freeSpins += lineSpins;
        }
        // No bets are counted when there are no draws or no lines, and the ratio is then 0 instead
        // of a division by zero.
        const double ratio = bets > 0 ? payout / bets : 0;
        Log::Info("calcs: {} ;payout: {} ; sumBets: {}; wins: {} ;pOUt,%{}", draws, payout, bets, wins, ratio * 100);
        return ratio;
    });
}

void SlotController::RebuildLines() {
    for (PayLine& line : payTable) {
        // Fits each line to the number of reels: on 5 reels, a line of 3 entries gets two of -1 at
        // its end, while a longer one loses its surplus.
        line.line.resize(slotGroupsBeh.size(), -1);
    }
}

std::string SlotController::PaytableToJsonString() const {
    return ToJson(ListWrapper<PayLine>(payTable));
}

// Logs the current table before replacing it. An empty string or an empty list leaves payTable as
// it was.
void SlotController::SetPayTableFromJson() {
    Log::Info("old paytable json: {}", PaytableToJsonString());
    if (payTableJsonString.empty()) {
        Log::Info("payTableJsonString : empty");
        return;
    }
    const auto read = FromJson<ListWrapper<PayLine>>(payTableJsonString);
    if (!read.list.empty()) {
        payTable = read.list;
    }
}

void SlotController::Test(int testSpinsCount) const {
    constexpr float kFast = 100;
    // The count is set before the click, so listeners to the click find it in place. It goes
    // through the usual setter, which clamps it and may save it.
    controls->SetAutoSpinsCount(testSpinsCount);
    if (controls->autoSpinButton) {
        controls->autoSpinButton->ClickEvent();
    }
    Log::Info("coins: {} ; total bet: {}", MPlayer() ? MPlayer()->Coins() : 0, controls->TotalBet());
    // The scale stays raised after this returns.
    Time::SetScale(kFast);
}

} // namespace palq::slot
