#pragma once

#include <memory>

namespace palq {

struct GObjectRelease {
    void operator()(void* object) const;
};

/// Owns a reference to an object of the art and text libraries.
template <class T>
using Owned = std::unique_ptr<T, GObjectRelease>;

} // namespace palq
