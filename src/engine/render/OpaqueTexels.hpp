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
    bool AllOpaque(const Texture& texture, Pixels first, Pixels end);
    /// The textures of this revision are the ones read from here on: those of others are forgotten, so that what is
    /// kept does not outgrow the textures there are.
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

    /// By the texture's serial, which no other texture takes over, nor the same one once its pixels change.
    std::map<std::uint64_t, Blocks> blocks;
    /// The serial of the texture asked about last, whose blocks the next question most likely needs too. 0 is none.
    std::uint64_t lastSerial = 0;
    const Blocks* lastBlocks = nullptr;
    int revision = 0;
};

} // namespace palq
