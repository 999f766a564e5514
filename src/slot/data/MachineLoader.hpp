#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "slot/data/MachineData.hpp"

namespace palq::slot {

/// A machine that cannot be played: its file does not read, or what it says does not hold together.
class MachineDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the machines in the assets' slot folder, one JSON file each, and refuses those that cannot be played.
class MachineLoader {
public:
    /// The names of the shipped machines, in the order of their files' names.
    static std::vector<std::string> MachineNames();
    /// slot/NAME.json. Throws MachineDataError, naming the file and the fault.
    static MachineData Load(std::string_view name);
    /// A machine written as JSON; `source` names it in the errors. Throws MachineDataError.
    static MachineData Read(std::string_view json, std::string_view source);
    /// The first reason why the machine cannot be played, in a sentence; nothing when it can.
    static std::optional<std::string> FindFault(const MachineData& machine);
    /// At least the most coins, or free spins, that one spin can win at the largest line bet: every line and the
    /// scatter win their largest pay under the largest multipliers.
    static double LargestWin(const MachineData& machine);
};

} // namespace palq::slot
