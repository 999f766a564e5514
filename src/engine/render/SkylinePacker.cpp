/*
 * Packs rectangles on an outline of steps that run from left to right and together cover the whole
 * width without gaps. Place tries the left end of each step, asks HeightAt how low the rectangle
 * can lie there, and then rewrites the outline with the rectangle's top in it.
 */
#include "engine/render/SkylinePacker.hpp"

namespace palq {

SkylinePacker::SkylinePacker(int textureWidth, int pictureBorder)
    : width(textureWidth), border(pictureBorder), outline{{0, textureWidth, 0}} {}

int SkylinePacker::HeightAt(std::size_t first, int roomWidth) const {
    int height = 0;
    // The highest step under the rectangle carries it, and lower ones beneath it become unusable
    // gaps.
    for (std::size_t step = first; step < outline.size() && outline[step].left < outline[first].left + roomWidth;
         ++step) {
        height = std::max(height, outline[step].height);
    }
    return height;
}

Placement SkylinePacker::Place(Pixels size) {
    const Pixels room = size + 2 * border;
    Pixels corner(0, std::numeric_limits<int>::max());
    for (std::size_t step = 0; step < outline.size() && outline[step].left + room.x <= width; ++step) {
        const int height = HeightAt(step, room.x);
        // Strictly less, so that the leftmost of equally low places wins.
        if (height < corner.y) {
            corner = {outline[step].left, height};
        }
    }
    // The first step begins at 0, so this happens only when the room is wider than the texture.
    if (corner.y == std::numeric_limits<int>::max()) {
        throw std::logic_error(fmt::format("A picture {} wide does not fit in a texture {} wide", room.x, width));
    }

    // The steps under the rectangle give way to its top.
    const int right = corner.x + room.x;
    // With steps 4 wide at height 10 and 6 wide at height 3, a room of 5 by 2 goes to (4, 3). The
    // outline becomes 4 wide at 10, 5 wide at 5 and 1 wide at 3.
    std::vector<Step> next;
    for (const Step& step : outline) {
        const int end = step.left + step.width;
        if (end <= corner.x || step.left >= right) {
            next.push_back(step);
            continue;
        }
        if (step.left < corner.x) {
            next.push_back({step.left, corner.x - step.left, step.height});
        }
        // Holds for just one of the covered steps, the one where the rectangle begins, so its top
        // is added once.
        if (step.left <= corner.x) {
            next.push_back({corner.x, room.x, corner.y + room.y});
        }
        if (end > right) {
            next.push_back({right, end - right, step.height});
        }
    }
    outline.clear();
    for (const Step& step : next) {
        if (!outline.empty() && outline.back().height == step.height) {
            outline.back().width += step.width;
        } else {
            outline.push_back(step);
        }
    }
    extent = glm::max(extent, corner + room);
    return {corner + border, size};
}

} // namespace palq
