#include "toolkit/layout/ImageAspectRatioBehavior.hpp"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::toolkit {

bool RatioToImage::IsEqual(const RatioToImage& other) const {
    constexpr float kSamePlace = 1e-5f;
    return sprite == other.sprite && ratio == other.ratio && lScale == other.lScale &&
           glm::distance(lPosition, other.lPosition) < kSamePlace;
}

std::string RatioToImage::ToString() const {
    if (sprite) {
        return fmt::format("ratio: {} ;sprite: {}", ratio, sprite.Name());
    }
    return fmt::format("ratio: {} ;sprite: none sprite ;scale: {} ;position({:.2f}, {:.2f}, {:.2f})", ratio, lScale,
                       lPosition.x, lPosition.y, lPosition.z);
}

// The screen is measured together with the rest, so that the first frame is not laid out for a ratio of zero.
void ImageAspectRatioBehavior::CheckRatio() {
    dirty = updateSprites != updateSpritesOld || screenSize != Screen::Size() ||
            !std::ranges::equal(ratios, ratiosOld, &RatioToImage::IsEqual);
    if (dirty) {
        updateSpritesOld = updateSprites;
        ratiosOld = ratios;
        screenSize = Screen::Size();
        currRatio = screenSize.x / screenSize.y;
    }
}

void ImageAspectRatioBehavior::SetByRatio() {
    if (ratios.empty()) {
        return;
    }
    std::multimap<float, RatioToImage> sorted;
    for (const RatioToImage& key : ratios) {
        sorted.emplace(key.ratio, key);
    }
    auto lower = sorted.begin();
    while (std::distance(lower, sorted.end()) > 2 && std::next(lower)->first <= currRatio) {
        ++lower;
    }
    const RatioToImage chosen =
        sorted.size() == 1 ? lower->second : RLerp(currRatio, lower->second, std::next(lower)->second);

    if (updateSprites) {
        SetSprite(chosen.sprite);
    }
    Object().SetLocalPosition(chosen.lPosition);
    Object().SetLocalScale(chosen.lScale);
    dirty = false;
}

void ImageAspectRatioBehavior::SetSprite(Sprite sprite) {
    if (const Ref<ui::Image> image = Object().Get<ui::Image>()) {
        ImageExtension::SetImageSprite(image, sprite, true);
    } else if (const Ref<SpriteRenderer> spriteRenderer = Object().Get<SpriteRenderer>()) {
        spriteRenderer->Sprite = sprite;
    }
}

RatioToImage ImageAspectRatioBehavior::RLerp(float ratio, const RatioToImage& a, const RatioToImage& b) {
    if (a.ratio == b.ratio) {
        return a;
    }
    const auto& [low, high] = std::ranges::minmax(a, b, {}, &RatioToImage::ratio);
    const float t = (ratio - low.ratio) / (high.ratio - low.ratio);
    return {ratio, Lerp(low.lScale, high.lScale, t), Lerp(low.lPosition, high.lPosition, t),
            t < 0.5f ? low.sprite : high.sprite};
}

void ImageAspectRatioBehavior::OnFrame() {
    CheckRatio();
    if (dirty) {
        SetByRatio();
    }
}

} // namespace palq::toolkit
