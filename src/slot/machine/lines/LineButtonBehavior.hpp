#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextRenderer.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/touch/TouchPadMessageTarget.hpp"

namespace palq::slot {

class LineBehavior;

/// The button of a pay line, a child of the line's object beside a collider: it looks pressed while its line is
/// selected. A scene gives it its two sprites.
class LineButtonBehavior : public toolkit::TouchPadMessageTarget {
public:
    Sprite normalSprite;
    Sprite pressedSprite;
    bool interactable = true;

    void Refresh(bool lineSelected);
    void SetSprites(Sprite normal, Sprite pressed);

private:
    void OnCreate() override { spriteRenderer = Object().Get<SpriteRenderer>(); }

    Ref<SpriteRenderer> spriteRenderer;
};

/// Gives a label on a pay line one colour while the line is selected and another while it is not. It finds the label
/// on its own object and the line above it.
class ChangeTextColor : public Component {
public:
    Color color1;
    Color color2;

    void SetColor(Color color) const;
    void SetColor1() { SetColor(color1); }
    void SetColor2() { SetColor(color2); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Follow(bool selected) { SetColor(selected ? color2 : color1); }

    Ref<ui::Label> text;
    Ref<TextRenderer> textMesh;
    Ref<LineBehavior> line;
};

/// An aid for shaping the drawn line of a pay line: points through which its renderer draws, first the line's ray
/// casters.
class LineCreator : public Component {
public:
    bool curveCreated = false;
    /// In the line object's space.
    std::vector<Vec3> handlesPositions;
    bool useLineInfoColor = false;
    /// Reaches half a reel beyond the first and the last ray caster.
    bool extendLine = false;

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    void CreateInitialHandles();
    void SetInitial();
    void AddPoint(int i);
    void RemovePoint(int i);
    /// The handles' polyline, on a LineRenderer of its object.
    void Display();
    Color GetLineColor() const;

private:
    void OnStart() override { CreateInitialHandles(); }
};

} // namespace palq::slot
