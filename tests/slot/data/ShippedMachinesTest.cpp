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

    /// Counting a machine takes seconds, so each is counted once, when a test first asks.
    static const std::vector<ReturnReport>& Reports() {
        if (reports.empty()) {
            for (const MachineData& machine : machines) {
                reports.push_back(CalculateReturn(machine, machine.defLineBet));
            }
        }
        return reports;
    }

    static inline std::vector<MachineData> machines;
    static inline std::vector<ReturnReport> reports;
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

TEST_F(ShippedMachines, PayBackNinetyToNinetySixPerCentAndWinAboutOneSpinInThree) {
    for (const ReturnReport& report : Reports()) {
        SCOPED_TRACE(report.machineID);
        EXPECT_GE(report.totalReturn, 0.90);
        EXPECT_LE(report.totalReturn, 0.96);
        EXPECT_GE(report.hitRate, 0.30);
        EXPECT_LE(report.hitRate, 0.36);
        // A hold is dearer by as much as it can help, however well the player chooses.
        EXPECT_LE(report.bestHoldReturn1, 0.96);
        EXPECT_LE(report.bestHoldReturn2, 0.96);
    }
}

TEST_F(ShippedMachines, SwitchEveryFeatureOnInOneOfThem) {
    std::set<std::string> features;
    for (std::size_t index = 0; index < machines.size(); ++index) {
        const MachineData& machine = machines[index];
        const ReturnReport& report = Reports()[index];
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
