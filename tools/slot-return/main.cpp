// Prints, for each slot machine, what it pays back and how often it wins, as one JSON object a line.

#include <cstdio>
#include <exception>
#include <optional>
#include <span>

#include <CLI/CLI.hpp>

#include "engine/core/Json.hpp"
#include "slot/data/MachineLoader.hpp"
#include "slot/data/ReturnCalculator.hpp"

namespace {

using namespace palq;
using namespace palq::slot;

Json ToArray(const std::vector<double>& values) {
    Json array = Json::Array();
    for (const double value : values) {
        array.Append(value);
    }
    return array;
}

// Takes the scalar fields straight from the report and the per-line vectors through ToArray.
// AddEveryBet later adds its own keys to the same object, so names must not clash between the two.
Json Describe(const ReturnReport& report) {
    Json json;
    json["machine"] = report.machineID;
    json["lineBet"] = report.lineBet;
    json["lines"] = report.lines;
    json["combinations"] = report.combinations;
    json["return"] = report.totalReturn;
    json["hitRate"] = report.hitRate;
    json["coinReturn"] = report.coinReturn;
    json["jackPotReturn"] = report.jackPotReturn;
    json["bonusReturn"] = report.bonusReturn;
    json["freeSpinsPerSpin"] = report.freeSpinsPerSpin;
    json["returnByLines"] = ToArray(report.returnByLines);
    json["hitRateByLines"] = ToArray(report.hitRateByLines);
    json["growthByLines"] = ToArray(report.growthByLines);
    json["jackPotByLines"] = ToArray(report.jackPotByLines);
    json["jackPotChances"] = ToArray(report.jackPotChances);
    Json events = Json::Object();
    for (const auto& [event, rate] : report.eventsPerSpin) {
        // Events with a rate of zero are left out, so a reader of the output should take a missing
        // event as never happening.
        if (rate > 0) {
            events[fmt::format("{}", event)] = rate;
        }
    }
    json["eventsPerSpin"] = events;
    json["bestHoldReturn1"] = report.bestHoldReturn1;
    json["bestHoldReturn2"] = report.bestHoldReturn2;
    json["bestHoldReturn1ByLines"] = ToArray(report.bestHoldReturn1ByLines);
    json["bestHoldReturn2ByLines"] = ToArray(report.bestHoldReturn2ByLines);
    return json;
}

/// Where a return is met: its value, the line bet and the number of lines.
struct Place {
    double value = 0;
    int lineBet = 0;
    int lines = 0;

    Json ToJson() const {
        Json json;
        json["return"] = value;
        json["lineBet"] = lineBet;
        json["lines"] = lines;
        return json;
    }
};

/// The return at every line bet that the controls allow and every number of lines, with its lowest and highest.
void AddEveryBet(std::span<const ReturnReport> reports, Json& json) {
    Json byLineBet = Json::Array();
    std::optional<Place> lowest;
    std::optional<Place> highest;
    for (const ReturnReport& report : reports) {
        byLineBet.Append(ToArray(report.returnByLines));
        for (int lines = 1; lines <= report.lines; ++lines) {
            // Line counts start at 1 but the vector at 0: the return with 1 line is at index 0,
            // with 20 lines at index 19. The vector needs at least report.lines entries.
            const Place place{report.returnByLines[lines - 1], report.lineBet, lines};
            // The strict comparison keeps the first place met on a tie. If 0.9 is lowest and
            // occurs at bet 1 with 3 lines and again at bet 2 with 1 line, the former stays.
            if (!lowest || place.value < lowest->value) {
                lowest = place;
            }
            if (!highest || place.value > highest->value) {
                highest = place;
            }
        }
    }
    json["returnByLineBet"] = byLineBet;
    // With no reports both places are unset, and zeros are written instead.
    json["lowestReturn"] = lowest.value_or(Place{}).ToJson();
    json["highestReturn"] = highest.value_or(Place{}).ToJson();
}

int Run(int argc, char** argv) {
    CLI::App app{"Counts what each slot machine pays back, over every combination of its stops."};
    std::vector<std::string> names;
    // Zero means not given; a negative value also falls back to the machine's default below.
    int lineBet = 0;
    app.add_option("machines", names, "The machines, by the names of their files; all when none is given");
    app.add_option("--line-bet", lineBet, "The line bet on every line; the machine's first when not given");
    // On a parse error or a help request this macro returns from Run with CLI11's exit code, so no
    // machine is loaded.
    CLI11_PARSE(app, argc, argv);
    if (names.empty()) {
        names = MachineLoader::MachineNames();
    }
    for (const std::string& name : names) {
        const MachineData machine = MachineLoader::Load(name);
        // The chosen bet first, then every bet from 1 to the largest.
        std::vector<int> lineBets{lineBet > 0 ? lineBet : machine.defLineBet};
        // The chosen bet comes up again here when in range: a choice of 2 with a largest bet of 3
        // gives 2, 1, 2, 3.
        for (int bet = 1; bet <= machine.maxLineBet; ++bet) {
            lineBets.push_back(bet);
        }
        const std::vector<ReturnReport> reports = CalculateReturns(machine, lineBets);
        Json json = Describe(reports.front());
        // Skips the chosen bet's report, already used by Describe, so that index 0 of
        // returnByLineBet is line bet 1. This relies on the reports keeping the order of lineBets.
        AddEveryBet(std::span(reports).subspan(1), json);
        std::puts(json.Dump().c_str());
        // Pushes each line out once its machine is done, even into a pipe, so earlier results
        // remain if a later machine throws.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
