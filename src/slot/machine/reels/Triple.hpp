#pragma once

#include <string>
#include <vector>

#include "engine/core/Strings.hpp"

namespace palq::slot {

/// Three neighbouring symbols of a strip, from the bottom up, for the payout tools.
struct Triple {
    Triple() = default;
    Triple(std::vector<int> ids, int count) : ordering(std::move(ids)), number(count) {}

    std::vector<int> ordering;
    int number = 0;

    std::string ToString() const { return fmt::format("{}", fmt::join(ordering, ", ")); }
};

} // namespace palq::slot
