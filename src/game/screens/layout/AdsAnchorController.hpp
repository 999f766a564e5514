#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Anchor.hpp"
#include "engine/ui/Root.hpp"

namespace palq {

/// Moves an anchor down by the height of the banner, and back. Moves do not add up.
class AdsAnchorController : public Component {
public:
    Ref<ui::Anchor> Anchor;

    void Resize(float /*uiWidth*/, float uiHeight) {
        RecordStart();
        const auto activeHeight = static_cast<float>(Object().GetInParents<ui::Root>()->ActiveHeight());
        Anchor->SetRelativeOffset(startRelative - Vec2(0, uiHeight / activeHeight));
    }

    void Reset() {
        RecordStart();
        Anchor->SetRelativeOffset(startRelative);
    }

private:
    void OnCreate() override { RecordStart(); }

    void RecordStart() {
        if (!std::exchange(inited, true)) {
            startRelative = Anchor->RelativeOffset();
        }
    }

    Vec2 startRelative{};
    bool inited = false;
};

} // namespace palq
