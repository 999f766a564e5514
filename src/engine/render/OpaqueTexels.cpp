/*
 * Answers whether a rectangle of a texture is opaque from one flag for each block of 4 by 4
 * texels. The first question about a texture reads it back through OpenGL and keeps its flags by
 * serial; later ones only look these up. The answer errs towards false, since a single clear texel
 * spoils its whole block, even for a rectangle that misses that texel.
 */
#include "engine/render/OpaqueTexels.hpp"

#include <SDL_opengl.h>

#include "engine/render/Bitmap.hpp"

namespace palq {

bool OpaqueTexels::AllOpaque(const Texture& texture, Pixels first, Pixels end) {
    if (!texture) {
        return false;
    }
    if (texture.Serial() != lastSerial) {
        auto found = blocks.find(texture.Serial());
        if (found == blocks.end()) {
            // A failed read is kept too, with no flags, so it is not tried again until the
            // revision changes.
            found = blocks.emplace(texture.Serial(), Read(*texture.Get())).first;
        }
        lastSerial = texture.Serial();
        // A map's elements stay in place when others are added, so this pointer holds until the
        // map is cleared.
        lastBlocks = &found->second;
    }
    const Blocks& known = *lastBlocks;
    if (known.opaque.empty() || glm::any(glm::lessThan(first, Pixels(0))) ||
        glm::any(glm::greaterThan(end, known.textureSize)) || glm::any(glm::lessThanEqual(end, first))) {
        return false;
    }
    // The end is exclusive: texels 6 up to 13 touch blocks 6 / 4 = 1 to 12 / 4 = 3. Negative
    // corners were refused above, so the division rounds down.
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
        // Has to go with the blocks, or the last pointer would be used after they are gone.
        lastSerial = 0;
    }
}

// Read straight from the texture's first level, which is what it shows up close. A block at the edge that is only
// partly in the texture counts as not opaque.
OpaqueTexels::Blocks OpaqueTexels::Read(SDL_Texture& texture) {
    constexpr std::uint32_t kOpaque = 0xff000000;
    Blocks read;
    const auto getImage = reinterpret_cast<decltype(glGetTexImage)*>(SDL_GL_GetProcAddress("glGetTexImage"));
    const auto setStorage = reinterpret_cast<decltype(glPixelStorei)*>(SDL_GL_GetProcAddress("glPixelStorei"));
    if (!getImage || !setStorage ||
        SDL_QueryTexture(&texture, nullptr, nullptr, &read.textureSize.x, &read.textureSize.y) != 0 ||
        SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) {
        return read;
    }
    {
        Bitmap texels(read.textureSize);
        // Rows one after the other, whatever reading the window's pixels left set.
        setStorage(GL_PACK_ROW_LENGTH, 0);
        setStorage(GL_PACK_ALIGNMENT, 4);
        // This format puts alpha in the top byte of each 32-bit texel, where the mask looks for
        // it.
        getImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.pixels.data());
        SDL_GL_UnbindTexture(&texture);
        // Rounded down: a texture 10 texels wide has 2 blocks across, and texels 8 and 9 belong to
        // none.
        read.count = read.textureSize / kBlockSide;
        read.opaque.assign(static_cast<std::size_t>(read.count.x) * read.count.y, true);
        for (int y = 0; y < read.count.y * kBlockSide; ++y) {
            const std::uint32_t* row = &texels.pixels[static_cast<std::size_t>(y) * read.textureSize.x];
            for (int block = 0; block < read.count.x; ++block) {
                const std::uint32_t* four = row + static_cast<std::ptrdiff_t>(block) * kBlockSide;
                // The top byte stays ff only if all four alphas are ff; one of fe is enough to
                // clear the flag.
                if ((four[0] & four[1] & four[2] & four[3] & kOpaque) != kOpaque) {
                    read.opaque[static_cast<std::size_t>(y / kBlockSide) * read.count.x + block] = false;
                }
            }
        }
    }
    return read;
}

} // namespace palq
