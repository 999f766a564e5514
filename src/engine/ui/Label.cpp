/*
 * Measures, caches and draws a text. With a live effect, drawing goes through the cached mesh that
 * the effect has modified; without one, the text is drawn directly and the cache is dropped.
 */
#include "engine/ui/Label.hpp"

#include "engine/core/Enum.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq::ui {

Rect Label::TextBounds() const {
    const Vec2 size = MeasureText(Text, Style, Size);
    // Each enumeration goes through its three places in order, across and down.
    const Vec2 alignment = Vec2(ToInt(Style.align), 2 - ToInt(Style.anchor)) / 2.0f;
    // The spare room is shared out by the alignment: a text 120 wide, centred in 200, starts 40
    // from the left edge. Up is positive, hence the 2 minus the anchor, which gives the first
    // place the top.
    const Vec2 corner = LocalBounds().min + (Size - size) * alignment;
    return {corner, corner + size};
}

const TextMesh& Label::Mesh() {
    const Rect area = LocalBounds();
    // The copies kept with the mesh are compared by value, so the public fields can be changed
    // without telling the label.
    if (!built || built->text != Text || built->style != Style || built->area != area) {
        TextMesh mesh = BuildTextMesh(Text, Style, area);
        if (const Ref<TextEffect> effect = LiveEffect()) {
            effect->ModifyMesh(mesh);
        }
        built = BuiltMesh{Text, Style, area, std::move(mesh)};
    }
    return built->mesh;
}

std::vector<std::string> Label::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (!label->Text.empty() && label->IsVisible()) {
            texts.push_back(WithoutDirectionMarks(label->Text));
        }
    }
    return texts;
}

void Label::Draw(DrawList& list) {
    if (Text.empty()) {
        return;
    }
    if (LiveEffect()) {
        DrawText(list, Text, Style, LocalBounds(), Mesh());
    } else {
        // The comparison in Mesh knows nothing of the effect. Without this, an effect that goes
        // live later would find a mesh built without it and never be called.
        MarkMeshDirty();
        DrawText(list, Text, Style, LocalBounds());
    }
}

Rect Label::DrawnBounds() const {
    // A rectangle that the text is fitted into spares the shaping of texts that are never drawn.
    const Rect text = Style.shrinkToFit && !LocalBounds().IsEmpty() ? LocalBounds() : TextBounds();
    const Vec2 reach = Style.outline + glm::abs(Style.shadowOffset);
    return {text.min - reach, text.max + reach};
}

Ref<TextEffect> Label::LiveEffect() const {
    const Ref<TextEffect> effect = Object().Get<TextEffect>();
    return effect && effect->IsLive() ? effect : nullptr;
}

} // namespace palq::ui
