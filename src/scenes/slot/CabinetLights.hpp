#pragma once

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Image.hpp"

namespace palq::slot {
class SlotGroupBehavior;
}

namespace palq {

/// Chases the light round the cabinet's bulbs: every other bulb is lit, and they swap at a steady pace.
class BulbChase : public Component {
public:
    std::vector<Ref<ui::Image>> bulbs;
    float secondsPerStep = 0.45f;

private:
    void OnFrame() override;

    int shownStep = -1;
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
