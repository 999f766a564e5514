/*
 * Builds the sprites of two kinds of pay line, a row of dots and a chain of gradient-coloured
 * segments with a dot at each point, and shows, reorders and fades them. Create must run first: it
 * lets the base class gather the line's points, makes the sprites, records their colours and
 * leaves them hidden. The lists rend and colors run in step, and the base class flashes a line by
 * index through SetElementAlpha. The dotted line replaces the base burn with a routine of its own,
 * while the gradient line keeps the base one, which reaches it through SetLineVisible.
 */
#include <cmath>

#include "engine/core/Log.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/show/SlotLineRenderer.hpp"
#include "toolkit/util/Creator.hpp"

namespace palq::slot {
namespace {

constexpr float kDotPauseSeconds = 1.5f;
// Dots switched in one frame of a burn: a line of 7 dots takes three frames, with 3, 3 and 1.
constexpr int kDotGroup = 3;
constexpr int kLineTextureWidth = 4096;
constexpr int kLineTextureHeight = 16;
constexpr int kDotTextureSize = 32;
constexpr float kPixelsPerUnit = 100;

} // namespace

using toolkit::Creator;

// Gives each segment its start dot and only the last one its end dot, so a joint that two segments
// share gets one dot, not two. Fewer than two points give an empty list.
std::vector<Ref<SpriteRenderer>> DotLineRenderer::CreateDotLine(const std::vector<Vec3>& points, Sprite sprite,
                                                                Blend blend, int layer, int order, float distance,
                                                                bool setActive) {
    std::vector<Ref<SpriteRenderer>> dots;
    if (points.size() < 2) {
        return dots;
    }
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const bool last = index + 2 == points.size();
        CreateDotLine(points[index], points[index + 1], true, last, dots, sprite, blend, layer, order, distance);
    }
    for (const Ref<SpriteRenderer>& dot : dots) {
        dot->Object().SetActive(setActive);
    }
    return dots;
}

// Appends to dots and keeps what is there, so that one list gathers all segments in order from the
// line's start; DotBurn draws in that order.
void DotLineRenderer::CreateDotLine(Vec3 start, Vec3 end, bool startDot, bool endDot,
                                    std::vector<Ref<SpriteRenderer>>& dots, Sprite sprite, Blend blend, int layer,
                                    int order, float distance) {
    const auto dotAt = [&](Vec3 place) {
        SpriteRenderer& dot = Creator::CreateSprite(Object(), sprite, blend, place, layer, order);
        dot.Size = dotSize;
        dots.emplace_back(dot);
    };
    const float d = glm::distance(start, end);
    if (startDot) {
        dotAt(start);
    }
    // With both ends in one place the start dot stands for both, even when an end dot was asked
    // for.
    if (d == 0) {
        return;
    }
    // m is the number of gaps, rounded to a whole one. With a distance of 2, a length of 5.2 gives
    // n = 3.6, so m = 3 and gaps of 1.73; a length of 4.4 gives n = 3.2, so m = 2 and gaps of 2.2.
    // A segment no longer than the distance has m = 1 and no dots between its ends.
    const float n = d > distance ? d / distance + 1 : 2;
    const int m = RoundToInt(n) - 1;
    for (int k = 1; k < m; ++k) {
        dotAt(start + (end - start) * (static_cast<float>(k) / static_cast<float>(m)));
    }
    if (endDot) {
        dotAt(end);
    }
}

void DotLineRenderer::Create(Ref<LinesController> lines, Ref<LineBehavior> line) {
    SlotLineRenderer::Create(std::move(lines), std::move(line));
    rend = CreateDotLine(LinePoints(), dotSprite, material, sortingLayerID, sortingOrder, dotDistance, false);
    colors.clear();
    for (const Ref<SpriteRenderer>& dot : rend) {
        colors.push_back(dot->Color);
    }
    SetLineVisible(false);
}

