/*
 * Builds a slot menu's widgets: a labelled pill, a sound or music switch, and a sliding panel that
 * holds two of each. The theme makes each button first; a behaviour is then added to the button's
 * own object and given the label, plate, icon or panel that it works on. The builders keep no
 * state of their own, so what they make lives in the scene tree under the given parent.
 */
#include "scenes/slot/SlotMenus.hpp"

#include "engine/render/Screen.hpp"
#include "scenes/slot/SlotHud.hpp"
#include "scenes/slot/SlotStage.hpp"
#include "scenes/theme/Theme.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr Vec2 kMenuPill{240, 80};
constexpr float kSwitchSize = 96;
constexpr float kMenuRound = 80;
constexpr Vec2 kPanelSize{280, 360};
/// Between the panel and the screen's edge, and under the bar.
constexpr float kMargin = 14;

} // namespace

ui::Button& AddMenuPill(SceneObject& parent, std::string name, Hue hue, std::string text, Vec2 at, Callback<> click) {
    const PillButton pill =
        AddPillButton(parent, std::move(name), hue, std::move(text), at, std::move(click), kMenuPill);
    AddClickSound(pill.button.Object());
    auto& swap = pill.button.Object().Add<slot::MenuButtonTransition>();
    // The resting look is read from the label that the theme has just built, so it follows the
    // theme's pill style; only the held look is fixed here.
    swap.buttonText = pill.label;
    swap.normalFont = pill.label.Style.weight;
    swap.normalFontMat = pill.label.Style.outlineColor;
    swap.pressedFont = FontWeight::Bold;
    swap.pressedFontMat = kCocoa;
    return pill.button;
}

void AddSoundSwitch(SceneObject& parent, toolkit::SoundMusic kind, Vec2 at) {
    // Any kind other than Sound gets the music's name and glyphs.
    const bool sound = kind == toolkit::SoundMusic::Sound;
    const char* on = sound ? "glyph-sound" : "glyph-music";
    const char* off = sound ? "glyph-sound-off" : "glyph-music-off";
    // The click stays empty at first because its target, the follower, sits on this button's
    // object and can only be added once the button exists.
    const RoundButton button = AddRoundButton(parent, sound ? "Sound" : "Music", Hue::Blue, on, at, {}, kSwitchSize);
    auto& follower = button.button.Object().Add<toolkit::GUIMusicSoundButtonBehavior>();
    follower.soundOrMusic = kind;
    follower.plate = button.plate;
    follower.iconOnOff = button.icon;
    follower.iconSpriteOn = Sprite(on);
    follower.iconSpriteOff = Sprite(off);
    button.button.Clicked.Add({&follower, &toolkit::GUIMusicSoundButtonBehavior::Button_Click});
    AddClickSound(button.button.Object());
}

void AddSlidingMenu(SceneObject& bar, Vec2 buttonAt, Callback<> lobby, Callback<> quit) {
    // Half the screen's width is the right edge as counted from the bar's middle, so the bar has
    // to be centred across the screen. The closed panel's left side lies 14 beyond that edge, and
    // the open panel's right side 14 within it.
    const float edge = Screen::Size().x / 2;
    const float y = buttonAt.y - kSlotHudHeight / 2 - kMargin - kPanelSize.y / 2;
    // Off the screen until it is opened.
    SceneObject& panel = AddGroup(bar, "MenuPanel", {edge + kPanelSize.x / 2 + kMargin, y});
    // Holds no picture: it only marks the place where the open panel stands.
    SceneObject& shown = AddGroup(bar, "MenuShown", {edge - kPanelSize.x / 2 - kMargin, y});
    AddCard(panel, {}, kPanelSize);
    // From a top of 180 the switches span 158 to 62, the lobby pill 36 to -44 and the quit pill
    // -64 to -144.
    const float top = kPanelSize.y / 2;
    AddSoundSwitch(panel, toolkit::SoundMusic::Sound, {-60, top - 70});
    AddSoundSwitch(panel, toolkit::SoundMusic::Music, {60, top - 70});
    AddMenuPill(panel, "Lobby", Hue::Pink, "Lobby", {0, top - 184}, std::move(lobby));
    AddMenuPill(panel, "Quit", Hue::Red, "Quit", {0, top - 284}, std::move(quit));

    const RoundButton open = AddRoundButton(bar, "Menu", Hue::Pink, "glyph-menu", buttonAt, {}, kMenuRound);
    AddClickSound(open.button.Object());
    // Gold while the panel is out.
    open.button.Object().Add<toolkit::SourceButtonImages>().pressedSprite = Sprite("round-gold");
    auto& slide = open.button.Object().Add<slot::GameMenuButtonBeh>();
    slide.menuPanel = panel;
    slide.endT = shown;
    open.button.Clicked.Add({&slide, &slot::GameMenuButtonBeh::Click});
}

} // namespace palq
