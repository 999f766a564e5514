/*
 * Spreads a few child rows over a long range of indices. Each move of the scroll view calls Wrap,
 * which picks the indices round the middle of the view, places the rows whose index changed and
 * hides those out of range or sight. ResetRows forgets the old indices first, so that each row in
 * range is filled again.
 */
#include "engine/ui/WrapList.hpp"

#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Widget.hpp"

namespace palq::ui {

void WrapList::ResetRows() {
    laidOut = true;
    rows.clear();
    Wrap();
}

// The rows hold a window of consecutive indices round the middle of the view, each index always in the same row.
void WrapList::Wrap() {
    CollectRows();
    const int count = static_cast<int>(rows.size());
    if (count == 0) {
        return;
    }
    const Rect sight = Sight();
    // Centres the window: with 5 rows of size 100 and the middle at y = -300, this gives -3 + 2 =
    // -1, and the rows take -1 to -5.
    const int wanted = RoundToInt(sight.Center().y / ItemSize + static_cast<float>(count - 1) / 2);
    // MaxIndex wins when there are fewer indices than rows: with 0 to 2 and 5 rows, top is 2 and
    // the rows for -1 and -2 are hidden.
    const int top = std::min(std::max(wanted, MinIndex + count - 1), MaxIndex);

    // A row's callback may change the list.
    for (int realIndex = top; realIndex > top - count && std::ssize(rows) == count; --realIndex) {
        // Depends on the index and not on the view, so a small move reassigns only the rows that
        // left the window.
        const int wrapIndex = (MaxIndex - realIndex) % count;
        // A reference of its own, because a callback in Assign may rebuild the rows.
        const Ref<SceneObject> row = rows[wrapIndex].object;
        const bool inRange = realIndex >= MinIndex;
        if (inRange && rows[wrapIndex].realIndex != realIndex) {
            Assign(wrapIndex, realIndex);
        }
        const float distance = std::abs(static_cast<float>(realIndex) * ItemSize - sight.Center().y);
        row->SetActive(inRange && (!CullContent || distance < sight.Size().y / 2 + ItemSize));
    }
}

Rect WrapList::Bounds() const {
    const float top = (static_cast<float>(MaxIndex) + 0.5f) * ItemSize;
    const float bottom = std::min((static_cast<float>(MinIndex) - 0.5f) * ItemSize, top);
    return ToAncestor(Object(), {{0, bottom}, {0, top}}, View().Object());
}

void WrapList::OnEnable() {
    View().Moved.Add({this, &WrapList::Wrap});
}

void WrapList::OnStart() {
    if (!laidOut) {
        ResetRows();
    }
}

void WrapList::OnDisable() {
    // Does not use View(), which relies on a scroll view being there.
    if (const Ref<ScrollView> view = Object().GetInParents<ScrollView>()) {
        view->Moved.Remove({this, &WrapList::Wrap});
    }
}

// Rows come and go without telling the list.
void WrapList::CollectRows() {
    const std::vector<Ref<SceneObject>> children = Object().Children();
    if (!std::ranges::equal(rows, children, {}, &Row::object)) {
        rows.clear();
        for (const Ref<SceneObject>& child : children) {
            rows.push_back({child, std::nullopt});
        }
    }
}

void WrapList::Assign(int wrapIndex, int realIndex) {
    rows[wrapIndex].realIndex = realIndex;
    SceneObject& row = *rows[wrapIndex].object;
    row.SetLocalPosition({row.LocalPosition().x, static_cast<float>(realIndex) * ItemSize, row.LocalPosition().z});
    row.SetActive(true);
    InitializeItem(row, wrapIndex, realIndex);
}

ScrollView& WrapList::View() const {
    return *Object().GetInParents<ScrollView>();
}

Rect WrapList::Sight() const {
    const SceneObject& view = View().Object();
    const Rect clip = view.Get<Panel>()->CurrentClip();
    const Vec2 origin = ToAncestor(Object(), {}, view).min;
    return {clip.min - origin, clip.max - origin};
}

} // namespace palq::ui
