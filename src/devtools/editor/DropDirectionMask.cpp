/*
 * Stores a cell's drop directions solely as the active state of its arrows, which are shown,
 * hidden and read back through one table.
 */
#include "devtools/editor/DropDirectionMask.hpp"

namespace palq {

void DropDirectionMask::SetDropImage(const DropTileOption& option) {
    for (const Arrow& arrow : Arrows()) {
        if (arrow.from == option.m_DropDir) {
            arrow.object.SetActive(true);
        }
    }
}

void DropDirectionMask::DeleteDropImage() {
    for (const Arrow& arrow : Arrows()) {
        arrow.object.SetActive(false);
    }
}

std::vector<DROP_DIR> DropDirectionMask::DropComps() const {
    std::vector<DROP_DIR> sides;
    for (const Arrow& arrow : Arrows()) {
        if (arrow.object.IsActive()) {
            sides.push_back(arrow.from);
        }
    }
    return sides;
}

std::array<DropDirectionMask::Arrow, 5> DropDirectionMask::Arrows() const {
    // Each arrow is paired with the side that pieces come from, opposite to its name: DROP_DIR::U
    // shows Drop_D.
    return {{{Drop_U->Object(), DROP_DIR::D},
             {Drop_D->Object(), DROP_DIR::U},
             {Drop_L->Object(), DROP_DIR::R},
             {Drop_R->Object(), DROP_DIR::L},
             {Drop_Last->Object(), DROP_DIR::List}}};
}

} // namespace palq
