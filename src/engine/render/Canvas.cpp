/*
 * Starts SDL's video system, opens a hidden OpenGL window with its renderer, and makes textures
 * for it. The order is fixed: the video system first, then a canvas, then textures from its
 * renderer. Pixels are premultiplied, so the renderer's own drawing and the textures get the same
 * blend mode. The halved copies of a picture go to OpenGL directly, since SDL has no call for
 * them.
 */
#include "engine/render/Canvas.hpp"

#include <atomic>

#include <SDL_opengl.h>

namespace palq {
namespace {

// Source plus target times (1 - source alpha), for colour and alpha alike. The source factor is
// one because its colour already holds its alpha: half-clear white, 0x80808080, gives 0x80 over
// black, where multiplying by alpha again would give about 0x40.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// With no display SDL falls back on a driver that shows nothing, unasked.
bool FellBackOnNothing() {
    // Needs a successful SDL_Init before it: until then there is no driver name, and a string_view
    // cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !IsSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

std::uint64_t NewTextureSerial() {
    // Counting starts at 1, which leaves 0 to a default-made texture. Being atomic, it gives no
    // number twice even across threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

bool VideoSystem::IsDisplayNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void VideoSystem::Start(Kind kind) {
    constexpr const char* kNoDisplay = "There is no display to open a window on. Start the game from a desktop.";
    if (kind == Kind::Offscreen) {
        // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!IsDisplayNamed() && !IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error(kNoDisplay);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("The graphics could not be started: {}", SDL_GetError()));
    }
    // Only SDL_Init settles which driver is used, so this can be checked no earlier, and what was
    // started is shut down again before the throw.
    if (kind == Kind::Display && FellBackOnNothing()) {
        SDL_Quit();
        throw std::runtime_error(kNoDisplay);
    }
    // A hold of our own, so that the driver stays when a window closes. A failure shows when the first one opens.
    SDL_GL_LoadLibrary(nullptr);
}

Texture::Texture(SDL_Renderer& renderer, Pixels textureSize, SDL_TextureAccess access)
    : texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, textureSize.x, textureSize.y)),
      size(textureSize),
      serial(NewTextureSerial()) {
    if (!texture) {
        throw std::runtime_error(fmt::format("No texture of {} by {}: {}", size.x, size.y, SDL_GetError()));
    }
    SDL_SetTextureBlendMode(Get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
}

// There must be at least one level, as the first gives the texture its size.
Texture::Texture(SDL_Renderer& renderer, std::span<const Bitmap> levels) : Texture(renderer, levels.front().size) {
    Write(levels.front());
    if (levels.size() > 1) {
        AddHalvedCopies(levels.subspan(1));
    }
}

// The bitmap must fit into the texture from that corner on. Only the full-size level is written;
// halved copies keep their pixels.
void Texture::Write(const Bitmap& bitmap, Pixels corner) {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(Get(), &area, bitmap.pixels.data(), bitmap.size.x * static_cast<int>(sizeof(std::uint32_t)));
    serial = NewTextureSerial();
}

// Texture rows count from the top, so the lower left corner has the greater y: a 64 by 32 picture
// at (0, 0) of a 128 by 128 texture gives min (0, 0.25) and max (0.5, 0).
Rect Texture::CoordinatesOf(const Placement& place) const {
    const Pixels end = place.corner + place.size;
    return {Vec2(place.corner.x, end.y) / Vec2(size), Vec2(end.x, place.corner.y) / Vec2(size)};
}

// SDL has no mipmaps, but lends its texture to OpenGL.
void Texture::AddHalvedCopies(std::span<const Bitmap> copies) {
    // Plain filtering is sharper down to half the size, so the copies take over later than they usually would. The
    // cover's reading of opaque texels in the painter (kMostTexelsPerPixel) counts on the first copy taking over no
    // sooner than this makes it.
    constexpr float kLevelBias = -0.6f;
    const auto setImage = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
    const auto setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    const auto setStorage = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
    // Binding comes last in the condition, so that no early return leaves the texture bound. On a
    // failure here the texture still works, with its full size alone.
    if (!setImage || !setParameter || !setStorage || SDL_GL_BindTexture(Get(), nullptr, nullptr) != 0) {
        return;
    }
    // A row length left from another upload would skew these rows; zero means that they are as
    // wide as the copy.
    setStorage(GL_UNPACK_ROW_LENGTH, 0);
    int level = 0;
    for (const Bitmap& copy : copies) {
        // The level is raised first, because level 0 is the picture that SDL wrote. This format
        // and type read each pixel as a whole 0xAARRGGBB number, whatever the byte order of the
        // machine.
        setImage(GL_TEXTURE_2D, ++level, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 copy.pixels.data());
    }
    // Without this limit OpenGL expects copies all the way down to 1 by 1, and treats the texture
    // as incomplete when they are missing.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(level));
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    // One level is chosen, the nearest to log2 of the shrinking plus the bias. The first copy thus
    // takes over at about 2^1.1 = 2.1 times smaller, instead of 1.4 without the bias.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(Get());
}

Canvas::Canvas(const std::string& title, Pixels size)
    : window(
          SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    // Must come before the renderer is created, which is when SDL reads it.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    if (window) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    // Covers a failed window too, since the renderer then stays null.
    if (!renderer) {
        throw std::runtime_error(fmt::format("The game needs OpenGL, which could not be started: {}", SDL_GetError()));
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
}

int Canvas::LongestTextureSide() const {
    constexpr int kLongestWorthHaving = 8192;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    return std::min({info.max_texture_width, info.max_texture_height, kLongestWorthHaving});
}

Bitmap Canvas::Read(Pixels corner, Pixels readSize) const {
    Bitmap bitmap(readSize);
    const SDL_Rect area{corner.x, corner.y, readSize.x, readSize.y};
    // SDL carries out its queued drawing before it reads, so batching hides nothing from the
    // result. The wait for the graphics card makes this slow.
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             readSize.x * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the painted pixels: {}", SDL_GetError()));
    }
    return bitmap;
}

} // namespace palq
