#pragma once

#include <map>
#include <vector>

#include "engine/render/Canvas.hpp"

namespace palq {

/// Knows which blocks of a texture's texels are wholly opaque, from reading each texture back once, so that a picture
/// can be told to hide what lies under it. It forgets all when the textures may have changed.
class OpaqueTexels {
public:
    /// Whether every texel of the texture in that rectangle of its texels, from its upper left corner, is opaque.
    /// False for a texture that cannot be read, and for a rectangle that leaves it.
    bool AllOpaque(SDL_Texture& texture, Pixels first, Pixels end);
    /// The textures of this revision are the ones read from here on.
    void Follow(int textureRevision);

private:
    /// Four texels, which a block's row tests at once.
    static constexpr int kBlockSide = 4;

    struct Blocks {
        Pixels textureSize{};
        Pixels count{};
        std::vector<bool> opaque;
    };

    static Blocks Read(SDL_Texture& texture);

    /// By the texture's address, which a new texture may take over from one that is gone: that is safe only because
    /// every texture made moves the revision (`SpriteTextures::Revision`), which forgets them all.
    std::map<SDL_Texture*, Blocks> blocks;
    /// The texture asked about last, whose blocks the next question most likely needs too.
    SDL_Texture* lastTexture = nullptr;
    const Blocks* lastBlocks = nullptr;
    int revision = 0;
};

} // namespace palq
