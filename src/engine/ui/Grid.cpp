/*
 * Lays out the active children around the pivot, then has a scroll view above refresh its thumb,
 * since the content may now cover a different area.
 */
#include "engine/ui/Grid.hpp"

#include "engine/ui/ScrollView.hpp"

namespace palq::ui {

void Grid::Reposition() {
    std::vector<Ref<SceneObject>> cells = Object().Children();
    std::erase_if(cells, [](const Ref<SceneObject>& child) { return !child->IsActive(); });
    const int count = static_cast<int>(cells.size());

    // At least 1 even without cells, as it is a divisor below.
    const int perLine = MaxPerLine > 0 ? std::clamp(count, 1, MaxPerLine) : std::max(count, 1);
    const auto offsetOf = [&](int inLine, int line) {
        const Vec2 cell = Arrangement == Direction::Horizontal ? Vec2(inLine, line) : Vec2(line, inLine);
        return cell * Vec2(CellWidth, -CellHeight);
    };
    // Five cells of 100 by 100, three to a line, span (200, -100) between centres; a pivot of
    // (0.5, 0.5) puts the first at (-100, 50).
    const Vec2 first = -offsetOf(perLine - 1, (count - 1) / perLine) * Vec2(Pivot.x, 1 - Pivot.y);
    for (int index = 0; index < count; ++index) {
        const Vec2 place = first + offsetOf(index % perLine, index / perLine);
        cells[index]->SetLocalPosition({place, cells[index]->LocalPosition().z});
    }

    if (const Ref<ScrollView> view = Object().GetInParents<ScrollView>()) {
        view->ShowThumb();
    }
}

} // namespace palq::ui
