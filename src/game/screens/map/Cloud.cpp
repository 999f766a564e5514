/*
 * Picks a random look and start once on creation, then moves the group a fixed step each frame
 * until it has gone its distance.
 */
#include "game/screens/map/Cloud.hpp"

#include "engine/core/Random.hpp"

namespace palq {

void Cloud::OnCreate() {
    // A bit for each cloud that is shown.
    constexpr std::array kPatterns{0b111U, 0b101U, 0b110U, 0b011U};
    constexpr float kRightSide = 300;
    constexpr int kLowest = 200;
    constexpr int kHeightLimit = 300;

    RandomSource& random = Random::ForLooks();
    unsigned pattern = kPatterns.at(random.Range(0, static_cast<int>(kPatterns.size())));
    for (const Ref<ui::Image>& cloud : cloudlist) {
        // The lowest bit is the first cloud: 0b110 hides the first and shows the other two.
        cloud->Object().SetActive((pattern & 1U) != 0);
        pattern >>= 1U;
    }
    dir = random.Range(0, 2);
    if (dir == 0) {
        movegab = -movegab;
    }
    startpos = Object().LocalPosition() + Vec3(dir == 0 ? kRightSide : 0, random.Range(kLowest, kHeightLimit), 0);
    Object().SetLocalPosition(startpos);
}

Routine Cloud::Drift() {
    while (nowpos < despos) {
        // Counts distance, not direction: at 0.2 a frame, 700 takes about 3500 frames.
        nowpos += std::abs(movegab);
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(movegab, 0, 0));
        co_await NextFrame();
    }
}

} // namespace palq
