#include "engine/desktop/Allocator.hpp"

// Names the C library, whose allocator takes these settings.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace palq {

void SetUpAllocatorForFrames() {
#if defined(__GLIBC__)
    // Left to itself the allocator raises this limit, and then never gives back the large bitmaps that art is made in.
    constexpr int kLargeBlock = 512 * 1024;
    // More than the driver takes in a frame of a large window; the allocator gives back what lies free at the top of
    // its heap beyond this, which it would otherwise do whenever more than 128 KiB lie there.
    constexpr int kKeptFree = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}

} // namespace palq
