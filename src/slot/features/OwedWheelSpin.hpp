#pragma once

#include <string>
#include <utility>

namespace palq::wheel {
class FortuneWheelInstantiator;
}

namespace palq::slot {

/// The outcome of a fortune wheel's spin, stored under a feature's key as the spin starts, so that a game that ends
/// during the spin shows and pays that outcome at its next spin, and no other.
class OwedWheelSpin {
public:
    explicit OwedWheelSpin(std::string key) : key(std::move(key)) {}

    /// As the spin starts, with what the instantiator tells of it.
    void Store(int place, int gold) const;
    /// The wheel that is up stops on the stored outcome at its next spin, if one is stored.
    void Apply(wheel::FortuneWheelInstantiator& instantiator) const;
    /// In the frame that pays the outcome.
    void Clear() const;

private:
    std::string SectorKey() const { return key + "_sector"; }
    std::string GoldKey() const { return key + "_gold"; }

    std::string key;
};

} // namespace palq::slot
