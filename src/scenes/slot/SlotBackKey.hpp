#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// Escape in the slot's scenes: it closes the frontmost window as its close button would, and does the scene's own
/// step back when none is open.
class SlotBackKey : public Component {
public:
    Callback<> WhenNoWindow;

private:
    void OnFrame() override;
};

} // namespace palq
