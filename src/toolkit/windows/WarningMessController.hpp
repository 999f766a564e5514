#pragma once

#include "engine/ui/Button.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::toolkit {

enum class MessageAnswer { None, Yes, Cancel, No };

/// A window with a caption, a message and up to three answers. Each of its parts may be left empty.
class WarningMessController : public PopUpsController {
public:
    Ref<ui::Label> caption;
    Ref<ui::Label> message;
    /// The template connects them to the three clicks.
    Ref<ui::Button> yesButton;
    Ref<ui::Button> noButton;
    Ref<ui::Button> cancelButton;

    MessageAnswer Answer() const { return answer; }

    std::string Caption() const { return caption ? caption->Text : ""; }
    void SetCaption(std::string text) const { SetTextString(caption, std::move(text)); }
    std::string Message() const { return message ? message->Text : ""; }
    void SetMessage(std::string text) const { SetTextString(message, std::move(text)); }
    void SetMessage(std::string captionText, std::string messageText, bool showYes, bool showCancel, bool showNo) const;

    void Yes_Click() { CloseWith(MessageAnswer::Yes); }
    void Cancel_Click() { CloseWith(MessageAnswer::Cancel); }
    void No_Click() { CloseWith(MessageAnswer::No); }

private:
    void CloseWith(MessageAnswer given);

    MessageAnswer answer = MessageAnswer::None;
};

} // namespace palq::toolkit
