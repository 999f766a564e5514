#pragma once

#include <array>

#include "engine/scene/Component.hpp"

/// Components that fit their object to the screen's ratio of width to height, whenever that or their settings change.
/// Ratios and `lerpScale` are kept from 0.3 to 2.5.
namespace palq::toolkit {

class SceneScaler : public Component {
public:
    /// The ratio at which the scale is 1.
    float baseRatio = 0.75f;
    /// At 1 it grows with a wider screen and never shrinks; at 0 it shrinks with a narrower one and never grows.
    float Height_Width = 1;
    float additionalScale = 1;
    /// Chooses the second rule, and these are its numbers.
    bool useLerpScale = false;
    float lerpRatio = 1;
    float lerpScale = 1;
    bool debug = false;

    void SetScale();

private:
    void OnStart() override { SetScale(); }
    void OnFrame() override { SetScale(); }
    float BaseScale() const;
    float LerpScale() const;

    float currRatio = 0;
    float sc = 1;
    std::array<float, 7> applied{};
};

class AutoOffset : public Component {
public:
    /// The ratio at which there is no offset.
    float baseRatio = 0.75f;
    /// The ratio at which the offset is `lerpOffset`.
    float lerpRatio = 1;
    Vec2 lerpOffset{};

    void SetOffset();

private:
    void OnStart() override { SetOffset(); }
    void OnFrame() override { SetOffset(); }

    std::array<float, 6> applied{};
};

} // namespace palq::toolkit