void DotLineRenderer::SetLineVisible(bool shown) {
    visible = shown;
    for (const Ref<SpriteRenderer>& dot : rend) {
        dot->Object().SetActive(shown);
    }
}

void DotLineRenderer::SetLineRenderOrder(int order) {
    for (const Ref<SpriteRenderer>& dot : rend) {
        dot->SortingOrder = order;
    }
}

// Scales the recorded alpha and not the current one, so repeated calls do not add up: 0.5 twice
// still gives half, and 1 brings the first colour back.
void DotLineRenderer::SetElementAlpha(int index, float multiplier) {
    Color color = colors.at(index);
    color.a *= multiplier;
    rend.at(index)->Color = color;
}

// Stops a running burn and hides the dots before a new one begins, because DotBurn flips each
// dot's state and so counts on finding them all hidden. With burn false the callback is not called
// here.
void DotLineRenderer::LineBurn(bool burn, float burnDelay, Callback<> completeCallBack) {
    burnCancel = !burn;
    burning.Stop();
    SetLineVisible(false);
    if (burn) {
        burning = StartRoutine(DotBurn(burnDelay, std::move(completeCallBack)));
    }
}

Routine DotLineRenderer::DotBurn(float burnDelay, Callback<> completeCallBack) {
    co_await Seconds(burnDelay);
    // The callback is called even when there is nothing to draw, so a caller that waits for it can
    // go on.
    if (!LineSelected() || rend.empty()) {
        completeCallBack();
        co_return;
    }
    // The first pass draws the line dot by dot, the second takes it away again.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t index = 0; index < rend.size() && !burnCancel && LineSelected(); index += kDotGroup) {
            for (std::size_t dot = index; dot < std::min(rend.size(), index + kDotGroup); ++dot) {
                SceneObject& object = rend[dot]->Object();
                // One flip serves both passes: it turns hidden dots on in the first and shown dots
                // off in the second.
                object.SetActive(!object.IsActive());
            }
            co_await EndOfFrame();
        }
        co_await Seconds(kDotPauseSeconds);
    }
    completeCallBack();
}

// Expects the keys in ascending order of place. A place before the first key or after the last
// takes that key's colour, and an empty gradient gives a default Color.
Color GradientLineRenderer::Evaluate(const std::vector<GradientKey>& gradient, float place) {
    if (gradient.empty()) {
        return {};
    }
    if (place <= gradient.front().place) {
        return gradient.front().color;
    }
    for (std::size_t index = 1; index < gradient.size(); ++index) {
        const GradientKey& before = gradient[index - 1];
        const GradientKey& after = gradient[index];
        // The first key at or beyond the place closes the span. With keys at 0, 0.5 and 1, a place
        // of 0.75 falls between the last two, and (0.75 - 0.5) / 0.5 mixes them half and half.
        if (place <= after.place) {
            const float span = after.place - before.place;
            return Lerp(before.color, after.color, span > 0 ? (place - before.place) / span : 1);
        }
    }
    return gradient.back().color;
}

Sprite GradientLineRenderer::CreateLinearGradientTexture(const std::vector<GradientKey>& gradient) {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(kLineTextureWidth) * kLineTextureHeight);
    for (int y = 0; y < kLineTextureHeight; ++y) {
        // Dividing by 15 and not 16 lets the last row reach place 1: row 0 is at 0, row 5 at a
        // third, row 15 at 1. A row has one colour throughout, so stretching the sprite along a
        // segment does not change its look.
        const Color row = Evaluate(gradient, static_cast<float>(y) / (kLineTextureHeight - 1));
        pixels.insert(pixels.end(), kLineTextureWidth, row);
    }
    Log::Debug("Create procedural texture");
    const Sprite made = Sprite::FromPixels("SlotLineGradient", kLineTextureWidth, kLineTextureHeight, pixels);
    Log::Debug("line procedural texture created");
    return made;
}

