#pragma once

#include <array>
#include <vector>

#include "devtools/editor/TileOptions.hpp"

namespace palq {

/// The arrows of one edit cell. Each is named after the way that pieces move, so a cell fed from above shows Drop_D.
class DropDirectionMask : public Component {
public:
    Ref<ui::Image> Drop_U;
    Ref<ui::Image> Drop_D;
    Ref<ui::Image> Drop_L;
    Ref<ui::Image> Drop_R;
    Ref<ui::Image> Drop_Last;

    /// Shows it beside those that are shown already.
    void SetDropImage(const DropTileOption& option);
    void DeleteDropImage();
    /// The sides that are shown, and no more: a cell that shows none is saved with none.
    std::vector<DROP_DIR> DropComps() const;

private:
    struct Arrow {
        SceneObject& object;
        DROP_DIR from;
    };

    std::array<Arrow, 5> Arrows() const;
};

} // namespace palq
