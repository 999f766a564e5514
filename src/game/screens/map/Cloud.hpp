#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace palq {

/// A group of clouds that takes a look, a height and a side at random, and drifts once across the map.
class Cloud : public Component {
public:
    /// Three at least.
    std::vector<Ref<ui::Image>> cloudlist;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Drift()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Drift();

    /// 0 drifts to the left, 1 to the right.
    int dir = 0;
    Vec3 startpos{};
    /// How far it has come, and how far it goes.
    float nowpos = 0;
    float despos = 700;
    /// Its step in each frame.
    float movegab = 0.2f;
};

} // namespace palq
