/*
 * Shows or hides the spinner in two halves: the view model turns commands into variable values,
 * and the view redraws when its variables change.
 */
#include "game/screens/shell/LoadingOverlay.hpp"

#include "messaging/Events.hpp"

namespace palq {

void LoadingViewModel::OnCreate() {
    ActiveLoadingCommand->RegisterListener({this, [this](bool active) { Visibility->SetValue(active); }});
    SetLoadingShapeCommand->RegisterListener(
        {this, [this](const std::string& shape) { LoadingShape->SetValue(shape); }});
}

void LoadingView::OnCreate() {
    SetShow(false);
    const auto refresh = [this] { SetShow(Visibility->Value()); };
    Visibility->PropertyChanged.Add({this, refresh});
    LoadingShape->PropertyChanged.Add({this, refresh});
}

void LoadingView::SetShow(bool visible) {
    root->SetActive(visible);
    const std::string& shape = LoadingShape->Value();
    // A shape set while hidden is picked up at the next showing; an unknown shape leaves both
    // spinners as they were.
    if (visible && (shape == "Circle" || shape == "Icon")) {
        loading1->SetActive(shape == "Circle");
        loading2->SetActive(shape == "Icon");
    }
}

} // namespace palq
