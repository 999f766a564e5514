#pragma once

#include <vector>

#include "engine/core/Json.hpp"

namespace palq::slot {

/// A list in a JSON object of its own, `{"list":[...]}`: the form in which strips, pay tables and statistics are kept.
template <class T>
struct ListWrapper {
    ListWrapper() = default;
    explicit ListWrapper(std::vector<T> items) : list(std::move(items)) {}

    std::vector<T> list;

    PALQ_JSON_FIELDS(list)
};

/// The same for plain values.
template <class T>
using ListWrapperStruct = ListWrapper<T>;

} // namespace palq::slot
