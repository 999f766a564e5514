/*
 * Builds the lower part of the HUD: the pause button, the bar of power items, the hunters' target,
 * the skip button and the veils for the time an item or a fox is being placed. AddHudBottom
 * creates the widgets and leaves them in the fields of MatchFrameViewModel, which switches them
 * later. The buttons decide nothing themselves: they raise the shared Menu event with their own
 * object, and the view model holds that same event as its MenuCommand. Depth keeps locks over
 * counts and veils over the bar, so new widgets have to fit into that order.
 */
#include <fmt/format.h>

#include "engine/motion/Animator.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/hud/GoalItem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "scenes/hud/HudParts.hpp"
#include "scenes/hud/HudScene.hpp"
#include "scenes/match/MatchScene.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextSkip = 301;
constexpr int kTextUseItem = 910004;
constexpr int kTextPlaceFox = 910005;

// The veils use these same places, so that they stay on top of what they darken when the layout
// changes.
constexpr Vec2 kPausePlace{-272, 78};
constexpr Vec2 kBarPlace{76, 76};
constexpr Vec2 kBarSize{540, 148};
/// On the shelf between the board and the bar.
constexpr Vec2 kShelfPlace{0, 222};
constexpr Color kVeil = kDusk.WithAlpha(0.55f);

// The icon is a sprite's name, and the pin is the name by which a tutorial page finds the button.
struct PowerItemLook {
    std::string_view icon;
    std::string_view pin;
};

// The position here is the item's index in all of the view model's List_CashItem fields.
constexpr std::array<PowerItemLook, MatchFrameViewModel::kPowerItems> kItemLooks{
    {{"item-hammer", "Hammer"}, {"item-bomb", "Bomb"}, {"item-rainbow", "Rainbow"}}};

// Raises the event with the pressed button's object, which is how the receiver tells the buttons
// apart.
void SendToMenu(ui::Button& button) {
    const auto press = [&button] {
        SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
        PerRun<HudAssets>().Menu->Raise(button.Object());
    };
    button.Clicked.Add({&button, press});
}

