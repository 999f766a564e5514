#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// The toast of the lucky wheel's reminder. It shows what the AlarmViewModel filled in, and its buttons raise the
/// events that the model gave it.
class AlarmToastView : public Component {
public:
    /// Carries the message.
    Ref<StringEvent> DisplayEvent;
    Ref<GameEvent> HideEvent;
    Ref<StringVariable> Date;
    Ref<StringVariable> Image;
    Ref<GameEventVariable> Confirm;
    Ref<GameEventVariable> Close;

    Ref<SceneObject> Root;
    Ref<ui::Label> MessageLabel;
    Ref<ui::Label> DateLabel;
    Ref<ui::Image> ImageSprite;
    /// Each time it comes up.
    CallbackList<> OnShown;

    void OnConfirmButton() const { Answer(*Confirm); }
    void OnCloseButton() const { Answer(*Close); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Show(const std::string& message);
    void Hide() const { Root->SetActive(false); }
    void Answer(const GameEventVariable& answer) const;
};

} // namespace palq
