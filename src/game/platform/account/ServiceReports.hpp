#pragma once

#include <cstdint>
#include <string>

namespace palq {

class GameServices;

// What Play Games and Game Center have in common. A report's outcome is only logged.

void PostAchievementProgress(GameServices& service, const std::string& id, float percent);
void PostScore(GameServices& service, const std::string& id, std::int64_t score);
void StoreLoginOutcome(bool signedIn);

} // namespace palq
