/*
 * Builds the message popup, the loading screen and the objects that manage them, all out of the
 * theme's plates and the toolkit's controllers. A template runs its builder on an empty root: the
 * builder adds a controller first, then the panel, fader, dimmer and content, and hands the
 * controller references to the parts it drives. BuildWindow is the shared base for popups, and the
 * message window rewires its close button afterwards. The loading screen goes its own way, with an
 * opaque-from-the-start cover and no popup frame.
 */
#include "scenes/theme/Windows.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/theme/Theme.hpp"
#include "toolkit/sound/SoundPlayers.hpp"
#include "toolkit/util/SmallComponents.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"

namespace palq::theme {
namespace {

using namespace toolkit;

/// Darkens the screen as far as the popup has grown.
class GrowingShade : public Component {
public:
    // Takes over the image's alpha as the full value and leaves it at zero, so set the shade's
    // colour before this is built.
    GrowingShade(ui::Image& shade, SceneObject& grown)
        : dimmer(shade), popup(grown), fullAlpha(std::exchange(shade.Color.a, 0.0f)) {}

private:
    // Overwrites the alpha every frame. With a full alpha of 0.6, scale 0.5 gives 0.3; the clamp
    // keeps it at 0.6 when the opening ease overshoots to 1.1.
    void OnFrame() override { dimmer->Color.a = fullAlpha * Clamp01(popup->LocalScale().x); }

    Ref<ui::Image> dimmer;
    Ref<SceneObject> popup;
    float fullAlpha;
};

/// Centres its answers, and its message too when there are none.
class MessageWindow : public WarningMessController {
public:
    static constexpr float kAnswersHeight = 104;

    // Must be set before AddAnswer runs, which puts its buttons under this grid.
    Ref<ui::Grid> answers;
    Ref<SceneObject> contents;
    std::string untitled;

