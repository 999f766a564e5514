#pragma once

#include "engine/core/Amounts.hpp"

/// The most that a player holds of each thing, and the sums that stay within it. Each cap is the longest run of nines
/// that its counter shows legibly: nine digits of gold fill the lobby's bar and the shop's counter at full size, and
/// the narrower ones of the lucky wheel and the tournaments shrink them a little; five digits of stars fill the counter
/// beside the gold, and three of an item the badge of its button. Twice a cap still fits an int, so that the sum of two
/// amounts, or a count-up that passes its end by a step, cannot overflow.
namespace palq {

inline constexpr int kMostGold = 999'999'999;
inline constexpr int kMostStars = 99'999;
inline constexpr int kMostItems = 999;
/// A match's score, as the result shows it and the best score keeps it.
inline constexpr int kMostScore = 999'999'999;

constexpr int AddGold(int gold, int change) {
    return AddAmount(gold, change, kMostGold);
}

constexpr int AddStars(int stars, int change) {
    return AddAmount(stars, change, kMostStars);
}

constexpr int AddItems(int count, int change) {
    return AddAmount(count, change, kMostItems);
}

constexpr int AddScore(int score, int change) {
    return AddAmount(score, change, kMostScore);
}

} // namespace palq
