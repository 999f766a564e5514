#pragma once

#include "toolkit/touch/TouchPadEventArgs.hpp"

namespace palq::toolkit {

using TouchEvent = CallbackList<const TouchPadEventArgs&>;

/// Hears what a touch pad has to say about the collider on its object.
class TouchPadMessageTarget : public Component {
public:
    TouchEvent PointerDownEvent;
    TouchEvent DragBeginEvent;
    TouchEvent DragEnterEvent;
    TouchEvent DragExitEvent;
    TouchEvent DragDropEvent;
    TouchEvent PointerUpEvent;
    TouchEvent DragEvent;
    /// What a drag from here may show.
    Ref<SceneObject> dataIcon;

    void PointerDown(const TouchPadEventArgs& touch) const { PointerDownEvent(touch); }
    void DragBegin(const TouchPadEventArgs& touch) const { DragBeginEvent(touch); }
    void DragEnter(const TouchPadEventArgs& touch) const { DragEnterEvent(touch); }
    void DragExit(const TouchPadEventArgs& touch) const { DragExitEvent(touch); }
    void DragDrop(const TouchPadEventArgs& touch) const { DragDropEvent(touch); }
    void PointerUp(const TouchPadEventArgs& touch) const { PointerUpEvent(touch); }
    void Drag(const TouchPadEventArgs& touch) const { DragEvent(touch); }
    /// The last message of a press that began here, wherever and however it has ended.
    virtual void PressEnded() {}

    Ref<SceneObject> GetDataIcon() const { return dataIcon; }
};

} // namespace palq::toolkit
