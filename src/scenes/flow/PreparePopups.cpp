/*
 * Builds the popup that opens before a match, the popup that sells boosters, and the landing
 * animations of boosters. Each build function first adds the popup's component, then makes the
 * widgets and stores them in its fields, so the component has to exist before any helper runs. A
 * booster's buttons raise an event of their slot, which is passed on as a shared event that
 * carries the booster's name. The lists about boosters are filled in the order of kBoosterLooks,
 * and an index must mean the same booster in all of them.
 */
#include "engine/motion/Animator.hpp"
#include "game/screens/match/BuyBoostItemPopup.hpp"
#include "game/screens/match/GamePreparePopup.hpp"
#include "game/screens/popups/MissionMenuView.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/flow/MatchPopups.hpp"
#include "scenes/hud/HudScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextBoosters = 920002;
constexpr int kTextHard = 920003;
constexpr int kTextPlay = 930002;

constexpr Vec2 kWellSize{468, 180};
// Half of the well's height of 180, which centres the tag on the well's upper edge. Change the two
// together.
constexpr Vec2 kWellTagAt{0, 90};
constexpr float kWellTagWidth = 240;

// Builds a row for exactly this many goals. The icons go into miconlist from left to right, and
// each amount is a child of its icon, so that it moves and hides with it.
MissionMenuView& AddGoalRow(SceneObject& well, int goals) {
    constexpr float kIconSize = 88;
    // Four icons at 110 take 3 * 110 + 88 = 418 of the well's 468. At 136 they would take 496 and
    // stick out.
    const float spacing = goals < 4 ? 136 : 110;
    auto& row = AddGroup(well, fmt::format("Goals{}", goals), {0, 10}).Add<MissionMenuView>();
    row.SpriteSettings = PerRun<HudAssets>().GoalSprites;
    for (int goal = 0; goal < goals; ++goal) {
        // Centres the row on zero: three goals stand at -136, 0 and 136, four at -165, -55, 55 and
        // 165.
        const float x = spacing * (static_cast<float>(goal) - static_cast<float>(goals - 1) / 2);
        SceneObject& icon = AddIcon(row.Object(), "Dummy", {x, 0}, kIconSize).Object();
        AddLabel(icon, "", OnCream(38), {0, -66}, {100, 48});
        row.miconlist.emplace_back(icon);
    }
    return row;
}

// Makes a row for each number of goals from one to four, added in ascending order, so that the row
// for n goals is missionmenu[n - 1]. The rows and the score label share the middle of the well and
// would overlap if shown together.
void AddGoals(GamePreparePopup& prepare, SceneObject& body, Vec2 at) {
    constexpr int kMostGoals = 4;
    SceneObject& well = AddWell(body, at, kWellSize).Object();
    prepare.missiontxt = AddTag(well, Hue::Pink, "", kWellTagAt, kWellTagWidth).label;
    prepare.missionscore = AddLabel(well, "", OnCream(54), {0, -8}, {420, 100});
    for (int goals = 1; goals <= kMostGoals; ++goals) {
        prepare.missionmenu.emplace_back(AddGoalRow(well, goals));
    }
}

/// An event that passes the booster's name on.
Ref<GameEvent> AddSlotEvent(SceneObject& slot, const Ref<StringEvent>& choice, BoostItemType type) {
    // The name joins the shared event's name with the booster type, which tells the slots' events
    // apart.
    const auto event = Asset::Create<GameEvent>(fmt::format("{}.{}", choice->Name(), type));
    // The handler keeps its own copies of the reference and the type, because it runs long after
    // this function has returned.
    When(slot, event, {choice, [choice, type] { choice->Raise(ToString(type)); }});
    return event;
}

