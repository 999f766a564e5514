#include "game/screens/layout/ScreenHelpers.hpp"

#include <ranges>

#include "engine/render/Camera.hpp"
#include "engine/ui/Label.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// Puts the widget's near edge on a height of the board's world; `side` is 1 for above it and -1 for below.
void PlaceAgainst(const ui::Widget& widget, float boardY, float side) {
    const GameModel& game = *GameModel::Instance;
    SceneObject& object = widget.Object();
    object.SetPosition(game.UICamera->ScreenToWorld(game.MatchCamera->WorldToScreen({0, boardY, 0})));
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, side * widget.Size.y / 2, 0));
}

} // namespace

void GridResizer::OnFrame() {
    if (CountActive() != activeChildCount) {
        LayOut();
    }
}

void GridResizer::LayOut() {
    if (!target) {
        target = Object().Get<ui::Grid>();
    }
    Childs = Object().Children();
    activeChildCount = CountActive();
    if (target->Arrangement == ui::Direction::Horizontal && activeChildCount > 0) {
        const auto count = static_cast<float>(activeChildCount);
        const float tight = ObjectSize.x + Padding;
        target->CellWidth = tight + std::max(0.0f, (MaxSize.x - (Padding + tight * count)) / count);
    }
    target->Reposition();
}

int GridResizer::CountActive() const {
    return static_cast<int>(
        std::ranges::count_if(Childs, [](const Ref<SceneObject>& child) { return child && child->IsActive(); }));
}

void ObjectControl::OnDisable() {
    StopAllRoutines();
    HideAll();
}

Routine ObjectControl::Reveal() {
    constexpr float kSecondsBetween = 0.1f;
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

void UIBlock::OnEnable() {
    constexpr float kRow = 0.72f;
    constexpr float kMargin = 0.25f;
    const MatchModel& match = *MatchModel::Instance;
    const float top = match.GameField->Position().y + kRow / 2;
    PlaceAgainst(*Top_spr, top - kRow * static_cast<float>(match.TopEmptyCount) + kMargin, 1);
    PlaceAgainst(*Bottom_spr, top - kRow * static_cast<float>(kBoardSize - match.BottomEmptyCount) - kMargin, -1);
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
