/*
 * Tracks which hold buttons are down and turns their number into a bet multiplier. Each click
 * updates the list of held buttons, oldest first, then the labels, the multiplier event and the
 * per-reel flags.
 */
#include "slot/machine/reels/HoldFeature.hpp"

namespace palq::slot {

void HoldFeature::OnStart() {
    for (const Ref<toolkit::SceneButton>& button : holdButtons) {
        if (button) {
            button->clickEventAction.Add({this, &HoldFeature::ClickHandler});
        }
    }
    pressed.clear();
    // One flag per button, so ClickHandler can write by button index.
    holdReels.assign(holdButtons.size(), false);
    ShowMultiplier();
}

int HoldFeature::GetMultiplier() const {
    const std::size_t held = pressed.size();
    const int chosen = held == 0   ? 1
                       : held == 1 ? betMultiplier_1
                       : held == 2 ? betMultiplier_2
                       : held == 3 ? betMultiplier_3
                                   : betMultiplier_4;
    // A configured multiplier of 0 or less still leaves the bet at 1.
    return chosen < 2 ? 1 : chosen;
}

void HoldFeature::ClickHandler(toolkit::SceneButton& button) {
    const Ref<toolkit::SceneButton> clicked = button;
    const auto listed = std::ranges::find(pressed, clicked);
    if (!button.Pressed() && listed != pressed.end()) {
        pressed.erase(listed);
    }
    if (button.Pressed()) {
        // With maxHold 2 and A, B held, pressing C releases A and leaves B, C. The empty check
        // protects front() when maxHold is 0.
        if (!pressed.empty() && std::ssize(pressed) >= maxHold) {
            pressed.front()->Release();
            pressed.erase(pressed.begin());
        }
        pressed.push_back(clicked);
    }
    multiplier = GetMultiplier();
    ShowMultiplier();
    ChangeBetMultiplierEvent(multiplier);
    for (std::size_t index = 0; index < holdButtons.size(); ++index) {
        holdReels[index] = holdButtons[index] && holdButtons[index]->Pressed();
    }
}

void HoldFeature::ShowMultiplier() const {
    for (const Ref<TextRenderer>& text : multiplierText) {
        if (text) {
            text->Text = fmt::format("{}", GetMultiplier());
        }
    }
}

} // namespace palq::slot