Sprite GradientLineRenderer::CreateRadialGradientTexture(const std::vector<GradientKey>& gradient) {
    constexpr float kCentre = 16;
    constexpr float kReach = 15;
    std::vector<Color> pixels;
    for (int y = 0; y < kDotTextureSize; ++y) {
        for (int x = 0; x < kDotTextureSize; ++x) {
            // Pixel (16, 16) is the centre, at place 0, and (31, 16) lies 15 away, at place 1.
            // Pixels between 15 and 16 away get a place just above 1, which Evaluate holds at the
            // last colour; those farther out are transparent.
            const float r = glm::length(Vec2(static_cast<float>(x), static_cast<float>(y)) - Vec2(kCentre));
            pixels.push_back(r <= kCentre ? Evaluate(gradient, r / kReach) : Color{1, 1, 1, 0});
        }
    }
    // Each renderer may have a gradient of its own.
    static Static<int> made{0};
    made += 1;
    return Sprite::FromPixels(fmt::format("SlotLineDot{}", static_cast<int>(made)), kDotTextureSize, kDotTextureSize,
                              pixels);
}

void GradientLineRenderer::Create(Ref<LinesController> lines, Ref<LineBehavior> line) {
    SlotLineRenderer::Create(std::move(lines), std::move(line));
    if (!lineTexture && !*procLineTexture) {
        procLineTexture = CreateLinearGradientTexture(gradient);
    }
    const Sprite texture = lineTexture ? lineTexture : *procLineTexture;
    // Unlike the shared line texture, a missing dot texture is made afresh from this renderer's
    // own gradient.
    const Sprite dot = dotTexture ? dotTexture : CreateRadialGradientTexture(gradient);
    const std::vector<Vec3> points = LinePoints();
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec3 along = points[index + 1] - points[index];
        SpriteRenderer& segment =
            Creator::CreateSprite(Object(), texture, material, points[index], sortingLayerID, sortingOrder);
        // With its pivot in the middle of the left edge, the segment starts at its point and turns
        // about it. A step of (3, 3) gives a length of 4.24 and a turn of 45 degrees.
        segment.Pivot = {0, 0.5f};
        segment.Size = {glm::length(along), static_cast<float>(kLineTextureHeight) / kPixelsPerUnit};
        segment.Object().SetEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
        segment.Object().SetLocalScale({1, Object().WorldScale().y, 1});
        lSRs.push_back(segment);
    }
    for (const Vec3 point : points) {
        // One order above the segments, so that the dots cover the joints; SetLineRenderOrder
        // keeps this gap.
        SpriteRenderer& shown = Creator::CreateSprite(Object(), dot, material, point, sortingLayerID, sortingOrder + 1);
        shown.Object().SetLocalRotation(glm::identity<Quat>());
        dSRs.push_back(shown);
    }
    // Segments come first, then dots, and colors is filled in the same order, so one index means
    // the same element in both lists.
    rend = lSRs;
    rend.insert(rend.end(), dSRs.begin(), dSRs.end());
    for (const Ref<SpriteRenderer>& element : rend) {
        colors.push_back(element->Color);
    }
    SetLineVisible(false);
}

void GradientLineRenderer::SetLineVisible(bool shown) {
    visible = shown;
    for (const Ref<SpriteRenderer>& element : rend) {
        element->Object().SetActive(shown);
    }
}

void GradientLineRenderer::SetLineRenderOrder(int order) {
    for (const Ref<SpriteRenderer>& segment : lSRs) {
        segment->SortingOrder = order;
    }
    for (const Ref<SpriteRenderer>& dot : dSRs) {
        dot->SortingOrder = order + 1;
    }
}

void GradientLineRenderer::SetElementAlpha(int index, float multiplier) {
    Color color = colors.at(index);
    color.a *= multiplier;
    rend.at(index)->Color = color;
}

} // namespace palq::slot
