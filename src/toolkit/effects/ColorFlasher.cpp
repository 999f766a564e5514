#include "toolkit/effects/ColorFlasher.hpp"

#include <numbers>

#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

ColorFlasher::ColorFlasher(Ref<SceneObject> owner, const std::vector<Ref<Renderer>>& renderers, float periodSeconds)
    : gameObject(std::move(owner)), period(periodSeconds) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) {
            colors.push_back({renderer, renderer->Color});
        }
    }
}

void ColorFlasher::FlashingAlpha() {
    Flashing([](Color color, float factor) { return color.WithAlpha(color.a * factor); });
}

// The pulse holds a copy of the flasher, so it goes on when this one has gone.
void ColorFlasher::Flashing(ColorFunction getColor) {
    Cancel();
    const auto pulse = [flasher = *this, getColor](float angle) {
        flasher.UpdateColor((std::cos(angle) + 1) * 0.5f, getColor);
    };
    SimpleTween::Value(gameObject, 0, 2 * std::numbers::pi_v<float>, period).SetOnUpdate(Unowned{pulse}).SetCycled();
}

void ColorFlasher::Cancel() {
    SimpleTween::ForceCancel(gameObject);
    UpdateColor(1, [](Color color, float) { return color; });
}

void ColorFlasher::UpdateColor(float multiplier, const ColorFunction& getColor) const {
    for (const auto& [renderer, color] : colors) {
        if (renderer && getColor) {
            renderer->Color = getColor(color, multiplier);
        }
    }
}

} // namespace palq::toolkit
