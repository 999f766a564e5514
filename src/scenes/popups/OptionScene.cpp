/*
 * Builds the options popup and the language popup in their slots of the scene. The options are
 * laid out from top to bottom by helpers that each take a height, fill a band of the body and
 * store the created widgets in the OptionPopup, whose methods handle the clicks. The settings must
 * be in that component before the account part is built. BuildLanguages connects its popup to the
 * OptionPopup, so BuildOptions has to run before it.
 */
#include "game/core/settings/SettingsAssets.hpp"
#include "game/economy/FirebaseAuthConnector.hpp"
#include "game/screens/popups/LanguagePopup.hpp"
#include "game/screens/popups/OptionPopup.hpp"
#include "game/screens/text/StyleSelector.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/popups/MenuPopups.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextSave = 940001;
constexpr int kTextLoad = 940002;
constexpr int kTextRate = 940003;

constexpr float kWidth = 640;
constexpr float kInnerWidth = 520;
// Half the distance between the two columns of buttons. Centres at -132 and 132 lie 264 apart, so
// buttons 258 wide leave a gap of 6.
constexpr float kColumn = 132;
constexpr Vec2 kButtonSize{258, 92};

/// Each in its own words, in the order of Language.
constexpr std::array kLanguageNames{"한국어",  "English",  "日本語",    "繁體中文",  "简体中文",
                                    "Deutsch", "Français", "Indonesia", "Português", "Русский",
                                    "हिन्दी",   "Polski",   "العربية",   "ไทย",       "Español"};

// Returns the label it was given, so that a call can wrap the creation of a label and still be
// assigned to a field.
ui::Label& Styled(ui::Label& label, StyleElement element) {
    auto& selector = label.Object().Add<StyleSelector>();
    selector.UIElementSettings = PerRun<SettingsAssets>().UIElements;
    selector.ElementType = element;
    return label;
}

// The pill's label gets a smaller style than usual and is then passed through Styled, so callers
// receive a label that already has its selector.
ui::Label& AddOption(SceneObject& parent, std::string name, Hue hue, std::string_view glyph, Vec2 at,
                     Callback<> onClick) {
    const PillButton pill = AddPillButton(parent, std::move(name), hue, "", at, std::move(onClick), kButtonSize);
    pill.AddLeadingIcon(glyph).Size = Vec2(44);
    pill.label.Style = OnColor(hue, 28);
    return Styled(pill.label, StyleElement::Button);
}

// The button is larger than its text and has no background of its own, so presses beside the words
// count as well.
ui::Label& AddLink(SceneObject& parent, std::string name, Vec2 at, Callback<> onClick) {
    constexpr Vec2 kSize{250, 56};
    TextStyle style = OnCream(23);
    style.color = OutlineOf(Hue::Blue);
    ui::Button& link = AddButton(parent, std::move(name), at, kSize, std::move(onClick));
    return Styled(AddLabel(*link.Face, "", style, {}, kSize), StyleElement::Link);
}

void AddSwitches(OptionPopup& options, SceneObject& body, float y) {
    constexpr float kApart = 66;
    // The sprite names have to be set before the buttons are added, because the buttons take the
    // "on" names from these fields as their first icons.
    options.SoundOnSpriteName = "glyph-sound";
    options.SoundOffSpriteName = "glyph-sound-off";
    options.BGMOnSpriteName = "glyph-music";
    options.BGMOffSpriteName = "glyph-music-off";
    options.effect_off = AddRoundButton(body, "Sound", Hue::Pink, options.SoundOnSpriteName, {-kApart, y},
                                        {&options, &OptionPopup::EffectSoundSetting})
                             .icon;
    options.bgsound_off = AddRoundButton(body, "Music", Hue::Pink, options.BGMOnSpriteName, {kApart, y},
                                         {&options, &OptionPopup::BGSoundSetting})
                              .icon;

    options.OnToggleSFX = Asset::Create<BoolEvent>("Options.Toggle.Effects");
    options.OnToggleMusic = Asset::Create<BoolEvent>("Options.Toggle.Music");
    // The handler captures nothing and looks up the sounds when the event arrives. Switching on
    // always starts the lobby's music, whatever was playing before.
    When(options.Object(), options.OnToggleMusic, Unowned{[](bool on) {
             const auto& sound = PerRun<SoundAssets>();
             on ? sound.LoopMusic("BGM_Lobby") : sound.StopMusic->Raise(false);
         }});
}

