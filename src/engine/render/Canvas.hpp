#pragma once

#include <memory>
#include <span>
#include <string>

#include <SDL.h>

#include "engine/render/ShelfPacker.hpp"

namespace palq {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlRelease>;

/// SDL's video system. Once started it runs until the process ends: graphics drivers do not unload cleanly.
class VideoSystem {
public:
    enum class Kind { Display, Offscreen };

    /// Whether the environment names a display to connect to.
    static bool IsDisplayNamed();
    /// Throws, with a message for the user, when there is none of that kind.
    static void Start(Kind kind);
};

/// A picture on the graphics card.
class Texture {
public:
    Texture() = default;
    /// Its pixels are undefined until they are written.
    Texture(SDL_Renderer& renderer, Pixels textureSize, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);
    /// The levels after the first are halved copies, for when it is drawn small.
    Texture(SDL_Renderer& renderer, std::span<const Bitmap> levels);

    explicit operator bool() const { return texture != nullptr; }
    SDL_Texture* Get() const { return texture.get(); }
    Pixels Size() const { return size; }
    /// Of no other texture made in this run, and new whenever Write changes its pixels, so that what is learnt of one
    /// texture's pixels is not taken for another's that is later made at the same address. What is painted on it as a
    /// target keeps it.
    std::uint64_t Serial() const { return serial; }

    void Write(const Bitmap& bitmap, Pixels corner = {0, 0});
    /// The texture coordinates of a picture's lower left corner (min) and its upper right (max).
    Rect CoordinatesOf(const Placement& place) const;

private:
    void AddHalvedCopies(std::span<const Bitmap> copies);

    SdlOwned<SDL_Texture> texture;
    Pixels size{};
    std::uint64_t serial = 0;
};

/// A hidden window with its renderer, in the running video system.
class Canvas {
public:
    /// Throws, with a message for the user, when there is no OpenGL.
    Canvas(const std::string& title, Pixels size);

    SDL_Window& SdlWindow() const { return *window; }
    SDL_Renderer& SdlRenderer() const { return *renderer; }
    int LongestTextureSide() const;
    /// The pixels of that rectangle of what the renderer paints on now, from its upper left corner. Throws when they
    /// cannot be read.
    Bitmap Read(Pixels corner, Pixels readSize) const;

private:
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
};

} // namespace palq
