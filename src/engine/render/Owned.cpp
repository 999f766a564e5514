/*
 * Drops one GObject reference; the last one dropped frees the object.
 */
#include "engine/render/Owned.hpp"

#include <glib-object.h>

namespace palq {

void GObjectRelease::operator()(void* object) const {
    g_object_unref(object);
}

} // namespace palq
