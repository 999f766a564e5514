#pragma once

#include <string>
#include <vector>

#include "game/core/level/MissionType.hpp"
#include "messaging/BaseVariable.hpp"

namespace palq {

struct MissionKindSprite {
    MissionKind Mission = MissionKind::None;
    std::string SpriteName;

    MissionKindSprite Clone() const { return *this; }
};

/// Names the sprite that stands for each kind of goal. Its list is for the kinds that have no fixed one.
class MissionKindSpriteSettings : public BaseVariable<std::vector<MissionKindSprite>> {
public:
    /// "Dummy", which shows nothing, for a kind without a sprite.
    std::string GetName(MissionKind kind) const;
};

} // namespace palq
