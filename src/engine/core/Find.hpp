#pragma once

#include <algorithm>

namespace palq {

/// The first record of a list whose member equals `value`, or null: `FindFirst(scenes, &Scene::Name, name)`.
template <class List, class Member, class Value>
auto* FindFirst(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found != std::ranges::end(list) ? &*found : nullptr;
}

} // namespace palq
