/*
 * Builds the popups that interrupt or end a level without clearing it: pause, the offer to
 * continue, and game over. Each builder adds the popup's controller, hands it the shared events of
 * FlowAssets, and then builds the frame, whose labels and buttons the controller receives to fill,
 * show or hide. Buttons call the controller, and the controller's events reach the running flow
 * through its routes. The continue popup holds two layouts at once, one with an offer and one
 * without.
 */
#include "game/core/settings/SettingsAssets.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "game/screens/match/GameOverPopup.hpp"
#include "game/screens/match/PausePopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/flow/MatchPopups.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextQuit = 37;
constexpr int kTextReplay = 204;
constexpr int kTextExtraMoves = 920004;
constexpr int kTextFree = 920005;
constexpr int kTextGiveUp = 920006;
constexpr int kTextLevelFailed = 920007;
constexpr int kTextCheerUp = 920008;
constexpr int kTextTryAgain = 920009;
constexpr int kTextOffers = 930008;

constexpr Vec2 kWideButton{360, 104};

// Makes an event that loops the given track when raised with true. Raised with false it stops the
// music without naming a track. The listener keeps its own copy of the name.
Ref<BoolEvent> AddMusicSwitch(SceneObject& popup, std::string music) {
    const auto event = Asset::Create<BoolEvent>("Pause.Toggle." + music);
    When(popup, event, Unowned{[music](bool on) {
             const auto& sound = PerRun<SoundAssets>();
             on ? sound.LoopMusic(music) : sound.StopMusic->Raise(false);
         }});
    return event;
}

void AddSoundSwitches(PausePopup& pause, SceneObject& body, Vec2 at) {
    constexpr Vec2 kApart{76, 0};
    // The sprite names are set first, because the buttons below take their first icon from them.
    pause.SoundOnSpriteName = "glyph-sound";
    pause.SoundOffSpriteName = "glyph-sound-off";
    pause.BGMOnSpriteName = "glyph-music";
    pause.BGMOffSpriteName = "glyph-music-off";
    pause.OnToggleSFX = Asset::Create<BoolEvent>("Pause.Toggle.Effects");
    pause.OnToggleMusic = AddMusicSwitch(pause.Object(), "BGM_Level");
    pause.OnToggleMusicWhichExistHunter = AddMusicSwitch(pause.Object(), "BGM_LevelHunter");

    SceneObject& well = AddWell(body, at, {360, 140}).Object();
    // The controller keeps the icons, not the buttons, so that it can change between the on and
    // off sprites.
    pause.effect_off = AddRoundButton(well, "Sound", Hue::Blue, pause.SoundOnSpriteName, -kApart,
                                      {&pause, &PausePopup::EffectSoundSetting})
                           .icon;
    pause.bgsound_off =
        AddRoundButton(well, "Music", Hue::Blue, pause.BGMOnSpriteName, kApart, {&pause, &PausePopup::BGSoundSetting})
            .icon;
}

/// One button with three faces.
void AddOfferButton(GameContinuePopup& offer, SceneObject& body, Vec2 at) {
    constexpr Vec2 kSize{456, 112};
    constexpr Vec2 kCaptionAt{0, 8};
    constexpr Vec2 kCaptionBox{390, 64};
    ui::Button& button = AddButton(body, "KeepPlaying", at, kSize, {&offer, &GameContinuePopup::ContinueMatch});
    AddImage(*button.Face, "pill-green", {}, kSize);
    Pulse(button.Object(), 1.03f);
    offer.KeepPlayButton = button.Object();
    const TextStyle style = OnColor(Hue::Green, 46);

    // Each face is a group of its own on the same button, so changing the offer means showing
    // another group; the click goes to ContinueMatch whichever is visible.
    offer.continueFree = AddGroup(*button.Face, "Free");
    offer.continueFree_Label = AddLabel(*offer.continueFree, "", style, kCaptionAt, kCaptionBox);
    ui::Image& tag = AddImage(*offer.continueFree, "flag-red", {168, 56}, {150, 60});
    tag.Object().SetLocalEulerAngles({0, 0, -8});
    Localized(AddLabel(tag.Object(), "", OnColor(Hue::Red, 26), {0, 4}, {104, 36}), kTextFree);

    offer.continueAds = AddGroup(*button.Face, "ForAd");
    AddIcon(*offer.continueAds, "glyph-video", kCaptionAt - Vec2(160, 0), 60);
    // Narrower and moved right to clear the video icon: the icon reaches from -190 to -130, and
    // the caption, 310 wide around 36, from -119 to 191.
    offer.continueAds_Label =
        AddLabel(*offer.continueAds, "", style, kCaptionAt + Vec2(36, 0), kCaptionBox - Vec2(80, 0));

    offer.continueGold = AddGroup(*button.Face, "ForGold");
    offer.continueGold_Label = AddLabel(*offer.continueGold, "", style, kCaptionAt, kCaptionBox);
    // Needs the finished caption, which it shrinks from 390 to 250 and moves 70 to the left. The
    // caption then ends at 55, the coin fills 55 to 111 and the price 111 to 195, the caption's
    // old right edge.
    offer.continueGold_Price = AddPrice(*offer.continueGold, *offer.continueGold_Label, Hue::Green);
}

