#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.hpp"

namespace palq::ui {

class ScrollView;

/// Shows a long column with a few rows, its object's children, by moving each row that scrolls far out of sight to the
/// other end. Row r lies at y = r * ItemSize, so the real indices count down from the top. It lies under a ScrollView.
class WrapList : public Component {
public:
    float ItemSize = 100;
    /// The real indices of the lowest and the highest row.
    int MinIndex = 0;
    int MaxIndex = 0;
    /// Keeps only the rows in sight active.
    bool CullContent = true;
    /// Called with a row, its place among the rows and its real index, whenever a row takes a new index.
    CallbackList<SceneObject&, int, int> InitializeItem;

    /// Gives every row, active or not, its index anew. Runs by itself at the start, unless it has been called before.
    void ResetRows();
    /// Moves the rows to where the view is now. Runs by itself whenever that moves.
    void Wrap();

    /// What all the indices cover, in the space of the scroll view's object.
    Rect Bounds() const;

private:
    struct Row {
        Ref<SceneObject> object;
        std::optional<int> realIndex;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void CollectRows();
    void Assign(int wrapIndex, int realIndex);
    ScrollView& View() const;
    /// The clip region, in the space of its own object.
    Rect Sight() const;

    std::vector<Row> rows;
    bool laidOut = false;
};

} // namespace palq::ui
