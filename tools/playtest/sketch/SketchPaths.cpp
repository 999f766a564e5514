/*
 * Arrow tokens become lists of drop directions, and the corners of a belt become one conveyer
 * layer per cell. ReadBelt has ReadPath fill in the cells between corners, works out from each
 * cell's neighbours the sides where pieces enter and leave, and adds the result to the board as
 * JSON.
 */
#include "playtest/sketch/SketchPaths.hpp"

#include "game/core/level/ConveyerBeltInfo.hpp"

namespace palq {
namespace {

// Expects a step along one axis, with y growing downward.
ConveyerBeltDir SideToward(glm::ivec2 step) {
    using enum ConveyerBeltDir;
    return step.x < 0 ? Left : step.x > 0 ? Right : step.y < 0 ? Top : Bottom;
}

// Needs at least two cells. The corners 0,0 2,0 2,1 give 0,0 1,0 2,0 2,1.
std::vector<glm::ivec2> ReadPath(SketchWords& words) {
    std::vector path{words.TakeCell()};
    do {
        const glm::ivec2 corner = words.TakeCell();
        const glm::ivec2 step = glm::sign(corner - path.back());
        // Refuses a slanted step and a repeated corner. The loop below depends on this, as it
        // would otherwise never reach the corner.
        if (std::abs(step.x) + std::abs(step.y) != 1) {
            throw SketchError("a belt runs along a row or a column from each corner to the next");
        }
        while (path.back() != corner) {
            path.push_back(path.back() + step);
        }
    } while (!words.AtEnd());
    return path;
}

} // namespace

std::vector<DROP_DIR> ReadArrows(std::string_view token) {
    // In the order of DROP_DIR, which names the side that pieces come from.
    constexpr std::string_view kArrows = "v^><!";
    if (token == "." || token == "#") {
        return {DROP_DIR::U};
    }
    // Checked first so that the find below always succeeds and its position is a valid direction.
    if (token.find_first_not_of(kArrows) != std::string_view::npos) {
        throw SketchError(fmt::format("expected arrows (v ^ > < !), not \"{}\"", token));
    }
    std::vector<DROP_DIR> directions;
    for (const char arrow : token) {
        directions.push_back(static_cast<DROP_DIR>(kArrows.find(arrow)));
    }
    return directions;
}

void ReadBelt(SketchWords& words, SketchBoard& board) {
    std::vector<glm::ivec2> path = ReadPath(words);
    const bool isLoop = path.front() == path.back();
    // The closing cell repeats the first, which would otherwise get two belt layers.
    if (isLoop) {
        path.pop_back();
    }
    const int count = static_cast<int>(path.size());
    for (int place = 0; place < count; ++place) {
        const glm::ivec2 cell = path.at(place);
        // Neighbours wrap around for loops, and adding `count` keeps the index from going negative
        // at place 0. An open belt's ends ignore the wrapped side and continue straight: from 0,0
        // to 2,0, the start enters at Left and leaves at Right.
        const glm::ivec2 back = path.at((place + count - 1) % count) - cell;
        const glm::ivec2 on = path.at((place + 1) % count) - cell;
        const bool isStart = !isLoop && place == 0;
        const bool isEnd = !isLoop && place == count - 1;

        using enum ConveyerBeltType;
        const ConveyerBeltInfo info{.Type = isStart ? Start
                                            : isEnd ? End
                                                    : Mid,
                                    .Dir_In = SideToward(isStart ? -on : back),
                                    .Dir_Out = SideToward(isEnd ? -back : on),
                                    .WaropIndex = MatchDefines::IndexOf(path.front().x, path.front().y)};
        board.AddLayer(cell, PanelType::ConveyerBelt, 0, ToJson(info));
    }
}

} // namespace palq
