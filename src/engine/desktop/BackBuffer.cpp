#include "engine/desktop/BackBuffer.hpp"

#include <cstring>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/render/Canvas.hpp"

namespace palq {
namespace {

constexpr int kGlxScreen = 0x800C;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr std::int32_t kEglDraw = 0x3059;
constexpr std::int32_t kEglExtensions = 0x3055;
constexpr std::int32_t kEglBufferAge = 0x313D;
constexpr std::int32_t kEglSwapBehavior = 0x3093;
constexpr std::int32_t kEglBufferPreserved = 0x3094;

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// SDL draws through GLX on X11 unless told otherwise, and through EGL elsewhere. Each loader hands out stubs for the
/// other's names, so the right one must be known before asking.
bool UsesGlx() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

/// Set to "whole", every frame is painted whole and swapped, whatever the driver offers: for comparing pictures, and
/// for a driver that misbehaves.
bool IsWholePaintingAsked() {
    const char* value = SDL_getenv("PALQ_PAINT");
    return value && std::string_view(value) == "whole";
}

} // namespace

BackBuffer::BackBuffer(const Canvas& target) : canvas(target) {
    if (IsWholePaintingAsked()) {
        paintsWhole = true;
        Log::Info("Every frame is painted whole, as PALQ_PAINT asks");
        return;
    }
    if (UsesGlx()) {
        FindGlx();
    } else {
        FindEgl();
    }
    constexpr std::array<const char*, 4> kNames{"unknown", "aged by the driver", "copied", "preserved"};
    Log::Info("The window's back buffer is {}", kNames.at(static_cast<std::size_t>(kind)));
}

void BackBuffer::FindGlx() {
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    const auto getContext = Find<GetContext>("glXGetCurrentContext");
    const auto getDisplay = Find<GetDisplay>("glXGetCurrentDisplay");
    const auto getDrawable = Find<GetDrawable>("glXGetCurrentDrawable");
    const auto queryContext = Find<QueryContext>("glXQueryContext");
    const auto queryExtensions = Find<QueryExtensions>("glXQueryExtensionsString");
    void* context = getContext ? getContext() : nullptr;
    if (!context || !getDisplay || !getDrawable || !queryContext || !queryExtensions) {
        return;
    }
    display = getDisplay();
    drawable = getDrawable();
    int screen = 0;
    queryContext(display, context, kGlxScreen, &screen);
    const char* extensions = queryExtensions(display, screen);
    glxQueryDrawable = Find<GlxQueryDrawable>("glXQueryDrawable");
    glxCopySubBuffer = Find<GlxCopySubBuffer>("glXCopySubBufferMESA");
    if (Lists(extensions, "GLX_EXT_buffer_age") && glxQueryDrawable) {
        kind = Kind::Aged;
    } else if (Lists(extensions, "GLX_MESA_copy_sub_buffer") && glxCopySubBuffer) {
        kind = Kind::Copied;
    }
}

void BackBuffer::FindEgl() {
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetSurface = void* (*)(std::int32_t which);
    using QueryString = const char* (*)(void* display, std::int32_t name);
    const auto getContext = Find<GetContext>("eglGetCurrentContext");
    const auto getDisplay = Find<GetDisplay>("eglGetCurrentDisplay");
    const auto getSurface = Find<GetSurface>("eglGetCurrentSurface");
    const auto queryString = Find<QueryString>("eglQueryString");
    eglQuerySurface = Find<EglQuerySurface>("eglQuerySurface");
    if (!getContext || !getContext() || !getDisplay || !getSurface || !queryString || !eglQuerySurface) {
        return;
    }
    display = getDisplay();
    surface = getSurface(kEglDraw);
    std::int32_t behavior = 0;
    if (Lists(queryString(display, kEglExtensions), "EGL_EXT_buffer_age")) {
        kind = Kind::Aged;
    } else if (eglQuerySurface(display, surface, kEglSwapBehavior, &behavior) != 0 && behavior == kEglBufferPreserved) {
        kind = Kind::Preserved;
    }
}

// A driver sizes a buffer that is copied from anew only when it is swapped, and till then copies would reach outside
// it, or land where the old size puts them. So it is swapped once, and the next frame is painted whole at the new size.
void BackBuffer::Follow(Pixels windowSize) {
    if (windowSize == size) {
        return;
    }
    size = windowSize;
    if (kind == Kind::Copied && presented) {
        SDL_RenderPresent(&canvas.SdlRenderer());
    }
    presented = false;
}

int BackBuffer::Age() const {
    switch (kind) {
    case Kind::Aged:
        if (!presented) {
            return 0;
        } else if (glxQueryDrawable) {
            unsigned age = 0;
            glxQueryDrawable(display, drawable, kGlxBackBufferAge, &age);
            return static_cast<int>(age);
        } else {
            std::int32_t age = 0;
            return eglQuerySurface(display, surface, kEglBufferAge, &age) != 0 ? age : 0;
        }
    case Kind::Copied:
    case Kind::Preserved:
        return presented ? 1 : 0;
    default:
        return 0;
    }
}

bool BackBuffer::Present(const Damage& changed) {
    SDL_Renderer* renderer = &canvas.SdlRenderer();
    if (kind != Kind::Copied) {
        SDL_RenderPresent(renderer);
    } else {
        SDL_RenderFlush(renderer);
        // The window may have changed its size again since the frame began; the swap has the driver follow it, and
        // the next frame is painted whole.
        if (const std::optional<Pixels> now = DrawableSize(); now && *now != changed.WindowSize()) {
            SDL_RenderPresent(renderer);
            presented = false;
            return false;
        }
        // One copy takes in all that changed: the display carries out each request whole, and another program that
        // reads the window between two copies would see parts of two frames. What lies between the changed areas is
        // the same in this buffer as in the window. The driver counts rows from the bottom.
        const int height = changed.WindowSize().y;
        for (const PixelArea& area : changed.Areas(1)) {
            glxCopySubBuffer(display, drawable, area.corner.x, height - area.corner.y - area.size.y, area.size.x,
                             area.size.y);
        }
    }
    presented = true;
    return true;
}

std::optional<Pixels> BackBuffer::DrawableSize() const {
    if (!glxQueryDrawable) {
        return std::nullopt;
    }
    unsigned width = 0;
    unsigned height = 0;
    glxQueryDrawable(display, drawable, kGlxWidth, &width);
    glxQueryDrawable(display, drawable, kGlxHeight, &height);
    return Pixels(static_cast<int>(width), static_cast<int>(height));
}

} // namespace palq
