/*
 * Spreads the cells of a row, reveals objects in turn and feeds a text list.
 */
#include "game/screens/layout/ScreenHelpers.hpp"

#include <ranges>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Label.hpp"

namespace palq {

void GridResizer::OnFrame() {
    if (CountActive() != activeChildCount) {
        LayOut();
    }
}

void GridResizer::LayOut() {
    if (!target) {
        target = Object().Get<ui::Grid>();
    }
    // OnFrame counts within this list, so a child added later is noticed only after the next
    // layout.
    Childs = Object().Children();
    activeChildCount = CountActive();
    if (target->Arrangement == ui::Direction::Horizontal && activeChildCount > 0) {
        const auto count = static_cast<float>(activeChildCount);
        const float tight = ObjectSize.x + Padding;
        // Shares the spare width among the cells, and never goes below the tight width. With a
        // width of 1000, objects of 180, a padding of 10 and 4 children, 770 is needed, and each
        // cell grows from 190 to 247.5.
        target->CellWidth = tight + std::max(0.0f, (MaxSize.x - (Padding + tight * count)) / count);
    }
    target->Reposition();
}

int GridResizer::CountActive() const {
    return static_cast<int>(
        std::ranges::count_if(Childs, [](const Ref<SceneObject>& child) { return child && child->IsActive(); }));
}

void ObjectControl::OnDisable() {
    // Must come before HideAll, or Reveal could go on showing objects.
    StopAllRoutines();
    HideAll();
}

Routine ObjectControl::Reveal() {
    constexpr float kSecondsBetween = 0.1f;
    // Walks a copy, because the list may change during the waits.
    for (const Ref<SceneObject>& object : std::vector(m_ListObj)) {
        if (object) {
            object->SetActive(true);
            co_await Seconds(kSecondsBetween);
        }
    }
}

void ObjectControl::HideAll() const {
    for (const Ref<SceneObject>& object : std::views::reverse(m_ListObj)) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void AddUITextList::OnCreate() {
    m_UITextList = Object().Get<ui::TextList>();
    m_Text = m_UITextList->Display->Text;
    OnEnable();
}

void AddUITextList::OnEnable() {
    m_UITextList->SetScroll(0);
    m_UITextList->Add(m_Text);
}

} // namespace palq
