#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Art.hpp"
#include "engine/scene/Scenes.hpp"
#include "toolkit/sliders/PSlider.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::toolkit {

/// Changes the scene behind a loading window, whose bar fills in even steps at a pace that follows the real work. To
/// call back after the change it needs a persistent object of its own.
class SceneLoader : public Component {
public:
    static inline Ref<SceneLoader> Instance;

    /// A window with a PSlider on its root. It may be left empty.
    Template LoadGroupTemplate;
    /// How much of the real work is done, from 0 to 1: that of the art which has been asked for ahead.
    std::function<float()> WorkDone = &Art::Progress;

    /// These log an error for a scene that is not known.
    void LoadScene(int index, Callback<> completeCallBack = {}) { LoadScene(index, {}, std::move(completeCallBack)); }
    void LoadScene(int index, Callback<float> progressCallBack, Callback<> completeCallBack);
    void LoadScene(std::string_view sceneName) { LoadScene(Scenes::IndexOf(sceneName)); }
    void ReLoadCurrentScene() { LoadScene(GetCurrentSceneBuildIndex()); }

    static std::string GetCurrentSceneName() { return Scenes::ActiveName(); }
    static int GetCurrentSceneBuildIndex() { return Scenes::ActiveIndex(); }

private:
    void OnCreate() override;
    Routine AsyncLoadBeaty(int index, Callback<float> progressCallBack, Callback<> completeCallBack);
    Routine OpenLoadGroup();
    void ShowProgress(float progress);

    Ref<PopUpsController> LoadGroup;
    Ref<PSlider> simpleSlider;
    float loadProgress = 0;
};

/// Asks the SceneLoader, if there is one, for a scene: when it is told to, or by itself after a delay.
class SceneLoadHelper : public Component {
public:
    bool autoLoad = false;
    float autoLoadDelay = 0;
    int autoLoadSceneIndex = 0;

    void LoadSceneByIndex(int index) const;

private:
    void OnStart() override;
};

} // namespace palq::toolkit
