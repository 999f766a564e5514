#pragma once

#include "game/screens/popups/BasePopup.hpp"

namespace palq {

struct LevelData;

/// Opens when a level starts: it shows the goals and the boosters, and ends with Play or close.
class GamePreparePopup : public BasePopup {
public:
    virtual void MissioninfoSetting(const LevelData& levelData) = 0;
};

} // namespace palq