    void RefreshWindow() override {
        if (caption && caption->Text.empty()) {
            caption->Text = untitled;
        }
        answers->Reposition();
        // The contents were laid out above the 104 high answer row, so their middle is 52 too high
        // once the row is empty. The offset is set, not added, so refreshing twice does no harm.
        // The close button does not count as an answer.
        if (!yesButton->Object().IsActive() && !noButton->Object().IsActive()) {
            contents->SetLocalPosition({0, -kAnswersHeight / 2, 0});
        }
    }
};

// The position is forced to the centre whatever the caller's options say.
GuiFader_v2& AddFader(SceneObject& root, int depth, WindowOpions options) {
    root.Add<ui::Widget>(Screen::Size());
    root.Add<ui::Panel>(depth);
    GuiFader_v2& fader = root.Add<GuiFader_v2>();
    fader.winOptions = options;
    fader.winOptions.instantiatePosition = Position::Center;
    return fader;
}

ui::Button& AddAnswer(MessageWindow& window, std::string name, Hue hue, std::string_view glyph,
                      void (WarningMessController::*click)()) {
    // In cells of 220 by 104 this leaves 20 between neighbours and 4 above and below.
    constexpr Vec2 kSize{200, 96};
    const PillButton pill =
        AddPillButton(window.answers->Object(), std::move(name), hue, "", {}, {&window, click}, kSize);
    AddIcon(*pill.button.Face, glyph, {0, 6}, 56);
    pill.button.Object().Add<ButtonClickSound>();
    return pill.button;
}

void BuildMessageWindow(SceneObject& root, const MessageLook& look) {
    constexpr float kPlainHeight = 420;
    constexpr float kIconSize = 132;
    // An icon makes the window 552 high instead of 420, so the message keeps the same room either
    // way.
    const float iconRoom = look.icon.empty() ? 0 : kIconSize;

    MessageWindow& window = root.Add<MessageWindow>();
    const PopupFrame frame = BuildWindow(window, look.title, {kPopupWidth, kPlainHeight + iconRoom}, kMessageDepth);
    // With a fixed title the caption stays null, and RefreshWindow then leaves the ribbon alone.
    window.caption = look.title.empty() ? &frame.title : nullptr;
    window.untitled = look.untitled;
    window.cancelButton = frame.close;
    // Drops the CloseWindow handler that BuildWindow connected, so that a click goes through
    // Cancel_Click instead.
    frame.close.Clicked.Clear();
    frame.close.Clicked.Add({&window, &WarningMessController::Cancel_Click});

    window.contents = AddGroup(frame.body, "Contents");
    if (!look.icon.empty()) {
        AddIcon(*window.contents, look.icon, {0, frame.content.max.y - kIconSize / 2}, kIconSize);
    }
    const Rect text{frame.content.min + Vec2(0, MessageWindow::kAnswersHeight), frame.content.max - Vec2(0, iconRoom)};
    window.message = AddLabel(*window.contents, "", OnCream(38), text.Center(), text.Size());

    const Vec2 row{0, frame.content.min.y + MessageWindow::kAnswersHeight / 2};
    window.answers = AddGrid(frame.body, "Answers", row, {220, MessageWindow::kAnswersHeight});
    window.noButton = AddAnswer(window, "No", Hue::Orange, "glyph-close", &WarningMessController::No_Click);
    window.yesButton = AddAnswer(window, "Yes", Hue::Green, "glyph-check", &WarningMessController::Yes_Click);
}

void BuildLoadingWindow(SceneObject& root) {
    PopUpsController& window = root.Add<PopUpsController>();
    window.playOpen = window.playClose = false;
    GuiFader_v2& fader = AddFader(root, kLoadingDepth, {});

    ui::Image& cover = AddDimmer(root);
    cover.Color = kDusk;
    fader.backGround = cover;

    SceneObject& contents = AddGroup(root, "Contents");
    fader.guiPanel = contents.Add<ui::Widget>(Screen::Size());
    AddImage(contents, "sun-rays", {0, 60}, Vec2(900)).Color.a = 0.25f;
    AddImage(contents, "mascot-happy", {0, 60});
    root.Add<SimpleSlider>().fillImage = AddGauge(contents, Hue::Pink, {0, -130}, 480).Fill;
}

} // namespace

// The controller must already sit on the root, since everything is added to its object.
PopupFrame BuildWindow(PopUpsController& window, std::string title, Vec2 size, int depth) {
    WindowOpions options(ScaleAnim{.time = 0.3f}, ScaleAnim{.time = 0.18f});
    options.inEase = EaseAnim::EaseOutBack;
    options.outEase = EaseAnim::EaseInQuad;

    SceneObject& root = window.Object();
    GuiFader_v2& fader = AddFader(root, depth, options);
    ui::Image& dimmer = AddDimmer(root);
    const PopupFrame frame =
        AddPopupFrame(root, std::move(title), size, {&window, [&window] { window.CloseWindow(); }});
    frame.close.Object().Add<ButtonClickSound>();
    fader.backGround = dimmer;
    fader.guiPanel = frame.body.Add<ui::Widget>(size);
    // Watches the same object whose widget is the fader's guiPanel; keep the two together, or the
    // shade loses step with the popup.
    root.Add<GrowingShade>(dimmer, frame.body);
    return frame;
}

// The look is kept in the template and only read, so one template can build many windows.
Template MessageWindowTemplate(MessageLook look) {
    return {"Message", [look = std::move(look)](SceneObject& root) { BuildMessageWindow(root, look); }};
}

Template LoadingWindowTemplate() {
    return {"Loading", BuildLoadingWindow};
}

GuiController& AddWindowManager(SceneObject& root) {
    GuiController& manager = root.AddChild("Windows").Add<GuiController>();
    manager.MessageWindowTemplate = MessageWindowTemplate();
    return manager;
}

// The loader gets a child of its own, so that DontDestroyObj is not put on the scene's object.
SceneLoader& AddSceneLoader(SceneObject& scene) {
    SceneObject& object = scene.AddChild("SceneLoader");
    object.Add<DontDestroyObj>();
    SceneLoader& loader = object.Add<SceneLoader>();
    loader.LoadGroupTemplate = LoadingWindowTemplate();
    return loader;
}

} // namespace palq::theme
