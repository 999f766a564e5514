#include "game/core/time/StoredTicks.hpp"

#include <array>

#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"

namespace palq {
namespace {

using Prefs = PlayerPrefsModel;

constexpr std::array<std::string_view, 4> kMoments{"FreeRewardTime", "LuckyWheelRewardTime",
                                                   "LuckyWheelRewardAlarmTime", "HardPackageAlarmTime"};

} // namespace

std::int64_t StoredTicks::Get(std::string_view key, std::int64_t fallback) {
    TurnOldOnesToUtc();
    return Prefs::GetLong(key, fallback);
}

void StoredTicks::Set(std::string_view key, std::int64_t ticks) {
    TurnOldOnesToUtc();
    // From now on the save holds a moment in UTC, so it must be marked even if it held none before.
    Prefs::SetBool(kInUtcKey, true);
    Prefs::SetLong(key, ticks);
}

void StoredTicks::TurnOldOnesToUtc() {
    if (Prefs::GetBool(kInUtcKey)) {
        return;
    }
    bool found = false;
    for (const std::string_view key : kMoments) {
        // Zero is never, in either form.
        if (const std::int64_t local = Prefs::GetLong(key); local > 0) {
            const std::int64_t utc = DateTime{local}.ToUniversalTime().ticks;
            Log::Info("StoredTicks: {} from local time {} to UTC {}", key, local, utc);
            Prefs::SetLong(key, utc);
            found = true;
        }
    }
    if (found) {
        Prefs::SetBool(kInUtcKey, true);
    }
}

} // namespace palq
