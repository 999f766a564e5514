#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Label.hpp"

/// Components that each do one small thing for a scene.
namespace palq::toolkit {

class DelayDestroy : public Component {
public:
    float time = 0;

private:
    void OnCreate() override { Object().Destroy(time); }
};

/// Keeps its object across scene loads.
class DontDestroyObj : public Component {
    void OnCreate() override;
};

class TemplateInstantiator : public Component {
public:
    palq::Template Template;

    /// As a child of its object.
    void InstantiateTemplate();
};

/// A button for an editing tool.
class Inspector_Button : public Component {
public:
    CallbackList<> clickFirstEvent;

    void FirstButton_Click() { clickFirstEvent(); }
};

/// Lets a clip's last event tell the code that the clip has ended.
class AnimCallBack : public Component {
public:
    void SetEndCallBack(Callback<> callback) { cBack = std::move(callback); }
    void EndCallBack() { cBack(); }

private:
    Callback<> cBack;
};

/// Keeps the place in the drawing order of the renderer on its object.
class SpriteText : public Component {
public:
    int SortingLayerID() const { return sortingLayerID; }
    void SetSortingLayerID(int layer);
    int SortingOrder() const { return sortingOrder; }
    /// Never below 0.
    void SetSortingOrder(int order);
    void RefreshSort();

private:
    void OnStart() override { RefreshSort(); }

    int sortingOrder = 0;
    int sortingLayerID = 0;
};

/// Quits on the back key too.
class ApplicationQuit : public Component {
public:
    static void Quit();

private:
    void OnFrame() override;
};

/// Has the back key lead to the first scene, and from there out of the application. A second one destroys its object.
class BackButton : public Component {
public:
    static inline Ref<BackButton> Instance;

    /// The key then leaves the application from any scene, as it does on a phone.
    bool defaultBehavior = false;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Shows the smoothed rate of the logic's frames.
class FPS : public Component {
public:
    Ref<ui::Label> fpsText;

    void SetFPS();

private:
    void OnFrame() override;

    float deltaTime = 0;
};

struct TouchManager {
    /// A computer with a window is never handheld.
    static constexpr bool IsMobileDevice() { return false; }
};

} // namespace palq::toolkit
