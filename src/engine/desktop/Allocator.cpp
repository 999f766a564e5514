#include "engine/desktop/Allocator.hpp"

// Defines the macro that names the C library, whose allocator takes these settings.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace palq {

void SetUpAllocatorForFrames() {
#if defined(__GLIBC__)
    // Left to itself the allocator raises this limit, and then never gives back the large bitmaps that art is made in.
    constexpr int kLargeBlock = 512 * 1024;
    // More than the driver takes in a frame of a large window. Once more than this lies free at the top of the heap,
    // the allocator gives back all but a little of it; left to itself it would do so at 128 KiB. A large bitmap that
    // fits in what is kept is made there instead of being mapped.
    constexpr int kKeptFree = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}

} // namespace palq
