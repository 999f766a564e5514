#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.hpp"

namespace palq::toolkit {

/// Makes sprites, images and texts pulse, and gives them back the colours that they had when it was made.
class ColorFlasher {
public:
    /// Makes a colour of the remembered one and a factor that swings from 1 to 0 and back.
    using ColorFunction = std::function<Color(Color, float)>;

    /// `owner` is the target of the pulse's tween.
    ColorFlasher(Ref<SceneObject> owner, const std::vector<Ref<Renderer>>& renderers, float periodSeconds);

    void FlashingAlpha();
    void Flashing(ColorFunction getColor);
    /// Also cancels whatever other tweens the owner has.
    void Cancel();
    void UpdateColor(float multiplier, const ColorFunction& getColor) const;

private:
    struct Remembered {
        Ref<Renderer> renderer;
        Color color;
    };

    Ref<SceneObject> gameObject;
    std::vector<Remembered> colors;
    float period;
};

} // namespace palq::toolkit