// The layout with an offer. Its parts reach the controller as three objects, the well, the offer
// button and the group of other buttons, and all three have to be switched together.
void AddOffer(GameContinuePopup& offer, SceneObject& body) {
    constexpr Vec2 kOtherButton{224, 88};
    SceneObject& well = AddWell(body, {0, 56}, {456, 220}).Object();
    AddRays(well, {0, 26}, 230, Color::Hex(0xffc233));
    Bob(AddIcon(well, "item-move-plus", {0, 26}, 144).Object());
    Localized(AddLabel(well, "", OnColor(Hue::Blue, 42), {0, -72}, {420, 56}), kTextExtraMoves);
    offer.BG = well;
    AddOfferButton(offer, body, {0, -140});

    // Two buttons 224 wide at -116 and 116 leave a gap of 8 and together span 456, the width of
    // the well above.
    SceneObject& others = AddGroup(body, "Others", {0, -262});
    Localized(AddPillButton(others, "Replay", Hue::Orange, "", {-116, 0}, {&offer, &GameContinuePopup::RestartMatch},
                            kOtherButton)
                  .label,
              kTextReplay);
    Localized(AddPillButton(others, "GiveUp", Hue::Purple, "", {116, 0}, {&offer, &GameContinuePopup::Click_EndGame},
                            kOtherButton)
                  .label,
              kTextGiveUp);
    offer.KeepPlayRestartButton = others;
}

// The layout without an offer. Its well has the same top edge as the offer's, at 166, but reaches
// down to -174 instead of -54, so the two overlap and are meant to take turns.
void AddNoOffer(GameContinuePopup& offer, SceneObject& body) {
    // Both buttons stand here, one on top of the other, so only one of them may be shown at a
    // time.
    constexpr Vec2 kButtonAt{0, -250};
    offer.BGLarge = AddWell(body, {0, -4}, {456, 340}).Object();
    Bob(AddImage(*offer.BGLarge, "mascot-sad").Object());

    const PillButton again = AddPillButton(body, "TryAgain", Hue::Green, "", kButtonAt,
                                           {&offer, &GameContinuePopup::RestartMatch}, kWideButton);
    Localized(again.label, kTextTryAgain);
    offer.GameOverRestartButton = again.button.Object();

    const PillButton leave =
        AddPillButton(body, "Leave", Hue::Orange, "", kButtonAt, {&offer, &GameContinuePopup::EndMatch}, kWideButton);
    Localized(leave.label, kTextQuit);
    offer.GameOverLeaveButton = leave.button.Object();
}

} // namespace

