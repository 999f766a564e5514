#include "toolkit/layout/ScreenFitters.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"

namespace palq::toolkit {
namespace {

void KeepInRange(float& ratio) {
    ratio = std::clamp(ratio, 0.3f, 2.5f);
}

} // namespace

void SceneScaler::SetScale() {
    KeepInRange(baseRatio);
    KeepInRange(lerpRatio);
    KeepInRange(lerpScale);
    Height_Width = Clamp01(Height_Width);
    additionalScale = Clamp01(additionalScale);

    const Vec2 screen = Screen::Size();
    const std::array inputs{screen.x,
                            screen.y,
                            baseRatio,
                            Height_Width,
                            additionalScale,
                            useLerpScale ? lerpRatio : 0,
                            useLerpScale ? lerpScale : 0};
    if (std::exchange(applied, inputs) != inputs) {
        currRatio = screen.x / screen.y;
        sc = useLerpScale ? LerpScale() : BaseScale();
        Object().SetLocalScale(sc);
    }
    if (debug) {
        Log::Debug("width: {} ; height: {} ;baseW/baseH: {}currW/currH: {} ;scale: {}", screen.x, screen.y, baseRatio,
                   currRatio, sc);
    }
}

float SceneScaler::BaseScale() const {
    const float wider = currRatio / baseRatio;
    return (wider >= 1 ? Lerp(1.0f, wider, Height_Width) : Lerp(wider, 1.0f, Height_Width)) * additionalScale;
}

float SceneScaler::LerpScale() const {
    const float divisor = (lerpRatio - baseRatio) * (lerpScale - 1);
    return divisor == 0 ? sc : (currRatio - baseRatio) / divisor + 1;
}

void AutoOffset::SetOffset() {
    KeepInRange(baseRatio);
    KeepInRange(lerpRatio);
    const Vec2 screen = Screen::Size();
    const std::array inputs{screen.x, screen.y, baseRatio, lerpRatio, lerpOffset.x, lerpOffset.y};
    if (std::exchange(applied, inputs) != inputs) {
        const float t = lerpRatio == baseRatio ? 0 : (screen.x / screen.y - baseRatio) / (lerpRatio - baseRatio);
        Object().SetLocalPosition({t * lerpOffset, 0});
    }
}

} // namespace palq::toolkit
