/*
 * Builds the plates that content sits on. Labels and icons go under the plate's own object, so
 * they move with it. Larger pieces reuse smaller ones: a counter is a well with an icon and a
 * label, and a popup frame is a biscuit with a ribbon, a title and a close button.
 */
#include "scenes/theme/Plates.hpp"

#include "engine/render/Screen.hpp"

namespace palq::theme {

ui::Image& AddCard(SceneObject& parent, Vec2 at, Vec2 size) {
    ui::Image& card = AddImage(parent, "card", at, size);
    card.Solid = true;
    return card;
}

ui::Image& AddWell(SceneObject& parent, Vec2 at, Vec2 size) {
    constexpr float kTallestPill = 60;
    return AddImage(parent, size.y > kTallestPill ? "well" : "well-pill", at, size);
}

LabelledPlate AddBadge(SceneObject& parent, std::string text, Vec2 at, Hue hue) {
    constexpr Vec2 kBox{34, 34};
    // The red badge's sprite has no hue in its name; the other hues are appended.
    ui::Image& plate = AddImage(parent, hue == Hue::Red ? "badge" : SpriteName("badge", hue), at);
    return {plate, AddLabel(plate.Object(), std::move(text), OnColor(hue, 26), {0, 2}, kBox)};
}

LabelledPlate AddTag(SceneObject& parent, Hue hue, std::string text, Vec2 at, float width) {
    constexpr Vec2 kMargins{32, 12};
    const Vec2 size(width, 52);
    ui::Image& plate = AddImage(parent, SpriteName("tag", hue), at, size);
    return {plate, AddLabel(plate.Object(), std::move(text), OnColor(hue, 30), {0, 2}, size - kMargins)};
}

LabelledPlate AddCounter(SceneObject& parent, std::string_view icon, std::string text, Vec2 at, float width) {
    constexpr float kHeight = 52;
    constexpr float kIconSize = 76;
    ui::Image& plate = AddWell(parent, at, {width, kHeight});
    // Centred on the well's left end, so half the icon sticks out. At a width of 200 it spans -138
    // to -62, and the label's box, 124 wide around 8, starts clear of it at -54.
    AddIcon(plate.Object(), icon, {-width / 2, 0}, kIconSize);
    return {plate, AddLabel(plate.Object(), std::move(text), OnCream(36), {8, 0}, {width - kIconSize, kHeight})};
}

SceneObject& AddBiscuit(SceneObject& parent, Vec2 size, Vec2 at) {
    constexpr float kIcingHeight = 180;
    SceneObject& body = AddGroup(parent, "Frame", at);
    AddImage(body, "popup-panel", {}, size).Solid = true;
    AddImage(body, "popup-icing", {0, (size.y - kIcingHeight) / 2}, {size.x, kIcingHeight});
    return body;
}

PopupFrame AddPopupFrame(SceneObject& parent, std::string title, Vec2 size, Callback<> onClose, Vec2 at) {
    constexpr float kRibbonDrop = 32;
    constexpr float kTitleLift = 20;
    constexpr Vec2 kTitleBox{380, 80};
    constexpr float kCloseSize = 88;
    constexpr Vec2 kCloseInset{10, 18};
    constexpr float kMargin = 56;
    constexpr float kTopMargin = 116;
    const Vec2 corner = size / 2.0f;

    SceneObject& body = AddBiscuit(parent, size, at);
    SceneObject& ribbon = AddImage(body, "popup-ribbon", {0, corner.y - kRibbonDrop}).Object();
    ui::Label& label = AddLabel(ribbon, std::move(title), OnRibbon(60), {0, kTitleLift}, kTitleBox);

    // A frame narrower than kPopupWidth has its close button where one of that width would, and
    // the screen holds a wide one in: at 1280 the limit is (1280 - 88) / 2 = 596.
    const float right = std::min(std::max(size.x, kPopupWidth), Screen::Size().x - kCloseSize) / 2;
    const Vec2 closeAt = Vec2(right, corner.y) - kCloseInset;
    ui::Button& close =
        AddRoundButton(body, "Close", Hue::Red, "glyph-close", closeAt, std::move(onClose), kCloseSize).button;
    // The last pair is the room inside the margins: for a frame of 800 by 600, from (-344, -244)
    // to (344, 184).
    return {body, label, close, {kMargin - corner, corner - Vec2(kMargin, kTopMargin)}};
}

} // namespace palq::theme
