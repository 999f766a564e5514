#include "toolkit/loading/SceneLoader.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/SingleInstance.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::toolkit {
namespace {

constexpr float kSteps = 25;
/// The real work counts up to here; the rest is the change of scene itself.
constexpr float kLoaded = 0.9f;

/// The time that the whole bar should take. Once half of it is spent, it grows while the work is behind, and shrinks
/// while that is ahead.
float Reestimate(float apprLoadTime, float loadTime, float work) {
    constexpr float kShortest = 0.2f;
    constexpr float kLongest = 3;
    constexpr float kChange = 1.1f;
    constexpr float kHalf = 0.5f;
    if (loadTime < apprLoadTime * kHalf || work == kHalf) {
        return apprLoadTime;
    }
    return std::clamp(work < kHalf ? apprLoadTime * kChange : apprLoadTime / kChange, kShortest, kLongest);
}

} // namespace

void SceneLoader::LoadScene(int index, Callback<float> progressCallBack, Callback<> completeCallBack) {
    if (index < 0 || index >= Scenes::Count()) {
        Log::Error("{} was asked for a scene that is not known", Describe());
        return;
    }
    StartRoutine(AsyncLoadBeaty(index, std::move(progressCallBack), std::move(completeCallBack)));
}

void SceneLoader::OnCreate() {
    ClaimInstance(*this);
}

Routine SceneLoader::AsyncLoadBeaty(int index, Callback<float> progressCallBack, Callback<> completeCallBack) {
    constexpr float kFirstEstimateSeconds = 0.25f;
    constexpr float kFull = 0.99f;
    constexpr float kHoldSeconds = 1;

    const Ref<SceneObject> signOfOldScene = SceneObject::Create("LoadController");
    loadProgress = 0;
    if (LoadGroupTemplate) {
        co_await OpenLoadGroup();
    }

    const Moment begun;
    float apprLoadTime = kFirstEstimateSeconds;
    float loadTime = 0;
    while (loadProgress < kFull || WorkDone() < 1) {
        loadTime = static_cast<float>(begun.Elapsed());
        ShowProgress(std::min(1.0f, loadProgress + 1 / kSteps));
        apprLoadTime = Reestimate(apprLoadTime, loadTime, WorkDone() * kLoaded);
        progressCallBack(loadProgress);
        co_await Seconds(apprLoadTime / kSteps);
    }
    co_await Seconds(kHoldSeconds);

    Log::Info("------------->SceneActivation -  Load time: {}", loadTime);
    Scenes::Load(index);
    while (signOfOldScene) {
        co_await NextFrame();
    }
    if (LoadGroup) {
        LoadGroup->CloseWindow();
    }
    completeCallBack();
}

Routine SceneLoader::OpenLoadGroup() {
    LoadGroup = PopUpsController::CreateWindow(LoadGroupTemplate);
    if (!LoadGroup) {
        co_return;
    }
    simpleSlider = LoadGroup->Object().Get<PSlider>();
    ShowProgress(0);

    const Ref<GuiFader_v2> fader = LoadGroup->Object().Get<GuiFader_v2>();
    const auto shown = std::make_shared<bool>(false);
    fader->FadeIn(0, Unowned{[shown] { *shown = true; }});
    while (fader && !*shown) {
        co_await NextFrame();
    }
}

void SceneLoader::ShowProgress(float progress) {
    loadProgress = progress;
    if (simpleSlider) {
        simpleSlider->SetFillAmount(progress);
    }
}

void SceneLoadHelper::LoadSceneByIndex(int index) const {
    if (SceneLoader::Instance) {
        SceneLoader::Instance->LoadScene(index);
    }
}

void SceneLoadHelper::OnStart() {
    if (autoLoad) {
        CallAfter(autoLoadDelay, {this, [this] { LoadSceneByIndex(autoLoadSceneIndex); }});
    }
}

} // namespace palq::toolkit
