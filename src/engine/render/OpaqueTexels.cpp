#include "engine/render/OpaqueTexels.hpp"

#include <malloc.h>

#include "engine/render/Bitmap.hpp"

namespace palq {

bool OpaqueTexels::AllOpaque(SDL_Texture& texture, Pixels first, Pixels end) {
    if (&texture != lastTexture) {
        auto found = blocks.find(&texture);
        if (found == blocks.end()) {
            found = blocks.emplace(&texture, Read(texture)).first;
        }
        lastTexture = &texture;
        lastBlocks = &found->second;
    }
    const Blocks& known = *lastBlocks;
    if (known.opaque.empty() || glm::any(glm::lessThan(first, Pixels(0))) ||
        glm::any(glm::greaterThan(end, known.textureSize)) || glm::any(glm::lessThanEqual(end, first))) {
        return false;
    }
    const Pixels low = first / kBlockSide;
    const Pixels high = (end - 1) / kBlockSide;
    if (glm::any(glm::greaterThanEqual(high, known.count))) {
        return false;
    }
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!known.opaque[static_cast<std::size_t>(y) * known.count.x + x]) {
                return false;
            }
        }
    }
    return true;
}

void OpaqueTexels::Follow(int textureRevision) {
    if (textureRevision != revision) {
        revision = textureRevision;
        blocks.clear();
        lastTexture = nullptr;
    }
}

// Copied texel for texel, a strip of whole blocks at a time, onto a picture with nothing blended, and read from there.
// A block at the edge that is only partly in the texture counts as not opaque.
OpaqueTexels::Blocks OpaqueTexels::Read(SDL_Texture& texture) const {
    constexpr std::uint32_t kOpaque = 0xff000000;
    constexpr int kStripBlocks = 16;
    SDL_Renderer& renderer = canvas.SdlRenderer();
    Blocks read;
    if (SDL_QueryTexture(&texture, nullptr, nullptr, &read.textureSize.x, &read.textureSize.y) != 0) {
        return read;
    }
    read.count = read.textureSize / kBlockSide;
    read.opaque.assign(static_cast<std::size_t>(read.count.x) * read.count.y, true);
    const Pixels strip{read.count.x * kBlockSide, kStripBlocks * kBlockSide};
    // Each texel lands on a pixel's middle, where filtering gives the texel itself: the way it is filtered is left
    // as it is, since changing it touches the texture in whatever renderer's context is current.
    SDL_BlendMode blend{};
    SDL_GetTextureBlendMode(&texture, &blend);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    bool isRead = true;
    {
        const Texture copy(renderer, glm::max(strip, Pixels(1)), SDL_TEXTUREACCESS_TARGET);
        Bitmap texels(glm::max(strip, Pixels(1)));
        SDL_SetRenderTarget(&renderer, copy.Get());
        for (int top = 0; isRead && top < read.count.y * kBlockSide; top += strip.y) {
            const int rows = std::min(strip.y, read.count.y * kBlockSide - top);
            const SDL_Rect area{0, top, strip.x, rows};
            const SDL_Rect onCopy{0, 0, strip.x, rows};
            isRead = SDL_RenderCopy(&renderer, &texture, &area, &onCopy) == 0 &&
                     SDL_RenderReadPixels(&renderer, &onCopy, SDL_PIXELFORMAT_ARGB8888, texels.pixels.data(),
                                          strip.x * static_cast<int>(sizeof(std::uint32_t))) == 0;
            for (int y = 0; isRead && y < rows; ++y) {
                for (int x = 0; x < strip.x; ++x) {
                    if ((texels.At(x, y) & kOpaque) != kOpaque) {
                        read.opaque[static_cast<std::size_t>((top + y) / kBlockSide) * read.count.x + x / kBlockSide] =
                            false;
                    }
                }
            }
        }
    }
    SDL_SetRenderTarget(&renderer, target);
    SDL_SetTextureBlendMode(&texture, blend);
#if defined(__GLIBC__)
    // A software renderer keeps the copy's pixels in this process, in blocks that the allocator would hold on to.
    malloc_trim(0);
#endif
    if (!isRead) {
        read.opaque.clear();
    }
    return read;
}

} // namespace palq
