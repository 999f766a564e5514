#pragma once

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Opens when a level has been cleared, and hands over to the result.
class StageClearPopup : public Component, public IPopupContent {
public:
    /// Set by the scene. Without it the popup stays open, and it is for the scene to close it.
    bool Skip = false;

    void Init() override;
};

} // namespace palq
