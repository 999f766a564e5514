#pragma once

namespace palq {

/// Tells the allocator how the game's memory comes and goes. The many small blocks that the driver takes and frees
/// again while it draws each frame stay for the next one: given back and taken again, they cost a system call and a
/// fault on every page in each frame. A large bitmap that art is made in never grows the heap: it is mapped on its own
/// and given back when freed, unless it fits in what the heap keeps free, which it then reuses.
void SetUpAllocatorForFrames();

} // namespace palq
