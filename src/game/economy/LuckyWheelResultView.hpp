#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// Shows what a spin of the lucky wheel has won, and offers to double it for an ad.
class LuckyWheelResultView : public Component {
public:
    Ref<StringVariable> SpinResultText;
    Ref<StringVariable> SpinResultImage;
    Ref<StringVariable> SpinResultCountText;
    Ref<BoolVariable> SpinResultAd;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> RewardAdCommand;
    /// Active while a result is shown.
    Ref<SceneObject> Root;
    Ref<ui::Label> Message;
    Ref<ui::Image> Picture;
    Ref<ui::Label> Count;
    Ref<SceneObject> DoubleButton;
    /// Each time that a result has been put up.
    CallbackList<> OnShown;

    void WatchAd();
    void Dismiss() const;

private:
    void OnStart() override;
    void Show() const;
    void Double() const;
};

} // namespace palq
