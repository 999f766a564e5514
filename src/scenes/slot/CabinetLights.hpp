#pragma once

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"

namespace palq::slot {
class SlotGroupBehavior;
}

namespace palq {

/// Chases the light round the cabinet's bulbs: every other bulb is lit, and they swap at a steady pace.
class BulbChase : public Component {
public:
    std::vector<Ref<ui::Image>> bulbs;
    /// Every sixth step of the idle loops' clock, which a turning drum takes too: the bulbs then swap in frames that
    /// are painted for those anyway.
    double swapsPerSecond = kIdleStepsPerSecond / 6.0;

private:
    void OnFrame() override;

    std::int64_t shownStep = -1;
};

/// Knocks once as each reel comes to rest.
class ReelStopSound : public Component {
public:
    std::vector<Ref<slot::SlotGroupBehavior>> reels;
    AudioClip clip{"AFX_SlotReelStop"};

private:
    void OnFrame() override;

    std::vector<bool> turning;
};

} // namespace palq
