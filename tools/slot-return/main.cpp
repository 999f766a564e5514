// Prints, for each slot machine, what it pays back and how often it wins, as one JSON object a line.

#include <cstdio>
#include <exception>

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
    json["freeSpinsPerSpin"] = report.freeSpinsPerSpin;
    json["returnByLines"] = ToArray(report.returnByLines);
    json["hitRateByLines"] = ToArray(report.hitRateByLines);
    json["jackPotChances"] = ToArray(report.jackPotChances);
    Json events = Json::Object();
    for (const auto& [event, rate] : report.eventsPerSpin) {
        if (rate > 0) {
            events[fmt::format("{}", event)] = rate;
        }
    }
    json["eventsPerSpin"] = events;
    json["bestHoldReturn1"] = report.bestHoldReturn1;
    json["bestHoldReturn2"] = report.bestHoldReturn2;
    return json;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Counts what each slot machine pays back, over every combination of its stops."};
    std::vector<std::string> names;
    int lineBet = 0;
    app.add_option("machines", names, "The machines, by the names of their files; all when none is given");
    app.add_option("--line-bet", lineBet, "The line bet on every line; the machine's first when not given");
    CLI11_PARSE(app, argc, argv);
    try {
        if (names.empty()) {
            names = MachineLoader::MachineNames();
        }
        for (const std::string& name : names) {
            const MachineData machine = MachineLoader::Load(name);
            const ReturnReport report = CalculateReturn(machine, lineBet > 0 ? lineBet : machine.defLineBet);
            std::puts(Describe(report).Dump().c_str());
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
