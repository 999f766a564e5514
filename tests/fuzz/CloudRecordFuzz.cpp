// A saved game from the cloud is used whole or not at all, and what is used comes back the same from the store.

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/core/save/GameData.hpp"
#include "game/platform/account/GpgManager.hpp"

namespace palq::fuzz {
namespace {

// Aborts instead of returning, so that the fuzzer takes the input for a crash and keeps it.
void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "A saved game was used although %s\n", what);
        std::abort();
    }
}

bool NoneNegative(const std::vector<int>& counts) {
    return std::ranges::none_of(counts, [](int count) { return count < 0; });
}

} // namespace
} // namespace palq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace palq;
    static std::unique_ptr<Engine> engine;
    // Ends the old engine before the next is built; the assignment alone would construct the new
    // one while the old one still stood.
    engine.reset();
    engine = std::make_unique<Engine>();
    // With no expected kinds, any error logged aborts the run, even for a record that is refused,
    // since the watch also checks as it goes out of scope.
    const fuzz::ErrorWatch watch({});

    const std::optional<GameData> record = GpgManager::ReadRecord(fuzz::Text(data, size));
    if (!record) {
        return 0;
    }
    fuzz::Require(record->MyGold >= 0 && record->MyStar >= 0, "it holds a negative amount");
    fuzz::Require(fuzz::NoneNegative(record->MyPowerItemCounts) && fuzz::NoneNegative(record->MyBoostItemCounts),
                  "it holds a negative count");
    // An empty list passes the check for negatives, so the lengths are checked apart. The
    // comparison of items below also relies on this, as it reads MaxCashItemCount entries of the
    // record.
    fuzz::Require(std::ssize(record->MyPowerItemCounts) >= GameData::MaxCashItemCount &&
                      std::ssize(record->MyBoostItemCounts) >= GameData::MaxBoostItemCount,
                  "it lacks counts");

    // Saving works on a copy, so that the record stays as it was read for the comparisons.
    GameData applied = *record;
    applied.SaveData_Preferences(false);
    GameData reloaded;
    reloaded.LoadData_Preferences(false);
    fuzz::Require(reloaded.MyGold == record->MyGold && reloaded.MyStar == record->MyStar, "its wallet was not kept");
    fuzz::Require(
        std::equal(record->MyPowerItemCounts.begin(), record->MyPowerItemCounts.begin() + GameData::MaxCashItemCount,
                   reloaded.MyPowerItemCounts.begin()),
        "its items were not kept");
    return 0;
}