/// The four looks of one booster, of which the popup shows one.
void AddBoosterSlot(GamePreparePopup& prepare, SceneObject& well, const BoosterLook& booster, Vec2 at) {
    constexpr float kSize = 124;
    constexpr Vec2 kCorner{42, -40};
    const auto& assets = PerRun<FlowAssets>();
    const std::string name = ToString(booster.type);
    SceneObject& slot = AddGroup(well, name + "Slot", at);
    // Both events belong to this slot alone. They go to the popup's lists as well as to the
    // buttons below.
    const Ref<GameEvent> toggle = AddSlotEvent(slot, assets.ToggleBooster, booster.type);
    const Ref<GameEvent> buy = AddSlotEvent(slot, assets.BuyBooster, booster.type);
    prepare.BoostItemSelectEvents.push_back(toggle);
    prepare.BoostItemEmptyEvents.push_back(buy);
    // Makes a round button that raises the given event and clicks audibly. The sound asset is
    // looked up at the moment of the click, so nothing local is held by that handler.
    const auto addLook = [&](std::string buttonName, Hue hue, const Ref<GameEvent>& event) -> ui::Button& {
        ui::Button& button =
            AddRoundButton(slot, std::move(buttonName), hue, booster.sprite, {}, Raising(event), kSize).button;
        button.Clicked.Add([] { PerRun<SoundAssets>().PlaySfx->Raise("AFX_PropsClickButton"); });
        return button;
    };

    ui::Button& owned = addLook(name, Hue::Blue, toggle);
    AddBadge(*owned.Face, "", kCorner);
    prepare.BoostItemSelectObjects.emplace_back(owned.Object());

    // Shares the toggle event with the owned look, so a tap on either sends the same booster name.
    // Only the empty look raises the buy event.
    ui::Button& chosen = addLook(name + "Chosen", Hue::Gold, toggle);
    PopIn(AddIcon(*chosen.Face, "check-mark", kCorner, 56).Object());
    prepare.BoostItemSelectedObjects.emplace_back(chosen.Object());

    ui::Button& empty = addLook("Buy" + name, Hue::Blue, buy);
    AddIcon(AddBadge(*empty.Face, "", kCorner, Hue::Green).plate.Object(), "glyph-plus", {0, 2}, 28);
    prepare.BoostItemEmptyObjects.emplace_back(empty.Object());

    // A plain image instead of a button: a locked booster has no event to raise.
    SceneObject& locked = AddImage(slot, "round-stone", {}, Vec2(kSize)).Object();
    AddIcon(locked, "glyph-lock", {0, 4}, 62);
    AddBadge(locked, "", kCorner);
    prepare.BoostItemLockObjects.emplace_back(locked);
}

void AddBoosters(GamePreparePopup& prepare, SceneObject& body, Vec2 at) {
    constexpr float kSpacing = 144;
    SceneObject& well = AddWell(body, at, kWellSize).Object();
    Localized(AddTag(well, Hue::Blue, "", kWellTagAt, kWellTagWidth).label, kTextBoosters);
    for (const BoosterLook& booster : kBoosterLooks) {
        // The place comes from the type's number and not from the loop: numbers 0, 1 and 2 stand
        // at -144, 0 and 144. The order of kBoosterLooks decides only the index in the popup's
        // lists.
        AddBoosterSlot(prepare, well, booster, {kSpacing * static_cast<float>(ToInt(booster.type) - 1), -8});
    }
}

// Adds one set of rays for each difficulty, calm at index 0 and fierce at index 1, and the flag
// for hard levels.
void AddDifficulty(GamePreparePopup& prepare, SceneObject& body) {
    constexpr Color kCalm = Color::Hex(0xffffff, 0.55f);
    constexpr Color kFierce = Color::Hex(0xff3d5a);
    for (const Color light : {kCalm, kFierce}) {
        SceneObject& rays = AddRays(body, {0, 200}, 1300, light).Object();
        // Puts the rays behind everything the body already holds. The fierce ones are moved last
        // and so end up below the calm ones.
        rays.SetSiblingIndex(0);
        prepare.DifficultBackgrounds.emplace_back(rays);
    }

    // The flag and its word share a group, so that they tilt and pulse as one.
    SceneObject& badge = AddGroup(body, "Hard", {-206, 446});
    badge.SetLocalEulerAngles({0, 0, 10});
    AddImage(badge, "flag-red", {}, {190, 72});
    Localized(AddLabel(badge, "", OnColor(Hue::Red, 32), {0, 4}, {140, 44}), kTextHard);
    Pulse(badge);
    prepare.DifficultSprite = badge;
}

// The booster hops from 260 up to 290 while it grows to 1.7, then drops to 0 at 0.4 and shrinks to
// 0.6 by 0.6. The glow is added first to lie behind it, and starts to spread at the same 0.4 at
// which the sound plays, so the three have to keep using kLandsAt.
void BuildBoosterLanding(SceneObject& object, const char* sprite) {
    constexpr float kLandsAt = 0.4f;
    constexpr float kEndsAt = 0.6f;
    ui::Image& glow = AddImage(object, "soft-glow");
    SceneObject& booster = AddImage(object, sprite).Object();
    object.Add<Animator>().AddState(
        "Land", Clip()
                    .Y(booster, {{0, 260}, {0.12f, 290, Ease::OutQuad}, {kLandsAt, 0, Ease::InQuad}})
                    .Scale(booster, {{0, 0}, {0.12f, 1.7f, Ease::OutQuad}, {kLandsAt, 0.8f}, {kEndsAt, 0.6f}})
                    .Scale(glow.Object(), {{kLandsAt, 0}, {kEndsAt, 1.8f, Ease::OutQuad}})
                    .Event(kLandsAt, [] { PerRun<SoundAssets>().PlaySfx->Raise("AFX_LevelSpawnItem"); }));
}

} // namespace

