/*
 * Keeps a toggle's state, marks and group in step; clicks and SetOn both end in SetOnQuietly.
 */
#include "engine/ui/Toggle.hpp"

namespace palq::ui {

void Toggle::SetOn(bool value) {
    if (value != on) {
        SetOnQuietly(value);
        Changed(value);
    }
}

void Toggle::SetOnQuietly(bool value) {
    on = value;
    ShowMark();
    if (on && Group) {
        // The others change through SetOn, so their callbacks run even when this change is quiet,
        // and before this toggle's own.
        TurnOthersOff();
    }
}

void Toggle::OnClick(const PointerEvent& event) {
    if (Accepts(event)) {
        // In a group a click always asks for on, which SetOn ignores if it already is.
        SetOn(!on || Group);
    }
}

void Toggle::ShowMark() const {
    if (Mark) {
        Mark->SetActive(on);
    }
    if (OffMark) {
        OffMark->SetActive(!on);
    }
}

void Toggle::TurnOthersOff() {
    for (const Ref<Toggle>& other : Group->GetAllInChildren<Toggle>(IncludeInactive::Yes)) {
        if (other && other != this && other->Group == Group) {
            other->SetOn(false);
        }
    }
}

} // namespace palq::ui
