/*
 * Puts each picture on the first shelf that is high enough, has width left and would waste at most
 * a third of its height: a shelf 30 high takes rooms from 20 to 30. Otherwise a new shelf opens
 * below everything placed so far.
 */
#include "engine/render/ShelfPacker.hpp"

namespace palq {

Placement ShelfPacker::Place(Pixels size) {
    const Pixels room = size + 2 * border;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        const bool wastesLittle = 3 * room.y >= 2 * each.height;
        return room.y <= each.height && wastesLittle && each.used + room.x <= width;
    });
    if (shelf == shelves.end()) {
        shelf = shelves.insert(shelf, {extent.y, room.y, 0});
    }
    const Pixels corner(shelf->used, shelf->top);
    shelf->used += room.x;
    extent = glm::max(extent, corner + room);
    return {corner + border, size};
}

} // namespace palq
