#pragma once

#include "engine/core/Statics.hpp"

namespace palq {

/// Gives the piece or layer class `Kind` a count of its instances that are out of the pool.
template <class Kind, class Base>
class Counted : public Base {
public:
    static inline Static<int> Count;

protected:
    void OnEnable() override {
        Base::OnEnable();
        Count += 1;
    }

    void OnDisable() override {
        Base::OnDisable();
        Count -= 1;
    }

private:
    // Only Kind derives from it.
    Counted() = default;
    friend Kind;
};

} // namespace palq
