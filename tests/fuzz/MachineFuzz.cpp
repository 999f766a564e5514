// A slot machine's file that does not hold together is refused with a clear error; one that loads is then paid on
// windows of its reels without fault, and a small one has its return counted.

#include <cstdio>
#include <exception>
#include <span>
#include <stdexcept>

#include "fuzz/FuzzSupport.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/data/ReturnCalculator.hpp"
#include "slot/data/WindowEvaluator.hpp"

namespace palq::fuzz {
namespace {

using slot::MachineData;

constexpr int kWindowsPaid = 16;
/// The return is counted only where that takes no time.
constexpr std::int64_t kMostCountedCombinations = 4096;
constexpr std::int64_t kMostCountedLineCases = 4096;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

/// Stops, line bets and line counts that the input's own bytes choose, so that each input is paid alike every time.
class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    int Next(int count) {
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4 && !bytes.empty(); ++byte) {
            value = value << 8 | bytes[place++ % bytes.size()];
        }
        return static_cast<int>(value % static_cast<std::uint32_t>(count));
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t place = 0;
};

void PayWindows(const MachineData& machine, Choices& choices) {
    const slot::WindowEvaluator evaluator(machine);
    for (int window = 0; window < kWindowsPaid; ++window) {
        std::vector<int> stops;
        for (const slot::SlotReelData& reel : machine.reels) {
            stops.push_back(choices.Next(static_cast<int>(reel.symbOrder.size())));
        }
        const int lineBet = 1 + choices.Next(machine.maxLineBet);
        const int lines = 1 + choices.Next(static_cast<int>(machine.lines.size()));
        const slot::WindowPay pay = evaluator.Evaluate(slot::WindowAt(machine, stops), lineBet, lines);
        if (pay.coins < 0 || pay.freeSpins < 0) {
            Fail("A window pays less than nothing", machine.machineID);
        }
        if (pay.won != (!pay.winningLines.empty() || pay.scatterPay >= 0 || !pay.jackPots.empty())) {
            Fail("A window's win does not match what it won", machine.machineID);
        }
    }
}

bool IsSmall(const MachineData& machine) {
    std::int64_t combinations = 1;
    std::int64_t lineCases = 1;
    for (const slot::SlotReelData& reel : machine.reels) {
        combinations *= static_cast<std::int64_t>(reel.symbOrder.size());
        lineCases *= static_cast<std::int64_t>(machine.slotIcons.size());
        if (combinations > kMostCountedCombinations || lineCases > kMostCountedLineCases) {
            return false;
        }
    }
    return true;
}

void CountReturn(const MachineData& machine) {
    slot::ReturnReport report;
    try {
        report = slot::CalculateReturn(machine, machine.defLineBet);
    } catch (const std::invalid_argument&) {
        // Pays too large for the sums to be exact: the counter says so.
        return;
    }
    if (report.totalReturn < 0 || report.hitRate < 0 || report.hitRate > 1) {
        Fail("A machine's return is out of bounds", machine.machineID);
    }
}

} // namespace
} // namespace palq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    fuzz::Quiet();
    slot::MachineData machine;
    try {
        machine = slot::MachineLoader::Read(fuzz::Text(data, size), "fuzzed");
    } catch (const slot::MachineDataError&) {
        // The clear error that a bad machine gets.
        return 0;
    } catch (const std::exception& error) {
        fuzz::Fail("A bad machine is refused without a clear error", error.what());
    }
    try {
        fuzz::Choices choices({data, size});
        fuzz::PayWindows(machine, choices);
        if (fuzz::IsSmall(machine)) {
            fuzz::CountReturn(machine);
        }
    } catch (const std::exception& error) {
        fuzz::Fail("A machine that loads cannot be played", error.what());
    }
    return 0;
}
