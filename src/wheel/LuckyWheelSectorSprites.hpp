#pragma once

#include <string>

#include "engine/render/Sprite.hpp"
#include "messaging/BaseVariable.hpp"
#include "messaging/SharedList.hpp"

namespace palq::wheel {

struct LuckWheelSprite {
    /// "Coin", or the name of a booster's or a power item's kind.
    std::string Name;
    palq::Sprite Sprite;
    float Scale = 1;
};

/// The icons from which the sectors of a wheel pick theirs.
class LuckyWheelSectorSprites : public BaseVariable<SharedList<LuckWheelSprite>> {
private:
    ValueType Clone(const ValueType& initial) const override { return *initial; }
};

} // namespace palq::wheel
