/*
 * Builds a dialog as a stack of blocks on a card. Open makes the layer, backdrop and card, and the
 * Add methods then append blocks through AddBlock, which tracks the used height and keeps the card
 * centred. SetChoices adds the row of buttons, and both a button and the back key end in Choose,
 * which closes the sheet before it runs the callback.
 */
#include "services/local/Sheet.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Spring.hpp"

namespace palq {
namespace {

constexpr int kLowestSheetDepth = 1000;
constexpr float kInnerWidth = 520;
constexpr float kMargin = 40;
constexpr float kGap = 16;
constexpr float kButtonHeight = 80;
constexpr float kRowHeight = 60;
constexpr int kMostRowsShown = 10;

constexpr Color kInk = Color::Hex(0x20242c);
constexpr Color kFaintInk = Color::Hex(0x667080);
constexpr Color kWash = Color::Hex(0xe9edf4);
constexpr Color kBackdrop = Color::Hex(0x12161f);
constexpr float kDimming = 0.7f;

struct TextLook {
    float size;
    FontWeight weight;
    Color color;
    float height;
};
// Indexed by the value of Look, so the rows must stay in the order Title, Body, Note.
constexpr std::array<TextLook, 3> kTextLooks{{
    {44, FontWeight::ExtraBold, kInk, 60},
    {30, FontWeight::Medium, kInk, 84},
    {24, FontWeight::Bold, kFaintInk, 34},
}};

TextStyle PlainText(float size, FontWeight weight, Color color) {
    return {.size = size, .weight = weight, .color = color, .markup = false};
}

ui::Image& AddPlate(SceneObject& object, Vec2 size, Color color) {
    auto& plate = object.Add<ui::Image>(Sprite("white-rounded"), size);
    plate.Color = color;
    return plate;
}

// Places a cell one gap in from its side of the row. In AddRows the left cell is 338 wide and
// centred at -75, the right one 150 wide and centred at 169, so they meet at 94 without
// overlapping.
void AddCell(SceneObject& row, const std::string& text, TextAlign align, float width, Color color) {
    TextStyle style = PlainText(28, FontWeight::Bold, color);
    style.align = align;
    style.wrap = false;
    const float offset = (kInnerWidth - width) / 2 - kGap;
    row.AddChild("Text", {align == TextAlign::Left ? -offset : offset, 0, 0})
        .Add<ui::Label>(text, style, Vec2(width, kRowHeight));
}

} // namespace

SceneObject& Sheet::AddLayer(std::string name, int cameraDepth) {
    SceneObject& layer = Scenes::Overlay().AddChild(std::move(name));
    auto& camera = layer.Add<Camera>();
    camera.ShowsLayoutPixels = true;
    camera.Depth = cameraDepth;
    layer.Add<Stage>(camera);
    layer.Add<ui::Panel>(0);
    return layer;
}

Sheet& Sheet::Open(std::string name, const std::string& service, bool opaque) {
    int depth = kLowestSheetDepth;
    // A new sheet goes one above the highest depth found: the first gets 1000, one opened over it
    // 1001.
    for (const Ref<Sheet>& other : Scenes::Overlay().GetAllInChildren<Sheet>()) {
        depth = std::max(depth, other->Object().Get<Camera>()->Depth + 1);
    }
    SceneObject& layer = AddLayer(std::move(name), depth);
    auto& backdrop = layer.AddChild("Backdrop").Add<ui::Image>(Sprite("white-square"), Screen::Size());
    backdrop.Color = kBackdrop.WithAlpha(opaque ? 1 : kDimming);
    backdrop.Solid = true;

    auto& sheet = layer.Add<Sheet>();
    sheet.card = layer.AddChild("Card");
    // The plate starts without a size; AddBlock sets it, first for the service's name below.
    AddPlate(*sheet.card, {}, Color::White());
    sheet.content = sheet.card->AddChild("Content");
    sheet.AddText(service, Look::Note);
    // Escape does nothing until SetChoices has made the foot, because backChoice is not set before
    // then.
    Input::CatchKeys({&sheet, [&sheet](Key key) {
                          if (key == Key::Escape && sheet.foot) {
                              sheet.Choose(sheet.backChoice);
                          }
                      }});
    return sheet;
}

// Puts a block under the earlier ones, then moves the content up by half the stack's height to
// keep it centred. After Open's 34-high note, filled is 50 and the card 600 by 114. A 60-high
// title then sits at -80, filled becomes 126, the content moves to 55 and the card grows to 190.
// The gap after the last block is left out of the sums.
SceneObject& Sheet::AddBlock(std::string name, float height) {
    SceneObject& block = content->AddChild(std::move(name), {0, -filled - height / 2, 0});
    filled += height + kGap;
    content->SetLocalPosition({0, (filled - kGap) / 2, 0});
    card->Get<ui::Image>()->Size = Vec2(kInnerWidth, filled - kGap) + 2 * kMargin;
    return block;
}

ui::Label& Sheet::AddText(std::string text, Look look) {
    const auto& [size, weight, color, height] = kTextLooks.at(ToInt(look));
    return AddBlock("Text", height)
        .Add<ui::Label>(std::move(text), PlainText(size, weight, color), Vec2(kInnerWidth, height));
}

ui::Label& Sheet::AddParagraph(std::string text) {
    constexpr float kLeading = 12;
    const auto& [size, weight, color, height] = kTextLooks.at(ToInt(Look::Body));
    // Measured with the same style and width as the label below, or the height would not fit. A
    // text 100 high gets 112, while one 60 high keeps the least height, 84.
    const float needed =
        std::max(height, MeasureText(text, PlainText(size, weight, color), {kInnerWidth, 0}).y + kLeading);
    return AddBlock("Text", needed)
        .Add<ui::Label>(std::move(text), PlainText(size, weight, color), Vec2(kInnerWidth, needed));
}

void Sheet::AddPicture(std::string_view sprite, float height) {
    SceneObject& block = AddBlock("Picture", height);
    AddPlate(block, {kInnerWidth, height}, kWash);
    block.AddChild("Sprite").Add<ui::Image>(Sprite(sprite), Vec2(height - 2 * kGap)).KeepAspect = true;
}

void Sheet::AddRows(const std::vector<Row>& rows) {
    constexpr float kRightWidth = 150;
    // Taken off the plate's height only; the rows still lie kRowHeight apart.
    constexpr float kRowGap = 6;
    // Half of a further row peeps out, to show that the list goes on.
    const float height = std::min(static_cast<float>(rows.size()), kMostRowsShown + 0.5f) * kRowHeight;
    SceneObject& list = AddBlock("List", height).AddChild("Rows");
    list.Add<ui::Panel>().ClipRegion = Rect::Around({}, {kInnerWidth, height});

    // The centre of the top row: three rows make a list 180 high, with rows at 60, 0 and -60.
    float y = (height - kRowHeight) / 2;
    for (const auto& [left, right, highlighted] : rows) {
        SceneObject& row = list.AddChild("Row", {0, y, 0});
        AddPlate(row, {kInnerWidth, kRowHeight - kRowGap}, kWash);
        AddCell(row, left, TextAlign::Left, kInnerWidth - kRightWidth - 2 * kGap, highlighted ? kInk : kFaintInk);
        AddCell(row, right, TextAlign::Right, kRightWidth, highlighted ? kAccent : kFaintInk);
        y -= kRowHeight;
    }
    // Up to ten rows fit exactly and stay still. Eleven get a height of 630, for ten and a half
    // rows, and scroll.
    if (std::ssize(rows) > kMostRowsShown) {
        list.Add<ui::Spring>();
        list.Add<ui::ScrollView>();
    }
}

void Sheet::SetChoices(const std::vector<Choice>& choices) {
    // The foot is made once and reused, so new choices swap the buttons without growing the card.
    // A block added after the first call lands below the buttons.
    if (!foot) {
        foot = AddBlock("Choices", kButtonHeight);
    }
    for (const Ref<SceneObject>& earlier : foot->Children()) {
        earlier->SetActive(false);
        earlier->Destroy();
    }
    // An empty list throws here, before the division by its size.
    backChoice = choices.at(0).chosen;

    // Each button takes an equal share of the width, with a gap between neighbours. Two choices
    // give a pitch of 268 and buttons 252 wide, centred at -134 and 134.
    const float pitch = (kInnerWidth + kGap) / static_cast<float>(choices.size());
    const Vec2 size(pitch - kGap, kButtonHeight);
    float x = (size.x - kInnerWidth) / 2;
    for (const Choice& choice : choices) {
        SceneObject& button = foot->AddChild(choice.name, {x, 0, 0});
        AddPlate(button, size, choice.standsOut ? kAccent : kWash);
        button.AddChild("Caption").Add<ui::Label>(
            choice.caption, PlainText(32, FontWeight::Bold, choice.standsOut ? Color::White() : kInk), size - kGap);
        // The callback is copied into the handler, since the list of choices need not outlive this
        // call.
        button.Add<ui::Button>().Clicked.Add({this, [this, chosen = choice.chosen] { Choose(chosen); }});
        x += pitch;
    }
}

// The active check lets only the first choice through, so a second press on a closing sheet runs
// no callback. The sheet is hidden before the callback, which may open another one.
void Sheet::Choose(const Callback<>& chosen) {
    if (!Object().IsActive()) {
        return;
    }
    Object().SetActive(false);
    Object().Destroy();
    chosen();
}

} // namespace palq
