#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

/// The title screen, with its bar that fills while the game's data load.
namespace palq {

class BoolVariable;
class FloatVariable;
class GameEvent;

/// The progress bar and its percentage, which both halves of the title screen draw on.
class TitleProgress : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<ui::Image> Progress_bar;
    Ref<SceneObject> Progress_barbg;
    Ref<ui::Label> Porcess_txt;

    void ProgressStateRatio(float ratio);
};

class TitleFrameViewModel : public TitleProgress {
public:
    static inline Ref<TitleFrameViewModel> Instance;

    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    float ProgressBarMaxWidth = 0;

    /// Moves the bar on by one of `maxProcess` equal steps.
    void ProgressState(int maxProcess);
    /// Takes effect at the end of the frame.
    Routine SetVisible(bool visible);
    static void Reset();

    // The title asks nothing of the player.
    void Enter() {}
    void Exit() {}
    void PlayClick() {}

private:
    void OnCreate() override;
    void OnStartCommand();
    void OnEnd();
    void ShowBar(bool shown);

    int m_Process = 0;
};

class TitleFrameView : public TitleProgress {
public:
    Ref<FloatVariable> LoadingRatio;

private:
    void OnCreate() override;
    void FollowVisibility();
};

} // namespace palq
