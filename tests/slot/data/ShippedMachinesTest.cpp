#include <numeric>
#include <set>

#include "slot/data/MachineLoader.hpp"
#include "slot/data/ReturnCalculator.hpp"

namespace palq::slot {
namespace {

class ShippedMachines : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& name : MachineLoader::MachineNames()) {
            machines.push_back(MachineLoader::Load(name));
        }
    }

    static void TearDownTestSuite() {
        machines.clear();
        reports.clear();
    }

    /// Counting a machine takes seconds, so each is counted once, when a test first asks, for every line bet that its
    /// controls allow: the report of line bet b is at b - 1.
    static const std::vector<std::vector<ReturnReport>>& ReportsByLineBet() {
        if (reports.empty()) {
            for (const MachineData& machine : machines) {
                std::vector<int> lineBets(machine.maxLineBet);
                std::iota(lineBets.begin(), lineBets.end(), 1);
                reports.push_back(CalculateReturns(machine, lineBets));
            }
        }
        return reports;
    }

    static const ReturnReport& AtFirstBet(std::size_t machine) {
        return ReportsByLineBet()[machine].at(machines[machine].defLineBet - 1);
    }

    static inline std::vector<MachineData> machines;
    static inline std::vector<std::vector<ReturnReport>> reports;
};

TEST_F(ShippedMachines, AreFiveReelsByThreeRowsWithNineToTwentyLines) {
    ASSERT_GE(machines.size(), 2u);
    std::set<std::string> ids;
    for (const MachineData& machine : machines) {
        SCOPED_TRACE(machine.machineID);
        EXPECT_TRUE(ids.insert(machine.machineID).second);
        EXPECT_EQ(machine.reels.size(), 5u);
        EXPECT_EQ(machine.rows, 3);
        EXPECT_GE(machine.lines.size(), 9u);
        EXPECT_LE(machine.lines.size(), 20u);
    }
}

/// A jackpot pays its start amount and grows by whole coins a spin, whatever the bet, so a coin of it is a whole bet of
/// one coin. From this total bet on, jackpots that grow by a coin a spin leave room for the rest of the machine's
/// return.
constexpr int kLeastBetForJackPots = 20;
/// The spins of an evening's play, in which a player should see every jackpot of a machine won.
constexpr double kSpinsOfAnEvening = 3000;

TEST_F(ShippedMachines, PayBackNinetyToNinetySixPerCentAtEveryBetAndWinAboutOneSpinInThree) {
    for (std::size_t index = 0; index < machines.size(); ++index) {
        SCOPED_TRACE(machines[index].machineID);
        for (const ReturnReport& report : ReportsByLineBet()[index]) {
            for (int lines = 1; lines <= report.lines; ++lines) {
                SCOPED_TRACE(fmt::format("line bet {} on {} lines", report.lineBet, lines));
                const double paid = report.returnByLines[lines - 1];
                EXPECT_GE(paid, 0.90);
                EXPECT_LE(paid - report.jackPotByLines[lines - 1], 0.96);
                if (report.lineBet * lines >= kLeastBetForJackPots) {
                    EXPECT_LE(paid, 0.96);
                }
            }
        }
        const ReturnReport& report = AtFirstBet(index);
        EXPECT_LE(report.totalReturn, 0.96);
        // The returns above hold the prizes of the bonuses that the machine opens.
        const bool opensBonuses = std::ranges::any_of(report.eventsPerSpin, [](const auto& rate) {
            return rate.second > 0 &&
                   (rate.first == SlotEventCall::ShowChestMiniGame || rate.first == SlotEventCall::ShowFortuneWheel);
        });
        EXPECT_EQ(report.bonusReturn > 0, opensBonuses);
        EXPECT_GE(report.hitRate, 0.30);
        EXPECT_LE(report.hitRate, 0.36);
        // A hold is dearer by as much as it can help, however well the player chooses and on however few lines.
        for (const double held : report.bestHoldReturn1ByLines) {
            EXPECT_LE(held, 0.96);
        }
        for (const double held : report.bestHoldReturn2ByLines) {
            EXPECT_LE(held, 0.96);
        }
    }
}

TEST_F(ShippedMachines, PayEachJackPotWithinAnEveningAndTheRarerForMore) {
    for (std::size_t index = 0; index < machines.size(); ++index) {
        const MachineData& machine = machines[index];
        SCOPED_TRACE(machine.machineID);
        const std::vector<double>& chances = AtFirstBet(index).jackPotChances;
        ASSERT_EQ(chances.size(), machine.jackPots.size());
        // A jackpot is won once in 1 / p spins, and has grown at each of them.
        std::vector<std::pair<double, double>> chanceAndPrize;
        for (std::size_t jackPot = 0; jackPot < chances.size(); ++jackPot) {
            const JackPotData& data = machine.jackPots[jackPot];
            SCOPED_TRACE(data.jpName);
            EXPECT_GE(chances[jackPot], 1 / kSpinsOfAnEvening);
            chanceAndPrize.emplace_back(chances[jackPot],
                                        static_cast<double>(data.startAmount) + JackPotGrowth(data) / chances[jackPot]);
        }
        std::ranges::sort(chanceAndPrize);
        for (std::size_t rarer = 0; rarer + 1 < chanceAndPrize.size(); ++rarer) {
            EXPECT_LT(chanceAndPrize[rarer].first, chanceAndPrize[rarer + 1].first);
            EXPECT_GT(chanceAndPrize[rarer].second, chanceAndPrize[rarer + 1].second);
        }
    }
}

TEST_F(ShippedMachines, SwitchEveryFeatureOnInOneOfThem) {
    std::set<std::string> features;
    for (std::size_t index = 0; index < machines.size(); ++index) {
        const MachineData& machine = machines[index];
        const ReturnReport& report = AtFirstBet(index);
        const auto add = [&](bool on, const char* feature) {
            if (on) {
                features.insert(feature);
            }
        };
        add(machine.useWild && machine.useExpandingWild, "expanding wild");
        add(machine.useScatter && report.freeSpinsPerSpin > 0, "free spins");
        add(std::ranges::any_of(report.jackPotChances, [](double chance) { return chance > 0; }), "jackpots");
        add(machine.hold.useHold, "hold");
        for (const auto& [event, rate] : report.eventsPerSpin) {
            add(rate > 0 && event == SlotEventCall::ShowFortuneWheel, "bonus wheel");
            add(rate > 0 && event == SlotEventCall::ShowChestMiniGame, "chests");
        }
    }
    EXPECT_EQ(features,
              (std::set<std::string>{"bonus wheel", "chests", "expanding wild", "free spins", "hold", "jackpots"}));
}

} // namespace
} // namespace palq::slot
