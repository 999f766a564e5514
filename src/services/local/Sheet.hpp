#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

namespace ui {
class Label;
} // namespace ui

/// A service's own dialog: a plain card over the whole game, which it shields from the pointer and the keys. It is
/// filled from the top down, and grows to fit.
class Sheet : public Component {
public:
    enum class Look { Title, Body, Note };

    struct Choice {
        /// The name of the button's object.
        std::string name;
        std::string caption;
        /// Called after the sheet has closed.
        Callback<> chosen;
        bool standsOut = true;
    };

    struct Row {
        std::string left;
        std::string right;
        bool highlighted = false;
    };

    static constexpr Color kAccent = Color::Hex(0x2f6fde);

    /// An object under the overlay that has a camera of its own, in layout pixels from the middle of the screen.
    static SceneObject& AddLayer(std::string name, int cameraDepth);
    /// A card that names its service at the top. An opaque one hides the game.
    static Sheet& Open(std::string name, const std::string& service, bool opaque = false);

    ui::Label& AddText(std::string text, Look look);
    /// Body text in as many lines as it takes. A word too wide for a line makes all its letters smaller.
    ui::Label& AddParagraph(std::string text);
    void AddPicture(std::string_view sprite, float height);
    /// A list, which scrolls when it is long.
    void AddRows(const std::vector<Row>& rows);
    /// The row of buttons at the foot, in place of any earlier one. The back key chooses the first.
    void SetChoices(const std::vector<Choice>& choices);

private:
    SceneObject& AddBlock(std::string name, float height);
    void Choose(const Callback<>& chosen);

    Ref<SceneObject> card;
    Ref<SceneObject> content;
    Ref<SceneObject> foot;
    Callback<> backChoice;
    float filled = 0;
};

} // namespace palq
