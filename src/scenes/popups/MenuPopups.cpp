/*
 * Builds the popups that belong to the menu, some here and the others through their own builders.
 * Each one here follows the same path: add the component to the popup's object, make a frame whose
 * closing action calls that component, fill the frame's body and hand the labels over, and set up
 * the animation last. Labels start blank, and get their words from the component or, by a text id,
 * from Localized.
 */
#include "scenes/popups/MenuPopups.hpp"

#include "game/platform/ads/NativeAdTargetPin.hpp"
#include "game/screens/popups/GameCenterPopup.hpp"
#include "game/screens/popups/GameQuitPopup.hpp"
#include "game/screens/popups/NormalPopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/popups/RewardPopups.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

// Ids of texts for Localized, the titles apart from the hints that go under them.
constexpr int kTextOk = 10;
constexpr int kTextFreeCoins = 930011;
constexpr int kTextShare = 930010;
constexpr int kTextSignInHint = 940004;
constexpr int kTextFreeCoinsHint = 940005;
constexpr int kTextShareHint = 940006;

void BuildQuit(SceneObject& popup) {
    // Two of these, centred at -118 and 118, leave a gap of 8 between them.
    constexpr Vec2 kAnswerSize{228, 96};
    auto& quit = popup.Add<GameQuitPopup>();
    quit.UseNativeAd = PerRun<ShellAssets>().UseNativeAd;
    quit.QuitEvent.Add(Raising(PerRun<ShellAssets>().Quit));

    // A group around both the frame and the place of the ad. It is what gets animated at the end,
    // so the ad's place moves along with the card.
    SceneObject& body = AddGroup(popup, "Body");
    const PopupFrame frame = AddPopupFrame(body, "", {kPopupWidth, 620}, {&quit, &GameQuitPopup::KeepPlay});
    quit.Layout = frame.body;
    // At this height the frame, 620 tall, ends at -160 and leaves the space below it to the ad,
    // whose pin is at -325.
    quit.NativeLayoutLocalPosition = {0, 150, 0};
    quit.title = frame.title;
    AddIcon(frame.body, "mascot-sad", {0, 90}, 220);
    quit.info = AddLabel(frame.body, "", OnCream(34), {0, -76}, {450, 110});
    quit.quit =
        AddPillButton(frame.body, "Quit", Hue::Orange, "", {-118, -196}, {&quit, &GameQuitPopup::GameQuit}, kAnswerSize)
            .label;
    quit.keepgame = AddPillButton(frame.body, "KeepPlaying", Hue::Green, "", {118, -196},
                                  {&quit, &GameQuitPopup::KeepPlay}, kAnswerSize)
                        .label;

    // The ad stands free under the biscuit, which is the same with and without it.
    quit.BG = AddGroup(body, "WithoutAd");
    quit.BGForNativeAds = AddGroup(body, "NativeAd", {0, -325});
    quit.BGForNativeAds->Add<NativeAdTargetPin>().PinName = "Quit";
    AnimateAsParent(popup, body);
}

// References to labels that the scene owns. Both must be given when it is made, and it must not
// outlive the popup.
struct AwardButtons {
    ui::Label& achievements;
    ui::Label& leaderboards;
};

// Adds the same two buttons to whichever group it is given, the upper one at `y`. The lower is 104
// further down, which leaves 8 between buttons 96 tall.
AwardButtons AddAwardButtons(GameCenterPopup& awards, SceneObject& group, float y) {
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the label. The reference stays good after `pill` is gone, as the label belongs to the
    // scene.
    const auto add = [&](const char* name, Hue hue, const char* glyph, float at, Callback<> onClick) -> ui::Label& {
        const PillButton pill = AddPillButton(group, name, hue, "", {0, at}, std::move(onClick), {420, 96});
        pill.AddLeadingIcon(glyph);
        return pill.label;
    };
    return {add("Achievements", Hue::Green, "glyph-medal", y, {&awards, &GameCenterPopup::GotoAhievement}),
            add("Leaderboards", Hue::Blue, "glyph-trophy", y - 104, {&awards, &GameCenterPopup::GoToLeaderBoard})};
}

void BuildAwards(SceneObject& popup) {
    auto& awards = popup.Add<GameCenterPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 660}, {&awards, &GameCenterPopup::BackButtonClick});
    // One heading serves both states, so a text written through either name replaces the other.
    awards.login_title = awards.logout_title = frame.title;
    AddRays(frame.body, {0, 110}, 300);
    AddIcon(frame.body, "tournament-cup", {0, 110}, 170);

    // The signed-in and signed-out groups are both built over the same area, and the popup holds a
    // reference to each so that it can show the one that applies.
    awards.Sign_in = AddGroup(frame.body, "SignedIn");
    const AwardButtons in = AddAwardButtons(awards, *awards.Sign_in, -80);
    awards.login_achievement = in.achievements;
    awards.login_leaderboard = in.leaderboards;

    awards.Sign_out = AddGroup(frame.body, "SignedOut");
    Localized(AddLabel(*awards.Sign_out, "", Caption(), {0, -22}, {440, 64}), kTextSignInHint);
    // Starts 32 lower than the signed-in pair to make room for the hint, which ends at -54; the
    // upper button begins at -64.
    const AwardButtons out = AddAwardButtons(awards, *awards.Sign_out, -112);
    awards.logout_achievement = out.achievements;
    awards.logout_leaderboard = out.leaderboards;
    AnimateAsParent(popup, frame.body);
}

// A popup with a picture, a text and one button, used for both free coins and sharing. Its texts
// are fixed by id, so the component has no labels to fill.
void BuildHint(SceneObject& popup, int title, std::string_view picture, int text) {
    auto& hint = popup.Add<NormalPopup>();
    // The frame's own closing action and the Ok button do the same thing.
    const Callback<> close{&hint, &NormalPopup::ExitClick};
    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 620}, close);
    Localized(frame.title, title);
    AddIcon(frame.body, picture, {0, 100}, 180);
    Localized(AddLabel(frame.body, "", OnCream(), {0, -66}, {450, 130}), text);
    Localized(AddPillButton(frame.body, "Ok", Hue::Green, "", {0, -196}, close).label, kTextOk);
    AnimateAsParent(popup, frame.body);
}

} // namespace

// Options, languages, help and rewards find their own slots from the scene. The builders in this
// file take the popup's object instead, which lets BuildHint serve two slots.
void BuildMenuPopups(const GameScene& scene) {
    BuildOptions(scene);
    BuildLanguages(scene);
    BuildHelp(scene);
    BuildRewardPopups(scene);
    BuildQuit(scene.Popup(PopupSlot::kQuit));
    BuildAwards(scene.Popup(PopupSlot::kGameServices));
    BuildHint(scene.Popup(PopupSlot::kFreeReward), kTextFreeCoins, "gift-box", kTextFreeCoinsHint);
    BuildHint(scene.Popup(PopupSlot::kShare), kTextShare, "mascot-cheering", kTextShareHint);
}

} // namespace palq
