#pragma once

#include <algorithm>
#include <concepts>

/// Arithmetic on amounts that a player owns or wins, such as coins and items. What comes in may be of any size, from a
/// file or from years of play, and the result stays between 0 and a cap, so that a balance never wraps around nor goes
/// below zero. The cap is not below 0.
namespace palq {

/// `amount` changed by `change`, which may be negative; an `amount` outside 0 to `cap` is first brought inside.
template <std::integral Amount, std::integral Change>
constexpr Amount AddAmount(Amount amount, Change change, Amount cap) {
    amount = std::clamp<Amount>(amount, 0, cap);
    Amount sum{};
    if (__builtin_add_overflow(amount, change, &sum)) {
        return change > 0 ? cap : 0;
    }
    return std::clamp<Amount>(sum, 0, cap);
}

/// `amount` times `factor`, held between 0 and `cap`.
template <std::integral Amount, std::integral Factor>
constexpr Amount MultiplyAmount(Amount amount, Factor factor, Amount cap) {
    Amount product{};
    if (__builtin_mul_overflow(amount, factor, &product)) {
        return (amount < 0) == (factor < 0) ? cap : 0;
    }
    return std::clamp<Amount>(product, 0, cap);
}

} // namespace palq
