#pragma once

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// Says why the level was lost, and offers one way to keep playing.
class GameContinuePopup : public BasePopup {
public:
    // Set by the match controller before it opens the popup.
    /// One of ContinueTypes.
    int continueType = 0;
    /// 1 for the first fail of the match.
    int failCnt = 0;
};

} // namespace palq
