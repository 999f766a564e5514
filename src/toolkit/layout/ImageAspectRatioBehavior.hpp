#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace palq::toolkit {

/// How an image is to look on a screen of one shape.
struct RatioToImage {
    /// The screen's width over its height.
    float ratio = 0;
    float lScale = 1;
    Vec3 lPosition{1, 1, 1};
    Sprite sprite;

    bool IsEqual(const RatioToImage& other) const;
    std::string ToString() const;
};

/// Fits its object to the screen's shape, by going between and beyond its keys.
class ImageAspectRatioBehavior : public Component {
public:
    std::vector<RatioToImage> ratios;
    bool updateSprites = false;

    /// Notes whether the keys or the screen have changed.
    void CheckRatio();
    void SetByRatio();
    void SetSprite(Sprite sprite);
    static RatioToImage RLerp(float ratio, const RatioToImage& a, const RatioToImage& b);

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    float currRatio = 0;
    Vec2 screenSize{};
    std::vector<RatioToImage> ratiosOld;
    bool updateSpritesOld = false;
    bool dirty = false;
};

} // namespace palq::toolkit
