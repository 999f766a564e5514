#pragma once

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace palq::toolkit {

class PopUpsController;
using WindowCallback = Callback<PopUpsController&>;

/// The base of every window. It opens once and closes once, through the GuiFader_v2 on its object, and its controls
/// are off meanwhile.
class PopUpsController : public Component {
public:
    /// The name by which the GuiController finds it.
    std::string description;
    /// In place of the SoundMaster's own.
    AudioClip openClip;
    AudioClip closeClip;
    bool playOpen = true;
    bool playClose = true;
    /// At the end of each animation.
    CallbackList<PopUpsController&> OpenEvent;
    CallbackList<PopUpsController&> CloseEvent;

    /// Opens a window through the GuiController; empty when there is none.
    static Ref<PopUpsController> CreateWindow(const Template& window);
    /// It stays open unless the time is above 0.
    static void CreateWindowAndClose(const Template& window, float closeTime);

    /// From the end of its opening to the end of its closing.
    bool IsVisible() const { return visible; }
    static bool IsSceneObject() { return false; }

    void PopUpInit(WindowCallback openCallBack, WindowCallback closeCallBack);
    void ShowWindow() { ShowWindow(playOpen); }
    void ShowWindow(bool playSound);
    void CloseWindow() { CloseWindow(playClose); }
    void CloseWindow(bool playSound);
    /// The callback comes when the delay is over, ahead of the closing, and even if the window has gone by then.
    void CloseWindow(float delay, Callback<> completeCallBack = {});
    void SetControlActivity(bool activity) const;

    /// Fills in its contents. It is called when the window is shown, which is before its OnStart.
    virtual void RefreshWindow() {}

protected:
    static void SetTextString(const Ref<ui::Label>& label, std::string text);
    static void SetImageSprite(const Ref<ui::Image>& image, Sprite sprite);

private:
    void EndOpening();
    void EndClosing();

    bool visible = false;
    bool open = false;
    bool close = false;
};

} // namespace palq::toolkit