SceneObject& AddUnlockGlow(SceneObject& button) {
    SceneObject& glow = AddGroup(button, "JustUnlocked");
    // Moves the glow behind the button's face, which was there first.
    glow.SetSiblingIndex(0);
    ui::Image& rays = AddImage(glow, "sun-rays", {}, Vec2(230));
    rays.Color = Color::Hex(0xffcb2b);
    rays.Object().Add<AnimationRotator>().Speed = -40;
    AddImage(glow, "soft-glow", {}, Vec2(190)).Color = Color::Hex(0xffcb2b);
    // The last key equals the first, so the loop closes without a jump.
    glow.Add<Animator>().AddState("Breathe", Clip().Scale(glow, {{0, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}).Looping());
    return glow;
}

// Builds the item at an index from 0 to kPowerItems - 1; any other makes kItemLooks.at throw. All
// four states, glow, count, plus and lock, are made at once, and the view model shows those that
// apply.
void AddPowerItem(SceneObject& bar, MatchFrameViewModel& hud, int index) {
    constexpr float kSpacing = 162;
    constexpr Vec2 kCorner{50, -26};
    const PowerItemLook& look = kItemLooks.at(index);
    // Puts the three buttons at -170, -8 and 154 in the bar.
    const Vec2 at(static_cast<float>(index - 1) * kSpacing - 8, 3);
    ui::Button& button = AddRoundButton(bar, fmt::format("C_Item{}", index + 1), Hue::Blue, look.icon, at).button;
    SendToMenu(button);
    AddTutorialPin(button.Object(), std::string(look.pin), kRoundSpotlight);
    hud.List_CashItemUnLockEffect.at(index) = AddUnlockGlow(button.Object());

    // The plate is the label's child, so that it swells and hides with it.
    ui::Label& count = AddLabel(*button.Face, "", OnColor(Hue::Red, 26), kCorner, {34, 34});
    AddImage(count.Object(), "badge", {0, -2});
    count.Depth = 1;
    hud.List_CashItemLabel.at(index) = count;

    // Sits in the same corner as the count, in whose place it is meant to be seen.
    SceneObject& plus = AddImage(*button.Face, "badge-green", kCorner).Object();
    AddIcon(plus, "glyph-plus", {0, 2}, 28);
    hud.List_CashItemPlus.at(index) = plus;

    ui::Image& cover = AddImage(*button.Face, "round-stone");
    ui::Image& shadow = AddIcon(cover.Object(), look.icon, {0, 3}, 70);
    shadow.Color = OutlineOf(Hue::Stone).WithAlpha(0.55f);
    ui::Image& lockPlate = AddImage(cover.Object(), "round-stone", kCorner, Vec2(58));
    ui::Image& lock = AddIcon(lockPlate.Object(), "glyph-lock", {0, 2}, 34);
    // The count has depth 1, so at depth 2 the whole lock covers it even if it is still active.
    for (ui::Widget* part : {&cover, &shadow, &lockPlate, &lock}) {
        part->Depth = 2;
    }
    hud.List_CashItemLock.at(index) = cover.Object();
}

/// A speech bubble on the shelf, over the veils.
void AddHint(SceneObject& parent, int text) {
    constexpr int kDepth = MatchFrameViewModel::kBlockerDepth;
    ui::Image& bubble = AddImage(parent, "bubble", kShelfPlace, {560, 100});
    bubble.Depth = kDepth;
    AddTableLabel(bubble.Object(), text, OnCream(30), {0, 3}, {500, 64}).Depth = kDepth;
}

// Only darkens. A caller that wants taps stopped has to make the veil solid.
ui::Image& AddVeil(SceneObject& parent, std::string_view shape, Vec2 at, Vec2 size) {
    ui::Image& veil = AddImage(parent, shape, at, size);
    veil.Color = kVeil;
    veil.Depth = MatchFrameViewModel::kBlockerDepth;
    return veil;
}

/// The board stays open to the tap that is waited for, and the bar to the choice of another item.
void AddBlockers(SceneObject& bottom, MatchFrameViewModel& hud) {
    hud.UI_Block = AddGroup(bottom, "Choosing");
    // The pause button is blocked as well as darkened. The bar's veil below is not solid and lets
    // taps through.
    AddVeil(*hud.UI_Block, "round-pink", kPausePlace, Vec2(kRoundSize)).Solid = true;
    AddVeil(*hud.UI_Block, "card", kBarPlace, kBarSize);
    AddHint(*hud.UI_Block, kTextUseItem);

    hud.UI_JellyFoxText = AddGroup(bottom, "PlacingFox");
    // A bare widget without a picture: while a fox is being placed the bar takes no taps, yet
    // looks as before.
    auto& barBlocker = AddGroup(*hud.UI_JellyFoxText, "BarBlocker", kBarPlace).Add<ui::Widget>(kBarSize);
    barBlocker.Solid = true;
    barBlocker.Depth = MatchFrameViewModel::kBlockerDepth;
    AddHint(*hud.UI_JellyFoxText, kTextPlaceFox);
}

/// One cheese takes every bite. It stands on a plate that only hunter levels put out.
void AddHunterTarget(SceneObject& bottom, MatchFrameViewModel& hud) {
    const Ref plate = AddImage(bottom, "round-gold", kShelfPlace, Vec2(132)).Object();
    AddTutorialPin(*plate, "HunterTarget", kRoundSpotlight);
    // Decided anew at each stage start, when LevelData must already be loaded. The wiring hangs on
    // the HUD's object and not on the plate, which this handler may have switched off.
    When(hud.Object(), PerRun<MatchAssets>().OnStartStage,
         {plate, [plate] { plate->SetActive(MatchModel::Instance->LevelData->isHunterMission); }});

    SceneObject& object = AddGroup(*plate, "Cheese", {0, 4});
    auto& target = object.Add<HunterTargetItem>();
    target.Immutable = true;
    target.m_Sprite = AddIcon(object, "hunter-target", {}, 92);
    constexpr Vec2 kCorner{52, -38};
    target.m_Label = AddBadge(object, "", kCorner).label;
    target.m_Check = AddIcon(object, "glyph-close", kCorner + Vec2(0, 2), 24).Object();

    SceneObject& cheese = target.m_Sprite->Object();
    // Both tracks end where they began, at scale 1 and turn 0, so the next bite starts from rest.
    const Clip bitten = Clip()
                            .Scale(cheese, {{0, 1}, {0.08f, 0.7f}, {0.25f, 1.15f}, {0.45f, 1}})
                            .Turn(cheese, {{0, 0}, {0.1f, 16}, {0.2f, -12}, {0.3f, 7}, {0.45f, 0}});
    // The empty state comes first, so the cheese rests until it is bitten. The other takes its
    // name from the constant of HunterTargetItem, so that the two can't drift apart.
    target.DamageAnimation =
        object.Add<Animator>().AddState("Whole").AddState(std::string(HunterTargetItem::kDamageClip), bitten);
    hud.m_ListHunterTargetItem.emplace_back(target);
}

} // namespace

void AddHudBottom(SceneObject& bottom, MatchFrameViewModel& hud) {
    // The tallest thing on the shelf is the hunters' plate, which reaches 222 + 66 = 288. Moving
    // down by 320 takes it wholly off the screen.
    hud.BottomUIHidePosition = {0, -320};
    hud.OptionButton = AddRoundButton(bottom, "Pause", Hue::Pink, "glyph-pause", kPausePlace).button;
    SendToMenu(*hud.OptionButton);

    SceneObject& bar = AddCard(bottom, kBarPlace, kBarSize).Object();
    for (int index = 0; index < MatchFrameViewModel::kPowerItems; ++index) {
        AddPowerItem(bar, hud, index);
    }
    AddHunterTarget(bottom, hud);

    const PillButton skip = AddPillButton(bottom, "BonusSkip", Hue::Orange, "", kShelfPlace);
    skip.label.Object().Add<TextLocalization>(kTextSkip);
    SendToMenu(skip.button);
    hud.BonusSkipButton = skip.button.Object();

    // Added last, so the veils come after the widgets they cover. Skip button, item veil and fox
    // hint all start hidden, and the fields have to be filled before the loop below reads them.
    AddBlockers(bottom, hud);
    for (const Ref<SceneObject>& hidden : {hud.BonusSkipButton, hud.UI_Block, hud.UI_JellyFoxText}) {
        hidden->SetActive(false);
    }
}

} // namespace palq
