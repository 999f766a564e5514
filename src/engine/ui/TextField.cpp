/*
 * Runs the editing of UTF-8 text for the one field that holds the shared focus. Focus starts the
 * Edit routine, which each frame hands typed characters to Type and ends the edit on Escape or a
 * press elsewhere. Show brings display, caret and placeholder into line with the text and the
 * focus.
 */
#include "engine/ui/TextField.hpp"

#include <algorithm>

#include "engine/ui/Label.hpp"

namespace palq::ui {
namespace {

// In UTF-8 a continuation byte has the top bits 10, so any other byte starts a character.
bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) != 0x80U;
}

// Needs a text that is not empty, since the search starts at its second byte.
std::string_view TakeCharacter(std::string_view& text) {
    const auto end = std::find_if(text.begin() + 1, text.end(), BeginsCharacter);
    const std::string_view character(text.begin(), end);
    text.remove_prefix(character.size());
    return character;
}

} // namespace

void TextField::SetText(std::string newText) {
    text = std::move(newText);
    Show();
}

bool TextField::HasFocus() const {
    return focused == this;
}

void TextField::Focus() {
    if (HasFocus() || !IsLive()) {
        return;
    }
    // The other field's EditEnded callbacks run before this one takes the focus.
    if (focused) {
        focused->EndEdit();
    }
    focused = this;
    Show();
    editing = StartRoutine(Edit());
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) {
        pressedInFrame = Time::SystemClock().frame;
        Focus();
    }
}

Routine TextField::Edit() {
    constexpr int kBlinkFrames = 30;
    for (int frame = 0; HasFocus(); ++frame) {
        co_await NextFrame();
        // Return can end the edit midway, and the rest of the input is then dropped. Typing also
        // restarts the blinking.
        for (std::string_view typed = Input::TypedText(); !typed.empty() && HasFocus(); frame = 0) {
            Type(TakeCharacter(typed));
        }
        // The press that gave the focus must not end it again in the same frame.
        const bool pressedElsewhere =
            Input::WentDown(PointerButton::Left) && pressedInFrame != Time::SystemClock().frame;
        if (HasFocus() && (pressedElsewhere || Input::WentDown(Key::Escape))) {
            EndEdit();
        }
        if (Caret) {
            Caret->SetActive(HasFocus() && frame / kBlinkFrames % 2 == 0);
        }
    }
}

void TextField::Type(std::string_view character) {
    if (character == "\r") {
        EndEdit();
        Submitted(text);
        return;
    }
    const auto first = static_cast<unsigned char>(character.front());
    const bool allowed = DigitsOnly ? first >= '0' && first <= '9' : first >= ' ';
    const bool full = MaxLength > 0 && std::ranges::count_if(text, BeginsCharacter) >= MaxLength;
    if (character == "\b" && !text.empty()) {
        // Removes a whole character: in "aé" the search from the end passes over byte a9 and stops
        // at c3, and both are erased.
        const auto last = std::find_if(text.rbegin(), std::prev(text.rend()), BeginsCharacter);
        text.erase(std::prev(last.base()), text.end());
    } else if (allowed && !full) {
        text += character;
    } else {
        return;
    }
    Show();
    Changed(text);
}

void TextField::EndEdit() {
    // Comes first, so that the callbacks find the field without the focus.
    DropFocus();
    EditEnded(text);
}

void TextField::DropFocus() {
    if (HasFocus()) {
        focused = nullptr;
        editing.Stop();
        Show();
    }
}

void TextField::Show() {
    if (Display) {
        Display->Text = text;
        // Typed tags have to show as plain characters.
        Display->Style.markup = false;
    }
    if (Placeholder) {
        Placeholder->SetActive(text.empty() && !HasFocus());
    }
    if (Caret) {
        Caret->SetActive(HasFocus());
    }
    if (Caret && Display && HasFocus()) {
        const float end = Display->Object().LocalPosition().x + Display->TextBounds().max.x;
        Caret->SetLocalPosition({end, Caret->LocalPosition().y, 0});
    }
}

} // namespace palq::ui