void AddPages(OptionPopup& options, SceneObject& body, float y) {
    // One button height and a gap of 4 below the first row: with y at 172 the second row lies at
    // 172 - 92 - 4 = 76.
    const float lower = y - kButtonSize.y - 4;
    options.language_label =
        AddOption(body, "Language", Hue::Blue, "glyph-globe", {-kColumn, y}, {&options, &OptionPopup::LanguageClick});
    options.howtoplay =
        AddOption(body, "Help", Hue::Blue, "glyph-help", {kColumn, y}, {&options, &OptionPopup::displayhowtoplay});
    options.support =
        AddOption(body, "Support", Hue::Blue, "glyph-mail", {-kColumn, lower}, {&options, &OptionPopup::Support});
    // Unlike the three buttons above, which store their label, this one stores the text component
    // that was added to it.
    options.GetText =
        AddOption(body, "Rate", Hue::Blue, "glyph-star", {kColumn, lower}, {&options, &OptionPopup::OpenReview})
            .Object()
            .Add<TextLocalization>(kTextRate);
}

// Both marks sit on the same spot, at the lower right of the account picture, and start hidden. If
// both were shown they would cover each other.
SceneObject& AddConnectedMark(SceneObject& well, std::string name) {
    SceneObject& mark = AddIcon(well, "check-mark", {-164, -32}, 40).Object();
    mark.SetName(std::move(name));
    mark.SetActive(false);
    return mark;
}

void AddAccount(OptionPopup& options, SceneObject& body, float y) {
    SceneObject& well = AddWell(body, {0, y}, {kInnerWidth, 150}).Object();
    options.lb_InputField = Styled(AddTag(well, Hue::Purple, "", {0, 76}, 320).label, StyleElement::Text);
    AddImage(well, "round-purple", {-198, -4}, Vec2(100));
    options.ProfileImage = AddIcon(well, "glyph-account", {-198, 0}, 68);
    options.GooglePlay = AddConnectedMark(well, "GooglePlay");
    options.GameCenter = AddConnectedMark(well, "GameCenter");
    options.DisplayName = AddLabel(well, "", OnCream(34, TextAlign::Left), {54, 18}, {376, 44});
    options.userID = AddLabel(well, "", OnCream(19, TextAlign::Left), {54, -34}, {376, 56});

    // The well is 150 high and a button 92, so 130 between their centres leaves 130 - 75 - 46 = 9
    // between the edges.
    const float lower = y - 130;
    options.SaveText =
        AddOption(body, "Save", Hue::Green, "glyph-cloud-up", {-kColumn, lower}, {&options, &OptionPopup::Save})
            .Object()
            .Add<TextLocalization>(kTextSave);
    options.LoadText =
        AddOption(body, "Load", Hue::Orange, "glyph-cloud-down", {kColumn, lower}, {&options, &OptionPopup::Load})
            .Object()
            .Add<TextLocalization>(kTextLoad);

    auto& connector = options.Object().Add<FirebaseAuthConnector>();
    connector.AllowAnonymous = false;
    // Copied from the popup, so BuildOptions must have set OSSettings before it calls AddAccount.
    connector.OSSettings = options.OSSettings;
    options.FirebaseAuthConnector = connector;
    options.DisplayFailMessageFalse = MakeVariable<BoolVariable>("Options.DisplayFailMessage");
}

