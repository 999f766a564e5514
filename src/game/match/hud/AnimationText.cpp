/*
 * Shows the text at the given index, hides the others and books the return to the pool.
 */
#include "game/match/hud/AnimationText.hpp"

#include "engine/ui/Widget.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"

namespace palq {

void AnimationText::SetTextAni(int index) {
    constexpr float kShownSeconds = 2;
    for (int place = 0; const Ref<ui::Widget>& text : text_spr) {
        const bool isChosen = place++ == index;
        // An index outside the list hides every text and leaves sel_spr as it was.
        if (isChosen) {
            sel_spr = text;
        }
        if (text) {
            text->Object().SetActive(isChosen);
        }
    }
    // A call left from an earlier use would return the banner too soon.
    CancelAllCalls();
    CallAfter(kShownSeconds, {this, &AnimationText::Restore});
}

void AnimationText::Restore() {
    ObjectPoolSystem::Instance->Restore(Object());
}

} // namespace palq
