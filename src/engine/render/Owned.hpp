#pragma once

#include <memory>

#include <glib-object.h>

namespace palq {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Owns a reference to an object of the art and text libraries.
template <class T>
using Owned = std::unique_ptr<T, GObjectRelease>;

} // namespace palq
