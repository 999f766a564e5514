/*
 * Fills in a message window, shows only the buttons asked for, and keeps the answer that closed
 * it.
 */
#include "toolkit/windows/WarningMessController.hpp"

namespace palq::toolkit {

void WarningMessController::SetMessage(std::string captionText, std::string messageText, bool showYes, bool showCancel,
                                       bool showNo) const {
    SetCaption(std::move(captionText));
    SetMessage(std::move(messageText));
    for (const auto& [button, shown] :
         {std::pair(yesButton, showYes), {cancelButton, showCancel}, {noButton, showNo}}) {
        if (button) {
            button->Object().SetActive(shown);
        }
    }
}

void WarningMessController::CloseWith(MessageAnswer given) {
    // Set before closing, because with nothing to animate CloseEvent is raised inside CloseWindow.
    answer = given;
    CloseWindow();
}

} // namespace palq::toolkit