void AddSmallPrint(OptionPopup& options, SceneObject& body, float y) {
    constexpr Vec2 kVersionSize{400, 36};
    options.TermsofServiceLabel = AddLink(body, "Terms", {-kColumn, y}, {&options, &OptionPopup::OpenTermsOfService});
    options.PrivacyPolicyLabel = AddLink(body, "Privacy", {kColumn, y}, {&options, &OptionPopup::OpenPrivacyPolicy});
    // The version is a button under a label of the same size, so a press anywhere on the text is
    // passed to the popup. The debug console is enabled by ActivateDevelopMode and not by the
    // press itself.
    ui::Button& version = AddButton(body, "Version", {0, y - 50}, kVersionSize,
                                    {&options, &OptionPopup::IncreaseDevelopmentActivationCount});
    options.appVersion = AddLabel(version.Object(), "", Caption(20), {}, kVersionSize);
    options.ActivateDevelopMode.Add(Raising(PerRun<StartupAssets>().EnableDebugConsole));
}

void AddLanguage(SceneObject& list, Language language) {
    constexpr Vec2 kSize{254, 84};
    // Used below as the language of the label's style, so that each name is set in its own
    // language and not in the one currently chosen.
    const std::string code = TableDatabaseSystem::ConvertToString(language);
    // Created without a callback, because the element that handles the click is added to this very
    // button and does not exist yet.
    ui::Button& button = AddButton(list, std::string(ToString(language)), {}, kSize);
    AddImage(*button.Face, "card", {}, kSize + Vec2(0, 6));

    auto& element = button.Object().Add<LanguageElement>();
    element.Language = language;
    // The gold card covers the plain one and carries the check mark as its child, so switching
    // this one object shows or hides both. The name is added afterwards and therefore stays on
    // top.
    element.CheckBox = AddImage(*button.Face, "card-gold", {}, kSize + Vec2(0, 6)).Object();
    AddIcon(*element.CheckBox, "check-mark", {-104, 26}, 48);
    button.Clicked.Add({&element, &LanguageElement::Select});
    // The language serves as the index, and at() throws if the enumeration has a value beyond the
    // list of names.
    AddLabel(*button.Face, kLanguageNames.at(ToInt(language)), OnCream(30), {0, 4}, {200, 56}).Style.language = code;
}

} // namespace

void BuildOptions(const GameScene& scene) {
    const auto& settings = PerRun<SettingsAssets>();
    SceneObject& popup = scene.Popup(PopupSlot::kOptions);
    auto& options = popup.Add<OptionPopup>();
    options.ApplicationSettings = settings.Application;
    options.Development = settings.Development;
    options.Customer = settings.Customer;
    options.OSSettings = settings.OS;

    const PopupFrame frame = AddPopupFrame(popup, "", {kWidth, 900}, {&options, &OptionPopup::BackButtonClick});
    options.title = Styled(frame.title, StyleElement::Title);
    AddSwitches(options, frame.body, 280);
    AddPages(options, frame.body, 172);
    AddAccount(options, frame.body, -86);
    AddSmallPrint(options, frame.body, -306);
    AnimateAsParent(popup, frame.body);
}

void BuildLanguages(const GameScene& scene) {
    SceneObject& popup = scene.Popup(PopupSlot::kLanguage);
    auto& languages = popup.Add<LanguagePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kWidth, 920}, {&languages, &LanguagePopup::ExitClick});
    languages.titletxt = Styled(frame.title, StyleElement::Title);

    // Two columns of 260 fill the inner width of 520. The 15 languages need 8 rows of 90, 720 in
    // all, within a frame 920 high.
    SceneObject& list = AddGrid(frame.body, "Languages", {0, -36}, {260, 90}, 2).Object();
    // The index is cast straight to a Language, which requires the enumeration to count from 0
    // without gaps, in the order of the names: 0 gives the first name and 14 the last.
    for (int index = 0; index < std::ssize(kLanguageNames); ++index) {
        AddLanguage(list, static_cast<Language>(index));
    }
    languages.LanguageChanged.Add([] {
        // The lobby is asked at the moment of the change, and is told only while its HUD is
        // visible.
        if (const auto& lobby = PerRun<LobbyAssets>(); lobby.HudVisible->Value()) {
            lobby.ChangeLanguage->Raise();
        }
    });
    // Looks up the component that BuildOptions added to the other popup, so that the options, too,
    // show their texts anew.
    languages.LanguageChanged.Add({scene.Popup(PopupSlot::kOptions).Get<OptionPopup>(), &OptionPopup::ShowTexts});
    AnimateAsParent(popup, frame.body);
}

} // namespace palq
