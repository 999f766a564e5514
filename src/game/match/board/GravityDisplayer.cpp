/*
 * Runs the arrow of one cell as a routine and starts the arrows of the cells it leads to while its
 * own still slides. The displayers reach each other through their boards, and each path of the
 * ripple carries its own Trail. AnimationRoutine holds either the slide or the fade, so whichever
 * starts stops the other.
 */
#include "game/match/board/GravityDisplayer.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

void GravityDisplayer::OnCreate() {
    constexpr Vec3 kInFrontOfEverything{0, 0, -10};
    offset = kInFrontOfEverything;
    m_Board = Object().Get<Board>();
    // PassOn reaches the displayer of another cell through this pointer.
    m_Board->m_GravityDisplayer = this;
}

void GravityDisplayer::OnEnable() {
    Item::OnItemClick->Add({this, &GravityDisplayer::OnClickItem});
}

void GravityDisplayer::OnDisable() {
    Item::OnItemClick->Remove({this, &GravityDisplayer::OnClickItem});
    // Without this, an arrow stopped in the middle of its slide could stay visible.
    SetOpacity(0);
}

void GravityDisplayer::OnClickItem(Ref<Item> /*item*/) {
    Disable();
}

Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    constexpr float kSlide = 0.52f;
    // The slide runs against the letter: U moves down and L moves right. A direction without a
    // case does not move.
    switch (dir) {
    case DROP_DIR::U:
        return {0, -kSlide, 0};
    case DROP_DIR::D:
        return {0, kSlide, 0};
    case DROP_DIR::L:
        return {kSlide, 0, 0};
    case DROP_DIR::R:
        return {-kSlide, 0, 0};
    default:
        return {};
    }
}

void GravityDisplayer::Play() {
    Ripple({});
}

void GravityDisplayer::Ripple(Trail trail) {
    AnimationRoutine.Stop();
    if (m_Board->Drop_Dir() != DROP_DIR::U) {
        // The flag is shared, so a single cell that does not use U clears it for the whole board.
        useDefaultGravity = false;
    }
    target->Sprite = DropDirections.at(ToInt(m_Board->Drop_Dir()));
    // The cell enters the trail before the routine starts, so no later cell on this path can send
    // the ripple back to it.
    AnimationRoutine = StartRoutine(Show(trail.set(m_Board->Index())));
}

// The trail is taken by value because the routine lives on after the call, when a reference could
// dangle.
Routine GravityDisplayer::Show(Trail trail) {
    constexpr float kShowSeconds = 0.8f;
    constexpr float kPassOnAt = 0.15f;

    const Vec3 slide = GetDropPosition(m_Board->Drop_Dir());
    target->Object().SetLocalPosition(offset);
    bool passedOn = false;
    for (float progress = 0; progress < 1; progress += Time::Delta() / kShowSeconds) {
        // A fixed panel hides only the movement; the time runs on and the ripple still passes
        // through.
        if (!m_Board->IsPanelFixed()) {
            SetOpacity(alphaCurve.Evaluate(progress));
            target->Object().SetLocalPosition(offset + slide * Clamp01(positionCurve.Evaluate(progress)));
        }
        // At 0.15 of 0.8 seconds, the next cells start after about 0.12 seconds. The exchange is
        // reached only past that point and lets PassOn run once.
        if (progress > kPassOnAt && !std::exchange(passedOn, true)) {
            PassOn(trail);
        }
        co_await NextFrame();
    }
    SetOpacity(0);
}

void GravityDisplayer::PassOn(const Trail& trail) {
    for (const Ref<Board>& cell : m_Board->GravityReference()) {
        if (!trail.test(cell->Index())) {
            // Ripple takes a copy, so branches do not mark cells for each other.
            cell->m_GravityDisplayer->Ripple(trail);
        }
    }
}

void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    if (target->Color.a > 0) {
        AnimationRoutine = StartRoutine(FadeOut());
    }
}

Routine GravityDisplayer::FadeOut() {
    constexpr float kFadeSeconds = 0.3f;
    // The fade starts from the present opacity, so it does not jump: an arrow at 0.6 is at 0.3
    // half way.
    const float opacity = target->Color.a;
    for (float progress = 0; progress < 1; progress += Time::Delta() / kFadeSeconds) {
        if (!m_Board->IsPanelFixed()) {
            SetOpacity(opacity * (1 - progress));
        }
        co_await NextFrame();
    }
    SetOpacity(0);
}

void GravityDisplayer::SetOpacity(float opacity) {
    target->Color = Color::White().WithAlpha(opacity);
}

} // namespace palq
