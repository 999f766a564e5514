/*
 * Reads machines from the JSON files in the assets' slot folder and refuses the faulty ones. Load
 * gets the text and hands it to Read, which parses it and then asks FindFault. The free functions
 * reckon a machine's window at given stops, its jackpot growth and its bonus coins.
 */
#include "slot/data/MachineLoader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Amounts.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace palq::slot {
namespace {

std::filesystem::path Folder() {
    return Paths::Assets() / "slot";
}

} // namespace

SlotWindow WindowAt(const MachineData& machine, const std::vector<int>& stops) {
    SlotWindow window(machine.reels.size());
    for (std::size_t reel = 0; reel < window.size(); ++reel) {
        const std::vector<int>& strip = machine.reels[reel].symbOrder;
        const auto length = static_cast<int>(strip.size());
        // With 3 rows, a strip of 10 and stop 9, rows 0 to 2 show places 1, 0 and 9.
        for (int row = 0; row < machine.rows; ++row) {
            // The bottom row shows the stop itself, and each row above the symbol after the one below it.
            const int position = (stops.at(reel) + machine.rows - 1 - row) % length;
            window[reel].push_back(strip.at(position));
        }
    }
    return window;
}

// The percentage is of the start amount, not of the grown one, so growth is the same each spin: 5
// percent of 250 is 12.5, cut to 12.
double JackPotGrowth(const JackPotData& jackPot) {
    return jackPot.incType == JackPotIncrease::Const
               ? static_cast<double>(jackPot.incValue)
               : std::trunc(static_cast<double>(jackPot.startAmount) * static_cast<double>(jackPot.incValue) / 100.0);
}

// Half coins are cut and the least prize is 1: a bet of 25 at 3 halves gives 75 / 2 = 37, and 0
// halves gives 1.
int BonusCoins(std::int64_t totalBet, std::int64_t halfBets) {
    constexpr std::int64_t kMostHalves = std::int64_t{std::numeric_limits<int>::max()} * 2;
    const std::int64_t halves = MultiplyAmount(std::max<std::int64_t>(1, totalBet), halfBets, kMostHalves);
    return static_cast<int>(std::max<std::int64_t>(1, halves / 2));
}

std::vector<std::string> MachineLoader::MachineNames() {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // The order of a directory iteration is unspecified, so the names are sorted.
    std::ranges::sort(names);
    return names;
}

MachineData MachineLoader::Load(std::string_view name) {
    const std::string source = fmt::format("slot/{}.json", name);
    std::string text;
    try {
        text = Files::ReadText(Folder() / fmt::format("{}.json", name));
    } catch (const std::filesystem::filesystem_error& error) {
        throw MachineDataError(fmt::format("{}: {}", source, error.code().message()));
    }
    return Read(text, source);
}

MachineData MachineLoader::Read(std::string_view json, std::string_view source) {
    MachineData machine;
    try {
        ReadJsonValue(Json::Parse(json), machine);
    } catch (const JsonError& error) {
        throw MachineDataError(fmt::format("{}: {}", source, error.what()));
    }
    if (const std::optional<std::string> fault = FindFault(machine)) {
        throw MachineDataError(fmt::format("{}: {}", source, *fault));
    }
    return machine;
}

} // namespace palq::slot
