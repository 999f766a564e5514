/*
 * Runs the title screen's progress bar from two sides. The view model moves it by commands and
 * counted steps, the view by the loading ratio, and both draw through ProgressStateRatio. The view
 * model also sets its visibility variable, while the view switches its child objects to match its
 * own.
 */
#include "game/screens/shell/TitleFrame.hpp"

#include "game/core/util/LoadingUtility.hpp"
#include "messaging/Events.hpp"

namespace palq {

void TitleProgress::ProgressStateRatio(float ratio) {
    Progress_bar->FillAmount = ratio;
    // The cast cuts off the fraction, so 0.999 still reads 99%.
    Porcess_txt->Text = fmt::format("{0}%", static_cast<int>(ratio * 100));
    if (ratio >= 1) {
        Porcess_txt->Object().SetActive(true);
    }
}

void TitleFrameViewModel::ProgressState(int maxProcess) {
    ++m_Process;
    // The third call with a maxProcess of 4 gives 0.75. A maximum of zero or less counts as
    // finished, which also avoids dividing by zero.
    ProgressStateRatio(maxProcess > 0 ? static_cast<float>(m_Process) / static_cast<float>(maxProcess) : 1);
}

Routine TitleFrameViewModel::SetVisible(bool visible) {
    co_await EndOfFrame();
    Visibility->SetValue(visible);
}

void TitleFrameViewModel::Reset() {
    Log::Debug("UI_Main reset");
    if (Instance) {
        Instance->Remove();
    }
}

void TitleFrameViewModel::OnCreate() {
    Instance = this;
    ProgressBarMaxWidth = Progress_bar->Size.x;
    Porcess_txt->Text = "0%";
    StartCommand->RegisterListener({this, &TitleFrameViewModel::OnStartCommand});
    EndCommand->RegisterListener({this, &TitleFrameViewModel::OnEnd});
}

void TitleFrameViewModel::OnStartCommand() {
    Visibility->SetValue(true);
    Log::Info("ProgressLoading");
    ShowBar(true);
    ProgressStateRatio(0);
}

void TitleFrameViewModel::OnEnd() {
    Visibility->SetValue(false);
    ProgressStateRatio(1);
    // The end time has to be stored before the loading time is read for the log.
    LoadingUtility::Instance().SetEndLoadingTime(Time::Now());
    Log::Info("TitleFrameViewModel::ProgressLoadingEnd: time: {}", LoadingUtility::Instance().GetLoadingTime());
    ShowBar(false);
    // Must follow ProgressStateRatio(1), which switches this text on at a full ratio.
    Porcess_txt->Object().SetActive(false);
}

void TitleFrameViewModel::ShowBar(bool shown) {
    Progress_bar->Object().SetActive(shown);
    Progress_barbg->SetActive(shown);
}

void TitleFrameView::OnCreate() {
    Visibility->PropertyChanged.Add({this, &TitleFrameView::FollowVisibility});
    FollowVisibility();
    LoadingRatio->PropertyChanged.Add({this, [this] { ProgressStateRatio(LoadingRatio->Value()); }});
}

void TitleFrameView::FollowVisibility() {
    // Only the children are switched, so the object that carries this component is left as it is.
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetActive(Visibility->Value());
    }
}

} // namespace palq
