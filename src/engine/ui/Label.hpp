#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Text.hpp"
#include "engine/ui/Widget.hpp"

namespace palq::ui {

/// Moves the characters of the Label on its object, while it is live.
class TextEffect : public Component {
public:
    /// Called whenever the label makes its mesh anew.
    virtual void ModifyMesh(TextMesh& mesh) = 0;
};

/// Shows a text in its rectangle; a width or height of zero sets no limit that way. Color tints all of it, outline
/// included; the letters' own colour, their size and their alignment are in the Style.
class Label : public Widget {
public:
    Label() = default;
    explicit Label(std::string text, TextStyle style = {}, Vec2 size = {})
        : Widget(size), Text(std::move(text)), Style(std::move(style)) {}

    std::string Text;
    TextStyle Style;

    /// What the text itself covers, in its object's space.
    Rect TextBounds() const;

    /// The characters as its TextEffect leaves them. It is kept until the text, the style or the rectangle changes.
    const TextMesh& Mesh();
    void MarkMeshDirty() { built.reset(); }

    /// The texts of all labels that can be seen, as they read, in the order of the tree. Slow: for tools and tests.
    static std::vector<std::string> VisibleTexts();

private:
    struct BuiltMesh {
        std::string text;
        TextStyle style;
        Rect area;
        TextMesh mesh;
    };

    void Draw(DrawList& list) override;
    Rect DrawnBounds() const override;
    Ref<TextEffect> LiveEffect() const;

    std::optional<BuiltMesh> built;
};

} // namespace palq::ui
