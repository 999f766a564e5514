/*
 * Opens, tracks and closes pop-up windows. The ShowPopUp overloads lead to CreateWindow, which
 * copies the template and has Enlist put the window in PopupsList, and then to Show, which hooks
 * up the close event and opens it. When the window reports its closing, PopUpCloseEventHandler
 * takes it off the list and destroys its object. The message methods end in CreateMessage, which
 * takes the same path and adds the choice of a callback by the answer given. An empty template
 * leads to a null window.
 */
#include "toolkit/windows/GuiController.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/windows/ControlActivity.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::toolkit {

using Window = GuiController::Window;
using MessageWindow = GuiController::MessageWindow;

// One that was destroyed without being closed would keep whoever waits for the last window waiting for ever.
std::vector<Window> GuiController::GetAllPopUps() const {
    // Works on a copy: PopupsList itself keeps its dead entries, as this method is const.
    std::vector<Window> windows = PopupsList;
    std::erase_if(windows, [](const Window& window) { return !window; });
    return windows;
}

Template GuiController::GetPopUpTemplateByDescription(std::string_view description) const {
    // Answered without a search or a log line, so windows that were given no description are not
    // found by an empty one.
    if (description.empty()) {
        return {};
    }
    for (const Template& window : popUpTemplates) {
        // Each template in the list that is not empty needs a PopUpsController, which is read here
        // without a check. The first match in list order wins.
        if (window && window.Prototype().Get<PopUpsController>()->description == description) {
            return window;
        }
    }
    Log::Info("Template not found : {}", description);
    return {};
}

Window GuiController::GetPopUpWindowByDescription(std::string_view description) const {
    if (description.empty()) {
        return {};
    }
    // Windows are listed in the order they were made, so of two with the same description the
    // older one is returned.
    for (const Window& window : GetAllPopUps()) {
        if (window->description == description) {
            return window;
        }
    }
    Log::Info("Window not found : {}", description);
    return {};
}

void GuiController::SetControlActivity(bool activity) {
    active = activity;
    // Windows opened under the controller's own object are switched along with it; those placed
    // outside it are not.
    SetControlsUnder(Object(), activity);
}

Window GuiController::ShowPopUp(const Template& window, WindowCallback closeCallBack) {
    return ShowPopUp(window, {}, std::move(closeCallBack));
}

Window GuiController::ShowPopUp(const Template& window, WindowCallback openCallBack, WindowCallback closeCallBack) {
    return ShowPopUp(window, Object(), std::move(openCallBack), std::move(closeCallBack));
}

Window GuiController::ShowPopUp(const Template& window, SceneObject& parent, WindowCallback openCallBack,
                                WindowCallback closeCallBack) {
    return Show(CreateWindow(window, parent), std::move(openCallBack), std::move(closeCallBack));
}

Window GuiController::ShowPopUp(const Template& window, SceneObject& parent, Vec3 position, WindowCallback openCallBack,
                                WindowCallback closeCallBack) {
    return Show(CreateWindow(window, parent, position), std::move(openCallBack), std::move(closeCallBack));
}

Window GuiController::ShowPopUpByDescription(std::string_view description) {
    // An unknown description gives an empty template and so a null window.
    return ShowPopUp(GetPopUpTemplateByDescription(description));
}

Window GuiController::CreateWindow(const Template& window, SceneObject& parent) {
    return window ? Enlist(window.Instantiate(parent)) : nullptr;
}

Window GuiController::CreateWindow(const Template& window, SceneObject& parent, Vec3 position) {
    if (!window) {
        return {};
    }
    SceneObject& made = window.Instantiate(parent);
    // Has to be set before Enlist, which places the panel at once. The copy needs a GuiFader_v2.
    made.Get<GuiFader_v2>()->winOptions.position = position;
    return Enlist(made);
}

