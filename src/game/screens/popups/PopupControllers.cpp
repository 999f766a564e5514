/*
 * Drives the closing of popups in two steps. A Move or ComeBack method sets an animator flag;
 * later the clip's event calls a pop method, which clears that flag, plays the click and pops the
 * stack.
 */
#include "game/screens/popups/PopupControllers.hpp"

#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {

void PopupController::OnCreate() {
    ani = Object().Get<Animator>();
}

void PopupController::SetParameter(std::string_view parameter, bool value) {
    ani->SetBool(parameter, value);
}

// The flag must be cleared here, or the animator would still find it set when the popup is next
// shown.
void PopupController::FinishClosing(std::string_view parameter) {
    SetParameter(parameter, false);
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
    PopupViewModel::INSTANCE().PopView();
}

void ParentPopupController::MoveToBottom() {
    Log::Debug("ParentPopupController::Bottom");
    SetParameter(kToBottom, true);
}

void ParentPopupController::ComeBackGame() {
    Log::Debug("ParentPopupController::Back");
    SetParameter(kComeBackGame, true);
}

void ParentPopupController::Popup_pop_WorldMap() {
    Log::Debug("ParentPopupController::ToWorld");
    Close(kToBottom);
}

void ParentPopupController::Popup_pop_Game() {
    Log::Debug("ParentPopupController::ToGame");
    Close(kComeBackGame);
}

void ParentPopupController::Close(std::string_view parameter) {
    FinishClosing(parameter);
    // Runs after the pop, so callbacks see the stack without this popup. The list is emptied
    // before the call, which keeps anything a callback adds for the next closing.
    std::exchange(OnClose, {})();
}

} // namespace palq
