#pragma once

#include <utility>
#include <vector>

#include "engine/core/Statics.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace palq::slot {

class LineBehavior;
class LineCreator;
class LinesController;
class RayCaster;

/// Draws a pay line, through its LineCreator's handles or else its ray casters, and flashes and "burns" it (shows it
/// for a moment when it is selected). It is the root of the lines controller's renderer template, which is laid under
/// each line; the variants below draw it.
class SlotLineRenderer : public Component {
public:
    static inline Static<int> AddSortingOrder{0};
    /// 1 to 10, and round again from 0.
    static int GetNextAddSortingOrder();

    virtual void Create(Ref<LinesController> lines, Ref<LineBehavior> line);
    virtual void LineFlashing(bool flashing);
    virtual void LineBurn(bool burn, float burnDelay, Callback<> completeCallBack);
    virtual void SetLineVisible(bool /*visible*/) {}

    bool IsVisible() const { return visible; }

protected:
    void OnDestroy() override;
    /// The points to draw through, in the world.
    std::vector<Vec3> LinePoints() const;
    virtual int ElementCount() const = 0;
    virtual void SetElementAlpha(int index, float multiplier) = 0;
    bool LineSelected() const;
    Routine SolidBurn(float burnDelay, Callback<> completeCallBack);

    Ref<LinesController> linesController;
    Ref<LineBehavior> lineBehavior;
    std::vector<Ref<RayCaster>> rayCasters;
    Ref<LineCreator> lineCreator;
    RoutineHandle burning;
    bool burnCancel = false;
    bool visible = false;
};

/// A solid band with an optional halo.
class SolidLineRenderer : public SlotLineRenderer {
public:
    float width = 0.15f;
    Blend material = Blend::Normal;
    /// Takes the line's info colour.
    bool useBehColor = true;
    int sortingOrder = 0;
    /// A wider, fainter band behind the line.
    Ref<LineRenderer> addLineRenderer;
    int sortingLayerID = 0;

    void Create(Ref<LinesController> lines, Ref<LineBehavior> line) override;
    void SetLineVisible(bool visible) override;
    void SetLineRenderOrder(int order);

private:
    int ElementCount() const override { return static_cast<int>(rend.size()); }
    void SetElementAlpha(int index, float multiplier) override;

    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<LineRenderer>> rend;
    /// The start and end colour of each band.
    std::vector<std::pair<Color, Color>> colors;
};

/// A line of dots, drawn dot by dot when it burns.
class DotLineRenderer : public SlotLineRenderer {
public:
    Sprite dotSprite;
    Blend material = Blend::Normal;
    int sortingOrder = 0;
    float dotDistance = 2;
    int sortingLayerID = 0;
    /// In units; zero shows each dot at its sprite's own size.
    Vec2 dotSize{};

    void Create(Ref<LinesController> lines, Ref<LineBehavior> line) override;
    void LineBurn(bool burn, float burnDelay, Callback<> completeCallBack) override;
    void SetLineVisible(bool visible) override;
    void SetLineRenderOrder(int order);
    /// Dots along the points, `distance` apart or a little less, with one at each point.
    std::vector<Ref<SpriteRenderer>> CreateDotLine(const std::vector<Vec3>& points, Sprite sprite, Blend blend,
                                                   int layer, int order, float distance, bool setActive);
    /// The dots of one segment; the end dot only when asked.
    void CreateDotLine(Vec3 start, Vec3 end, bool startDot, bool endDot, std::vector<Ref<SpriteRenderer>>& dots,
                       Sprite sprite, Blend blend, int layer, int order, float distance);

private:
    int ElementCount() const override { return static_cast<int>(rend.size()); }
    void SetElementAlpha(int index, float multiplier) override;
    Routine DotBurn(float burnDelay, Callback<> completeCallBack);

    std::vector<Ref<SpriteRenderer>> rend;
    std::vector<Color> colors;
};

/// A colour step of a gradient, at a place from 0 to 1.
struct GradientKey {
    float place = 0;
    Color color;
};

/// Segments of a gradient-coloured texture with a round dot at each point.
class GradientLineRenderer : public SlotLineRenderer {
public:
    std::vector<GradientKey> gradient;
    Blend material = Blend::Normal;
    Sprite lineTexture;
    Sprite dotTexture;
    bool useBehColor = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;

    /// Made of the first renderer's gradient, and shared by every renderer that has no texture of its own.
    static inline Static<Sprite> procLineTexture;

    static Color Evaluate(const std::vector<GradientKey>& gradient, float place);
    /// Rows across the line, from one edge to the other.
    static Sprite CreateLinearGradientTexture(const std::vector<GradientKey>& gradient);
    static Sprite CreateRadialGradientTexture(const std::vector<GradientKey>& gradient);

    void Create(Ref<LinesController> lines, Ref<LineBehavior> line) override;
    void SetLineVisible(bool visible) override;
    void SetLineRenderOrder(int order);

private:
    int ElementCount() const override { return static_cast<int>(rend.size()); }
    void SetElementAlpha(int index, float multiplier) override;

    std::vector<Ref<SpriteRenderer>> lSRs;
    std::vector<Ref<SpriteRenderer>> dSRs;
    std::vector<Ref<SpriteRenderer>> rend;
    std::vector<Color> colors;
};

} // namespace palq::slot