MessageWindow GuiController::CreateMessage(const Template& window, std::string caption, std::string message,
                                           Callback<> yes, Callback<> cancel, Callback<> no) {
    if (!window) {
        return {};
    }
    // The template must carry a WarningMessController, as made is used below without a check.
    const MessageWindow made = CreateWindow(window, Object()).As<WarningMessController>();
    // Tells the message which answers have a callback. This must come before the callbacks are
    // moved into the array, while they can still be tested.
    made->SetMessage(std::move(caption), std::move(message), static_cast<bool>(yes), static_cast<bool>(cancel),
                     static_cast<bool>(no));
    // In the order of MessageAnswer.
    const std::array answers{Callback<>(), std::move(yes), std::move(cancel), std::move(no)};
    // The answer is read when the close callback runs, not now, and serves as the index: 1 calls
    // yes, 2 cancel and 3 no, while 0 meets the empty callback. The lambda holds its own copies,
    // as the parameters may be gone by then.
    Show(made, {}, {made, [made, answers] { answers.at(ToInt(made->Answer()))(); }});
    return made;
}

MessageWindow GuiController::ShowMessageWithCloseButton(std::string caption, std::string message, Callback<> cancel) {
    // An empty callback stands for an answer that is not offered: SetMessage gets false for yes
    // and no here.
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), {}, std::move(cancel), {});
}

MessageWindow GuiController::ShowMessageWithYesCloseButton(std::string caption, std::string message, Callback<> yes,
                                                           Callback<> cancel) {
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), std::move(yes), std::move(cancel),
                                           {});
}

MessageWindow GuiController::ShowMessageWithYesNoButton(std::string caption, std::string message, Callback<> yes,
                                                        Callback<> no) {
    return ShowMessageWithYesNoCloseButton(std::move(caption), std::move(message), std::move(yes), {}, std::move(no));
}

MessageWindow GuiController::ShowMessageWithYesNoCloseButton(std::string caption, std::string message, Callback<> yes,
                                                             Callback<> cancel, Callback<> no) {
    return CreateMessage(MessageWindowTemplate, std::move(caption), std::move(message), std::move(yes),
                         std::move(cancel), std::move(no));
}

MessageWindow GuiController::ShowMessageWithYesNoCloseButton(const Template& window, std::string caption,
                                                             std::string message, Callback<> yes, Callback<> cancel,
                                                             Callback<> no) {
    return CreateMessage(window, std::move(caption), std::move(message), std::move(yes), std::move(cancel),
                         std::move(no));
}

MessageWindow GuiController::ShowMessage(std::string caption, std::string message, float showTime,
                                         Callback<> completeCallBack) {
    return ShowMessage(MessageWindowTemplate, std::move(caption), std::move(message), showTime,
                       std::move(completeCallBack));
}

MessageWindow GuiController::ShowMessage(const Template& window, std::string caption, std::string message,
                                         float showTime, Callback<> completeCallBack) {
    // None of the three answers has a callback here; the caller hears of the end through
    // completeCallBack instead.
    const MessageWindow made = CreateMessage(window, std::move(caption), std::move(message), {}, {}, {});
    // When no message was made, completeCallBack is not called.
    if (made) {
        made->CloseWindow(showTime, std::move(completeCallBack));
    }
    return made;
}

void GuiController::PopUpCloseEventHandler(PopUpsController& window) {
    // The erase also decides about the destroying: a window that is not listed, or that reports
    // its closing a second time, is left alone.
    if (std::erase(PopupsList, Window(window)) > 0) {
        window.Object().Destroy();
    }
}

void GuiController::OnCreate() {
    ClaimInstance(*this);
}

Window GuiController::Enlist(SceneObject& made) {
    made.Get<GuiFader_v2>()->PlacePanel();
    const Window window = made.Get<PopUpsController>();
    // Without a PopUpsController nothing is listed, and the caller gets null.
    if (window) {
        // The controls are switched off here, before Show comes to open the window.
        window->SetControlActivity(false);
        PopupsList.push_back(window);
    }
    return window;
}

Window GuiController::Show(Window window, WindowCallback openCallBack, WindowCallback closeCallBack) {
    if (window) {
        // Added before ShowWindow, so that a window that closes while it is being opened is still
        // taken off the list.
        window->CloseEvent.Add({this, &GuiController::PopUpCloseEventHandler});
        window->PopUpInit(std::move(openCallBack), std::move(closeCallBack));
        window->ShowWindow();
    }
    return window;
}

} // namespace palq::toolkit