void BuildPreparePopup(SceneObject& popup) {
    constexpr Vec2 kSize{kPopupWidth, 800};
    const auto& assets = PerRun<FlowAssets>();
    auto& prepare = popup.Add<GamePreparePopup>();
    // These are the shared assets of the flow, not copies made for this popup. Whoever else holds
    // them sees the same values and events.
    prepare.Level = assets.PlayLevel;
    prepare.Difficult = assets.PlayDifficult;
    prepare.BoostItemLock = assets.BoostItemLock;
    prepare.BoostItemCounts = assets.BoostItemCounts;
    prepare.BoostItemsSelected = assets.BoostItemsSelected;
    prepare.PlayEvent = assets.Play;
    prepare.ExitEvent = assets.Abandon;

    const PopupFrame frame = AddPopupFrame(popup, "", kSize, {&prepare, &GamePreparePopup::BackButtonClick}, {0, -50});
    AddPeekingMascot(frame, kSize.y, "mascot-happy");
    AddDifficulty(prepare, frame.body);
    // The frame's ribbon shows the level, while the field called title is a separate label inside
    // the body.
    prepare.LevelLabel = frame.title;
    prepare.title = AddLabel(frame.body, "", OnColor(Hue::Pink, 46), {0, 262}, {440, 64});
    AddGoals(prepare, frame.body, {0, 104});
    // With wells 180 high, the goals reach down to 14 and the boosters up to -26. The gap of 40
    // makes room for the boosters' tag, whose centre lies on that upper edge.
    AddBoosters(prepare, frame.body, {0, -116});
    const PillButton play = AddPillButton(frame.body, "Play", Hue::Green, "", {0, -282},
                                          {&prepare, &GamePreparePopup::Click_MissionPop}, {320, 112});
    Localized(play.label, kTextPlay);
    Pulse(play.button.Object(), 1.04f);

    AnimateWithOwnClosing(popup, frame.body, GamePreparePopup::kClose, {&prepare, &GamePreparePopup::EndClose});
    PlayWhenShown(popup, "JGL_LevelStart");
}

void BuildBuyBoosterPopup(SceneObject& popup) {
    auto& shop = popup.Add<BuyBoostItemPopup>();
    // The same counts that the prepare popup holds, so a change made through one is there for the
    // other.
    shop.BoostItemCounts = PerRun<FlowAssets>().BoostItemCounts;
    shop.GoldLabel = AddWallet(popup);

    const PopupFrame frame = AddPopupFrame(popup, "", {kPopupWidth, 700}, {&shop, &BuyBoostItemPopup::BackButtonClick});
    shop.titletxt = frame.title;
    SceneObject& stand = AddGroup(frame.body, "Stand", {0, 130});
    AddRays(stand, {}, 300, Color::Hex(0xffc233));
    // All pictures lie on the same spot of the stand, one for each booster, and itemeffectlist
    // keeps them in the order of kBoosterLooks.
    for (const BoosterLook& booster : kBoosterLooks) {
        SceneObject& picture = AddIcon(stand, booster.sprite, {}, 180).Object();
        Bob(picture);
        shop.itemeffectlist.emplace_back(picture);
    }
    shop.itemname = AddLabel(frame.body, "", OnColor(Hue::Pink, 44), {0, -4}, {450, 60});
    shop.iteminfo = AddLabel(frame.body, "", OnCream(30), {0, -100}, {450, 116});

    const PillButton buy = AddPillButton(frame.body, "Buy", Hue::Green, "", {0, -232},
                                         {&shop, &BuyBoostItemPopup::BuyBoostItem}, {380, 104});
    shop.buylabel = buy.label;
    shop.itempricelabel = AddPrice(*buy.button.Face, buy.label, Hue::Green);
    shop.childpop = AnimateAsChild(popup, frame.body);
    PlayWhenShown(popup, "AFX_PropsPopupOpen");
}

// Returns one template for each entry of kBoosterLooks, in that order. MovePlus gets an empty
// template instead of being left out, because otherwise the boosters after it would move down by
// one index.
std::vector<Template> BoosterLandingTemplates() {
    std::vector<Template> landings;
    for (const BoosterLook& booster : kBoosterLooks) {
        // The look is copied into the builder, which runs when the template is used and not in
        // this loop.
        const auto build = [booster](SceneObject& object) { BuildBoosterLanding(object, booster.sprite); };
        landings.push_back(booster.type == BoostItemType::MovePlus ? Template() : Template("BoosterLanding", build));
    }
    return landings;
}

} // namespace palq
