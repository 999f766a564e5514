#pragma once

namespace palq {

/// Tells the allocator how the game's memory comes and goes: the large bitmaps that art is made in are given back as
/// soon as they are freed, and the many small blocks that the driver takes and frees again while it draws each frame
/// stay for the next one. Given back and taken again, they cost a system call and a fault on every page in each frame.
void SetUpAllocatorForFrames();

} // namespace palq
