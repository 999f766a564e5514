#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Label.hpp"

namespace palq {

/// A message with one button, for what goes wrong before any other screen exists.
class WarningPopup : public Component {
public:
    Ref<ui::Label> ButtonLabel;
    Ref<ui::Label> MessageLabel;
    Callback<> OnConfirm;

    void Show(const std::string& messageText, const std::string& buttonText) {
        Object().SetActive(true);
        ButtonLabel->Text = buttonText;
        MessageLabel->Text = messageText;
    }
    void Hide() { Object().SetActive(false); }
    /// The box stays open.
    void RaiseConfirm() { OnConfirm(); }
};

} // namespace palq