// Closing the frame and pressing Resume do the same thing. Restarting and quitting go out as
// Replay and Abandon, which the running flow's routes answer.
void BuildPausePopup(SceneObject& popup) {
    const auto& assets = PerRun<FlowAssets>();
    auto& pause = popup.Add<PausePopup>();
    pause.OnRestart = assets.Replay;
    pause.OnExit = assets.Abandon;

    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 720}, {&pause, &PausePopup::resumeClick});
    pause.title = frame.title;
    AddSoundSwitches(pause, frame.body, {0, 164});

    // Each cell is a button plus 16 units, 376 by 120. The grid places the buttons, which is why
    // addChoice gives them no position.
    ui::Grid& column = AddGrid(frame.body, "Choices", {0, -110}, kWideButton + 16.0f, 1);
    const auto addChoice = [&](const char* name, Hue hue, Callback<> onClick) {
        return AddPillButton(column.Object(), name, hue, "", {}, std::move(onClick), kWideButton);
    };
    // The captions start empty and are not localized here; the controller gets the labels instead.
    pause.resume = addChoice("Resume", Hue::Green, {&pause, &PausePopup::resumeClick}).label;
    const PillButton replay = addChoice("Replay", Hue::Orange, {&pause, &PausePopup::RestartGame});
    pause.gameinfo = replay.label;
    pause.quit = addChoice("Quit", Hue::Red, {&pause, &PausePopup::QuitClick}).label;
    // A tournament's match hides Replay, and the grid has to be laid out again to close the gap.
    // The lambda refers to the button's scene object, because `replay` itself is gone once this
    // function returns.
    assets.SingleAttempt->PropertyChanged.Add({&column, [&column, &button = replay.button.Object()] {
                                                   button.SetActive(!PerRun<FlowAssets>().SingleAttempt->Value());
                                                   column.Reposition();
                                               }});

    AnimateAsParent(popup, frame.body);
    PlayWhenShown(popup, "AFX_PropsPopupOpen");
}

// Builds both layouts into one frame; which of them is seen is left to the controller. The three
// ways of continuing are separate events, so that a flow can tell them apart.
void BuildContinuePopup(SceneObject& popup) {
    constexpr Vec2 kSize{kPopupWidth, 740};
    const auto& assets = PerRun<FlowAssets>();
    auto& offer = popup.Add<GameContinuePopup>();
    offer.Gold = PerRun<ShellAssets>().Gold;
    offer.SingleAttempt = assets.SingleAttempt;
    offer.InitEvent.Add([] { PerRun<SoundAssets>().PlaySfx->Raise("JGL_LevelFail"); });
    offer.ExitEvent = assets.Abandon;
    offer.RestartEvent = assets.Replay;
    offer.ContinueFreeEvent = assets.ContinueFree;
    offer.ContinueAdEvent = assets.ContinueForAd;
    offer.ContinueGoldEvent = assets.ContinueForGold;
    offer.DevelopmentSetting = PerRun<SettingsAssets>().Development;
    offer.Game = PerRun<SettingsAssets>().Game;
    // Hangs on the popup and not on the frame's body, so it keeps its corner while the body is
    // animated.
    offer.nowgold = AddWallet(popup);

    const PopupFrame frame = AddPopupFrame(popup, "", kSize, {&offer, &GameContinuePopup::EndMatch}, {0, -10});
    offer.title = frame.title;
    offer.infotxt = AddLabel(frame.body, "", OnCream(42), {0, 218}, {440, 84});
    AddOffer(offer, frame.body);
    AddNoOffer(offer, frame.body);

    // It comes and goes with the offer.
    const RoundButton packages = AddRoundButton(*offer.BG, "Packages", Hue::Purple, "package-2", {0, -520},
                                                {&offer, &GameContinuePopup::SpecialiconClick}, 124);
    Localized(packages.AddCaption(Hue::Purple, ""), kTextOffers);
    // Animated as a banner, unlike the other two popups here; the preview's flow moves this popup
    // to the bottom after the player continues.
    AnimateAsBanner(popup, frame.body);
}

// Offers no way to continue: the one button restarts, and closing the frame goes through
// BackButtonClick. The texts are fixed, so they are localized here and the controller needs no
// labels.
void BuildGameOverPopup(SceneObject& popup) {
    auto& gameOver = popup.Add<GameOverPopup>();
    gameOver.OnRestart = PerRun<FlowAssets>().Replay;
    gameOver.OnExit = PerRun<FlowAssets>().Abandon;

    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 700}, {&gameOver, &GameOverPopup::BackButtonClick});
    Localized(frame.title, kTextLevelFailed);
    Bob(AddImage(frame.body, "mascot-sad", {0, 96}).Object());
    Localized(AddLabel(frame.body, "", OnCream(34), {0, -108}, {450, 100}), kTextCheerUp);
    Localized(AddPillButton(frame.body, "TryAgain", Hue::Green, "", {0, -232},
                            {&gameOver, &GameOverPopup::RestartMatch}, kWideButton)
                  .label,
              kTextTryAgain);
    AnimateAsParent(popup, frame.body);
}

} // namespace palq
