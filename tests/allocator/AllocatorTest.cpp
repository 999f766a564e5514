#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/desktop/Allocator.hpp"

// The settings are for the C library's allocator, in whose place the address sanitizer puts its own.
#if __has_feature(address_sanitizer)
#error "The allocator's test must be built without the address sanitizer"
#endif

namespace palq {
namespace {

struct Free {
    void operator()(void* block) const { std::free(block); } // NOLINT(cppcoreguidelines-no-malloc)
};
using Block = std::unique_ptr<void, Free>;

Block Taken(std::size_t size) {
    Block block(std::malloc(size)); // NOLINT(cppcoreguidelines-no-malloc)
    std::memset(block.get(), 1, size);
    return block;
}

// A frame's driver takes some megabytes in blocks of 64 KiB and frees them when the frame is shown; the heap keeps
// them for the next. A large bitmap that does not fit in what the heap keeps is mapped on its own and given back as
// soon as it is freed.
TEST(Allocator, KeepsTheBlocksOfAFrameForTheNextAndGivesBackLargeBitmaps) {
    constexpr std::size_t kBlock = 64 * 1024;
    constexpr std::size_t kBlocks = 64;
    constexpr std::size_t kBitmap = 16 * 1024 * 1024;
    SetUpAllocatorForFrames();
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<Block> blocks;
        for (std::size_t index = 0; index < kBlocks; ++index) {
            blocks.push_back(Taken(kBlock));
        }
        const std::size_t heldInFrame = mallinfo2().arena;
        blocks.clear();
        EXPECT_GE(mallinfo2().arena, heldInFrame) << "frame " << frame;
    }

    // Larger than what the heap keeps free, so it cannot be made from the frame's blocks. Left to itself, the
    // allocator would take the second into its heap, having seen the first freed.
    for (int bitmap = 0; bitmap < 2; ++bitmap) {
        const std::size_t mappedBefore = mallinfo2().hblkhd;
        Block pixels = Taken(kBitmap);
        EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kBitmap) << "bitmap " << bitmap;
        pixels.reset();
        EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "bitmap " << bitmap;
    }
}

} // namespace
} // namespace palq
