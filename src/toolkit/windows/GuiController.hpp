#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/windows/WarningMessController.hpp"

namespace palq::toolkit {

/// Makes a scene's windows of templates, under its own object, and destroys them when they have closed. An empty
/// template gives no window.
class GuiController : public Component {
public:
    using Window = Ref<PopUpsController>;
    using MessageWindow = Ref<WarningMessController>;

    static inline Ref<GuiController> Instance;

    /// Those that can be shown by their description.
    std::vector<Template> popUpTemplates;
    /// Its root holds a WarningMessController.
    Template MessageWindowTemplate;

    bool HasNoPopUp() const { return GetAllPopUps().empty(); }
    /// In the order in which they were made.
    std::vector<Window> GetAllPopUps() const;
    Template GetPopUpTemplateByDescription(std::string_view description) const;
    Window GetPopUpWindowByDescription(std::string_view description) const;

    bool IsActive() const { return active; }
    void SetControlActivity(bool activity);

    Window ShowPopUp(const Template& window, WindowCallback closeCallBack = {});
    Window ShowPopUp(const Template& window, WindowCallback openCallBack, WindowCallback closeCallBack);
    Window ShowPopUp(const Template& window, SceneObject& parent, WindowCallback openCallBack,
                     WindowCallback closeCallBack);
    Window ShowPopUp(const Template& window, SceneObject& parent, Vec3 position, WindowCallback openCallBack,
                     WindowCallback closeCallBack);
    Window ShowPopUpByDescription(std::string_view description);

    /// Makes and lists a window without showing it. The position counts for one that starts at a custom position.
    Window CreateWindow(const Template& window, SceneObject& parent);
    Window CreateWindow(const Template& window, SceneObject& parent, Vec3 position);

    /// A message shows the button of each answer that is given a callback, and calls that once it has closed.
    MessageWindow CreateMessage(const Template& window, std::string caption, std::string message, Callback<> yes,
                                Callback<> cancel, Callback<> no);
    MessageWindow ShowMessageWithCloseButton(std::string caption, std::string message, Callback<> cancel);
    MessageWindow ShowMessageWithYesCloseButton(std::string caption, std::string message, Callback<> yes,
                                                Callback<> cancel);
    MessageWindow ShowMessageWithYesNoButton(std::string caption, std::string message, Callback<> yes, Callback<> no);
    MessageWindow ShowMessageWithYesNoCloseButton(std::string caption, std::string message, Callback<> yes,
                                                  Callback<> cancel, Callback<> no);
    MessageWindow ShowMessageWithYesNoCloseButton(const Template& window, std::string caption, std::string message,
                                                  Callback<> yes, Callback<> cancel, Callback<> no);
    /// Without buttons. When the time is up it calls back, and then closes.
    MessageWindow ShowMessage(std::string caption, std::string message, float showTime, Callback<> completeCallBack);
    MessageWindow ShowMessage(const Template& window, std::string caption, std::string message, float showTime,
                              Callback<> completeCallBack);

    void PopUpCloseEventHandler(PopUpsController& window);

private:
    void OnCreate() override;

    Window Enlist(SceneObject& made);
    Window Show(Window window, WindowCallback openCallBack, WindowCallback closeCallBack);

    std::vector<Window> PopupsList;
    bool active = false;
};

} // namespace palq::toolkit
