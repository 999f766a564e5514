/*
 * Builds the gold box of a result: a small box in the frame and two reveals that cover the screen,
 * one for coins and one for a character. Both reveals come from the same routine and differ in
 * name and prize. The GoldBoxPopup holds their sequencers and takes the click on either one's skip
 * button.
 */
#include "game/match/hud/AnimationSequencer.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/screens/match/GoldBoxPopup.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/MatchPopups.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextSkip = 301;
constexpr int kTextGoldBox = 920017;

/// After the stars have landed, the box comes up large, rattles, and opens on the prize.
AnimationSequencer& AddReveal(GoldBoxPopup& box, SceneObject& screen, std::string name, std::string_view prize) {
    constexpr int kAboveTheResult = 4;
    constexpr float kBoxSize = 320;
    constexpr float kStarsSeconds = 2;
    constexpr float kRattleSeconds = 0.9f;
    constexpr float kPrizeSeconds = 1.1f;

    // The screen must already have its panel, since the reveal's depth is counted from it.
    SceneObject& reveal =
        AddPanel(screen, std::move(name), screen.Get<ui::Panel>()->Depth() + kAboveTheResult).Object();
    reveal.SetActive(false);
    // Added before the two boxes, so that its dimmer and rays lie behind them, and kept apart so
    // that they stay when the boxes change places.
    SceneObject& stage = AddGroup(reveal, "Stage");
    AddDimmer(stage);
    AddRays(stage, {}, 1100, Color::Hex(0xffd24a));
    Localized(AddLabel(stage, "", OnColor(Hue::Gold, 72), {0, 380}, {600, 100}), kTextGoldBox);
    // Just under the box, above the native ad that the result may show.
    const PillButton skip =
        AddPillButton(stage, "SkipGoldBox", Hue::Blue, "", {0, -270}, {&box, &GoldBoxPopup::OnClickSkip}, {200, 64});
    Localized(skip.label, kTextSkip);

    SceneObject& closed = AddGroup(reveal, "Closed", {0, -60});
    // The shake works on the icon and the pop on the group around it, so the two animations do not
    // move the same object.
    AddIcon(closed, "gold-box", {}, kBoxSize).Object().Add<AnimationShake>();
    PopIn(closed);
    PlayWhenShown(closed, "AFX_PropsPopupOpen");

    SceneObject& opened = AddGroup(reveal, "Opened", {0, -60});
    AddIcon(opened, "gold-box-open", {}, kBoxSize);
    PopIn(AddIcon(opened, prize, {0, 250}, 220).Object());
    AddBurst(opened, "twinkle", {0, 60}, 28, 72, 320);
    // A count of 0 gives the fountain a rate of 0, so the character's reveal throws no coins; 30
    // coins within 0.4 seconds make a rate of 75.
    AddCoinFountain(opened, {0, 40}, prize.starts_with("coins") ? 30 : 0);
    PlayWhenShown(opened, "AFX_PropsReward");

    auto& sequencer = reveal.Add<AnimationSequencer>();
    // Each step waits its seconds and then shows or hides its object. The last one shows what is
    // already visible, so it only holds the prize: 2 + 0.9 + 1.1 makes 4 seconds in all.
    sequencer.Animations = {{kStarsSeconds, true, stage},
                            {0, true, closed},
                            {kRattleSeconds, false, closed},
                            {0, true, opened},
                            {kPrizeSeconds, true, opened}};
    return sequencer;
}

} // namespace

GoldBoxPopup& AddGoldBox(SceneObject& frame, Vec2 boxAt, SceneObject& screen) {
    constexpr float kSize = 80;
    auto& box = AddGroup(frame, "GoldBox", boxAt).Add<GoldBoxPopup>();
    // Both icons stand in the same place, as two states of one box.
    box.ClosedGoldBox = AddIcon(box.Object(), "gold-box", {}, kSize).Object();
    box.OpendGoldBox = AddIcon(box.Object(), "gold-box-open", {}, kSize).Object();
    PopIn(*box.OpendGoldBox);
    box.GoldBox = AddReveal(box, screen, "GoldReveal", "coins-3");
    box.CharacterSequencer = AddReveal(box, screen, "CharacterReveal", "mascot-cheering");
    return box;
}

} // namespace palq
