#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {

/// Moves its object down by the height of the banner, and back. Moves do not add up.
class AdsHeightController : public Component {
public:
    void Resize(float /*uiWidth*/, float uiHeight) {
        RecordStart();
        Object().SetLocalPosition(StartHeight - Vec3(0, uiHeight, 0));
    }

    void Reset() { Resize(0, 0); }

private:
    void OnCreate() override { RecordStart(); }

    void RecordStart() {
        if (!std::exchange(inited, true)) {
            StartHeight = Object().LocalPosition();
        }
    }

    Vec3 StartHeight{};
    bool inited = false;
};

} // namespace palq
