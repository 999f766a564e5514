/*
 * With Skip set, Init hides this popup and pops it before the result is opened in its place.
 */
#include "game/screens/match/StageClearPopup.hpp"

#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {

void StageClearPopup::Init() {
    if (Skip) {
        PopupViewModel& popups = PopupViewModel::INSTANCE();
        Object().SetActive(false);
        popups.PopView();
        popups.Open(PopupSlot::kResult);
    }
}

} // namespace palq
