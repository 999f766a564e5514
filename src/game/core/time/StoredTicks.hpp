#pragma once

#include <cstdint>
#include <string_view>

namespace palq {

/// The moments that the game keeps in its preferences, as ticks of UTC so that a change to or from summer time moves
/// none of them. Saves from before kept them as ticks of local time: the first of them to be read or written turns
/// every one into UTC, and marks the save as done.
class StoredTicks {
public:
    /// The mark that the save keeps its moments in UTC.
    static constexpr std::string_view kInUtcKey = "StoredTicksInUtc";

    static std::int64_t Get(std::string_view key, std::int64_t fallback = 0);
    static void Set(std::string_view key, std::int64_t ticks);

private:
    static void TurnOldOnesToUtc();
};

} // namespace palq
