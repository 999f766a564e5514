#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "toolkit/tween/EaseAnim.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::wheel {

/// Blinks the sprite on its object, as a hint that the wheel can be spun.
class ArrowBeviour : public Component {
public:
    bool showArrow = true;
    toolkit::EaseAnim ease = toolkit::EaseAnim::EaseInElastic;
    float fadeTime = 0.25f;
    float stayTime = 0.8f;

    /// Each blink waits for the delay first. Ignored while it is blinking.
    void Show(int count, float delay);
    void ArrowTween(int count, float delay, Callback<> completeCallBack);
    void CancelTween();

private:
    void OnDestroy() override { CancelTween(); }
    toolkit::TweenStep Fade(float from, float to, float delay);
    void SetAlpha(float alpha) const;

    std::optional<toolkit::TweenSeq> tS;
};

} // namespace palq::wheel
