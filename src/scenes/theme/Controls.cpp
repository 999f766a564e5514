/*
 * Builds the theme's buttons, toggles, gauges, sliders and text fields out of layout images and
 * labels. AddControl makes the sized object that takes the pointer, and its callers hang pictures
 * under it and hand them to the control's fields. Pill and round buttons start from AddButton and
 * draw under its Face, and a slider wraps a gauge. Starting values are set last, once the parts
 * are attached.
 */
#include "scenes/theme/Controls.hpp"

namespace palq::theme {
namespace {

/// An unseen rectangle that takes the pointer for a control, and does not sink or shrink with its look.
template <class Control>
Control& AddControl(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    SceneObject& object = AddGroup(parent, std::move(name), at);
    object.Add<ui::Widget>(size);
    return object.Add<Control>();
}

ui::Toggle& AddTwoStates(SceneObject& parent, std::string name, Vec2 at, Vec2 size, std::string_view off,
                         std::string_view on) {
    ui::Toggle& toggle = AddControl<ui::Toggle>(parent, std::move(name), at, size);
    toggle.Picture = AddImage(toggle.Object(), off, {}, size);
    toggle.Mark = AddImage(toggle.Object(), on, {}, size).Object();
    toggle.SetOnQuietly(false);
    return toggle;
}

} // namespace

ui::Button& AddButton(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Callback<> onClick) {
    ui::Button& button = AddControl<ui::Button>(parent, std::move(name), at, size);
    button.Face = button.Object().AddChild("Face");
    // The callback is optional, so an empty one is not added to Clicked.
    if (onClick) {
        button.Clicked.Add(std::move(onClick));
    }
    return button;
}

// The text's proportions follow the height. At 232 by 96 its size is 43 (96 * 0.45 = 43.2), its
// lift 7 and its box 184 by 61.44; at 160 by 64 they are 29, 4 and 128 by 40.96.
PillButton AddPillButton(SceneObject& parent, std::string name, Hue hue, std::string text, Vec2 at, Callback<> onClick,
                         Vec2 size) {
    constexpr float kTallestSmall = 72;
    constexpr float kTextShare = 0.45f;
    constexpr float kLiftShare = 0.07f;
    constexpr Vec2 kMarginShare{0.5f, 0.36f};

    ui::Button& button = AddButton(parent, std::move(name), at, size, std::move(onClick));
    ui::Image& plate =
        AddImage(*button.Face, SpriteName(size.y > kTallestSmall ? "pill" : "pill-small", hue), {}, size);
    ui::Label& label = AddLabel(*button.Face, std::move(text), OnColor(hue, std::round(size.y * kTextShare)),
                                {0, std::round(size.y * kLiftShare)}, size - size.y * kMarginShare);
    return {button, plate, label};
}

ui::Image& PillButton::AddLeadingIcon(std::string_view sprite) const {
    constexpr float kIconShare = 0.6f;
    const float size = plate.Size.y * kIconShare;
    const Vec3 place = label.Object().LocalPosition();
    ui::Image& icon = AddIcon(*button.Face, sprite, {place.x - (label.Size.x - size) / 2, place.y}, size);
    label.Size.x -= size;
    label.Object().SetLocalPosition(place + Vec3(size / 2, 0, 0));
    return icon;
}

RoundButton AddRoundButton(SceneObject& parent, std::string name, Hue hue, std::string_view icon, Vec2 at,
                           Callback<> onClick, float size) {
    constexpr float kGlyphSize = 60;
    constexpr float kPictureSize = 70;
    constexpr float kLift = 3;
    // Icon sizes and lift are measured for a button of 108, so one of 88 shrinks its glyph from 60
    // to about 49.
    const float scale = size / kRoundSize;

    ui::Button& button = AddButton(parent, std::move(name), at, Vec2(size), std::move(onClick));
    ui::Image& plate = AddImage(*button.Face, SpriteName("round", hue), {}, Vec2(size));
    const float iconSize = icon.starts_with("glyph-") ? kGlyphSize : kPictureSize;
    return {button, plate, AddIcon(*button.Face, icon, {0, kLift * scale}, iconSize * scale)};
}

ui::Label& RoundButton::AddCaption(Hue hue, std::string text) const {
    constexpr float kTextSize = 26;
    constexpr Vec2 kBox{128, 36};
    return AddLabel(*button.Face, std::move(text), OnColor(hue, kTextSize), {0, 4 - plate.Size.y / 2}, kBox);
}

ui::Toggle& AddToggle(SceneObject& parent, std::string name, Vec2 at) {
    ui::Toggle& toggle =
        AddTwoStates(parent, std::move(name), at, Sprite("toggle-off").Size(), "toggle-off", "toggle-on");
    // Making the off picture the OffMark as well sets a switch apart from a check box, whose box
    // is only its Picture.
    toggle.OffMark = toggle.Picture->Object();
    return toggle;
}

ui::Toggle& AddCheckBox(SceneObject& parent, std::string name, Vec2 at, float size) {
    return AddTwoStates(parent, std::move(name), at, Vec2(size), "check-box", "check-mark");
}

ui::ProgressBar& AddGauge(SceneObject& parent, Hue hue, Vec2 at, float width) {
    constexpr float kHeight = 32;
    constexpr float kRim = 5;
    SceneObject& track = AddImage(parent, "gauge-track", at, {width, kHeight}).Object();
    ui::ProgressBar& bar = track.Add<ui::ProgressBar>();
    bar.Fill = AddImage(track, SpriteName("gauge-fill", hue), {}, Vec2(width, kHeight) - 2 * kRim);
    bar.SetValue(0);
    return bar;
}

ui::Slider& AddSlider(SceneObject& parent, std::string name, Vec2 at, float width) {
    const Vec2 knob = Sprite("slider-knob").Size();
    // The control is wider than its bar by one knob, which leaves room for half a knob beyond each
    // end.
    ui::Slider& slider = AddControl<ui::Slider>(parent, std::move(name), at, knob + Vec2(width, 0));
    slider.Bar = AddGauge(slider.Object(), Hue::Green, {}, width);
    slider.Bar->Thumb = AddImage(slider.Bar->Object(), "slider-knob").Object();
    // The gauge already starts at 0, but its Thumb was not attached then, so the value is set
    // again.
    slider.Bar->SetValue(0);
    return slider;
}

ui::TextField& AddTextField(SceneObject& parent, std::string name, Vec2 at, float width, std::string placeholder) {
    constexpr float kHeight = 56;
    constexpr Vec2 kMargins{36, 14};
    constexpr Vec2 kCaretSize{3, 30};
    constexpr float kPlaceholderAlpha = 0.45f;
    const Vec2 size(width, kHeight);
    TextStyle style = OnCream(28, TextAlign::Left);
    style.wrap = false;

    ui::TextField& field = AddControl<ui::TextField>(parent, std::move(name), at, size);
    AddImage(field.Object(), "text-field", {}, size);
    field.Display = AddLabel(field.Object(), "", style, {}, size - kMargins);
    // Shares the style and box of Display, so the hint stands where typed text will.
    ui::Label& hint = AddLabel(field.Object(), std::move(placeholder), style, {}, size - kMargins);
    hint.Color.a = kPlaceholderAlpha;
    field.Placeholder = hint.Object();
    ui::Image& caret = AddImage(field.Object(), "white-square", {}, kCaretSize);
    caret.Color = kCocoa;
    caret.Pivot.x = 0;
    field.Caret = caret.Object();
    field.SetText("");
    return field;
}

} // namespace palq::theme
