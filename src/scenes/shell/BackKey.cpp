/*
 * When Escape goes down, hands the key to a single taker: an open box first, then the popup on top
 * of the stack, and the current state's entry only if the stack is empty.
 */
#include "scenes/shell/BackKey.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/input/Pointer.hpp"
#include "game/screens/popups/BasePopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"

namespace palq {

void BackKey::AddBox(std::function<bool()> shown, std::function<void()> close) {
    boxes.emplace_back([shown = std::move(shown), close = std::move(close)] {
        if (!shown()) {
            return false;
        }
        close();
        return true;
    });
}

void BackKey::OnFrame() {
    if (!Input::WentDown(Key::Escape) || Pointer::AreWidgetsIgnored()) {
        return;
    }
    // The search ends at the first box that answers true, so one press closes at most one box, and
    // boxes added earlier are asked first.
    if (std::ranges::any_of(boxes, [](const auto& closeBox) { return closeBox(); })) {
        return;
    }
    if (const std::vector<int>& open = PopupViewModel::INSTANCE().popup_stack; !open.empty()) {
        LeavePopup(open.back());
    } else if (const auto state = ParseEnum<GameStates>(PerRun<ShellAssets>().State->Value())) {
        InState[*state]();
    }
}

void BackKey::LeavePopup(int slot) {
    const SceneObject& object = *PopupViewModel::INSTANCE().popup_list.at(slot);
    // A popup that is still opening or already closing swallows the key, which then reaches
    // nothing below it.
    if (!IsPopupAtRest(object)) {
        return;
    }
    if (const Ref<BasePopup> popup = object.Get<BasePopup>()) {
        popup->BackButtonClick();
    } else {
        InPopup[slot]();
    }
}

} // namespace palq
