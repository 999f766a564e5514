#pragma once

#include <string_view>

#include "engine/render/Sprite.hpp"

namespace palq {

class SpriteTextures;

/// Has art rasterised ahead of its use, so that no frame waits for it. Without a window there is nothing to prepare,
/// and everything is ready at once.
class Art {
public:
    /// An atlas by its `data-atlas` name, which then stays for good. An unknown name logs an error.
    static void Preload(std::string_view atlas);
    /// A large picture, or the atlas that holds the sprite. Like all other art, it is dropped when long unused.
    static void Preload(Sprite sprite);
    /// The share of what was asked for that is ready, from 0 to 1.
    static float Progress();
    static bool IsReady() { return Progress() >= 1; }
    /// Drops, once that many seconds have passed, the textures of the art that was neither shown nor preloaded in them,
    /// even what was preloaded before and never shown: for a screen that covers the others for a long while.
    static void DropUnseen(float seconds);

    /// For the window: where the art goes while it is open, and null after that.
    static void SetTextures(SpriteTextures* textures);
};

} // namespace palq
