#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

/// The components that close a popup through its animator. The last event of each closing clip calls back into them,
/// and they pop the stack.
namespace palq {

class Animator;

class PopupController : public Component {
protected:
    void OnCreate() override;
    void SetParameter(std::string_view parameter, bool value);
    void FinishClosing(std::string_view parameter);

private:
    Ref<Animator> ani;
};

class ParentPopupController : public PopupController {
public:
    static constexpr const char* kToBottom = "TO_BOTTOM";
    static constexpr const char* kComeBackGame = "COMEBACK_GAME";
    static constexpr const char* kVibrate = "VIB_CHK";

    /// Called after the next pop, and then emptied.
    CallbackList<> OnClose;

    void MoveToBottom();
    void ComeBackGame();
    void Popup_pop_WorldMap();
    void Popup_pop_Game();
    void Vib_Start() { SetParameter(kVibrate, true); }
    void Vib_End() { SetParameter(kVibrate, false); }

private:
    void Close(std::string_view parameter);
};

class ChildPopupController : public PopupController {
public:
    static constexpr const char* kToTop = "TO_TOP";

    void MoveToTop() { SetParameter(kToTop, true); }
    void Popup_pop() { FinishClosing(kToTop); }
};

class BannerPopupController : public PopupController {
public:
    static constexpr const char* kToBottom = "TO_BOTTOM";
    static constexpr const char* kToWorldMap = "MoveToWorldMap";

    void MoveToBottom() { SetParameter(kToBottom, true); }
    void MoveToExit() { SetParameter(kToWorldMap, true); }
    void Popup_pop() { FinishClosing(kToBottom); }
};

} // namespace palq
