#include "game/economy/AlarmToastView.hpp"

#include "engine/scene/SceneObject.hpp"

namespace palq {

void AlarmToastView::OnCreate() {
    Root->SetActive(false);
    DisplayEvent->RegisterListener({this, &AlarmToastView::Show});
    HideEvent->RegisterListener({this, &AlarmToastView::Hide});
}

void AlarmToastView::OnDestroy() {
    DisplayEvent->UnregisterListener({this, &AlarmToastView::Show});
    HideEvent->UnregisterListener({this, &AlarmToastView::Hide});
}

void AlarmToastView::Show(const std::string& message) {
    MessageLabel->Text = message;
    DateLabel->Text = Date->Value();
    ImageSprite->SetSpriteName(Image->Value());
    Root->SetActive(true);
    OnShown();
}

void AlarmToastView::Answer(const GameEventVariable& answer) const {
    // What the answer leads to takes the toast away, and one that cannot be followed yet leaves it to be tapped again.
    if (const Ref<GameEvent>& event = answer.Value()) {
        event->Raise();
    }
}

} // namespace palq
