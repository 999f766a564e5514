/*
 * Binds the SVG renderer at run time through dlopen and dlsym, and throws with the name of
 * whatever is missing rather than leave a null pointer to be called.
 */
#include "engine/render/SvgLibrary.hpp"

#include <dlfcn.h>

namespace palq {
namespace {

constexpr const char* kFile = "librsvg-2.so.2";

template <class Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(fmt::format("{} has no {}", kFile, name));
    }
}

SvgLibrary Load() {
    // Never unloaded: it registers types with GLib that cannot be taken back.
    void* library = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw std::runtime_error(fmt::format("The art cannot be drawn without {}: {}", kFile, dlerror()));
    }
    SvgLibrary functions;
    Find(library, "rsvg_handle_new_from_file", functions.NewFromFile);
    Find(library, "rsvg_handle_render_layer", functions.RenderLayer);
    return functions;
}

} // namespace

const SvgLibrary& SvgLibrary::Get() {
    // A throw from Load leaves the static uninitialised, so the next call tries again; threads
    // that arrive during the first load wait for it.
    static const SvgLibrary loaded = Load();
    return loaded;
}

} // namespace palq
