#pragma once

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;

struct DailyRewardAssets {
    /// The player takes what the popup shows; the listener credits it.
    Ref<GameEvent> Claim = Asset::Create<GameEvent>("DailyReward.Claim");
};

/// The star box and the daily reward.
void BuildRewardPopups(const GameScene& scene);

} // namespace palq
