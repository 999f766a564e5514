/*
 * Lays out the three cards at the top of the match HUD, for moves, goals and score, and pins them
 * as places the tutorial can point at. AddHudTop runs one builder per card, and the builders store
 * the labels, marks and gauge in the view model. Texts that change during play start empty, to be
 * filled in through those references.
 */
#include "engine/motion/Animator.hpp"
#include "game/match/hud/GoalItem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "scenes/hud/HudParts.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextLevel = 910001;
constexpr int kTextMoves = 910002;
constexpr int kTextGoals = 910003;

// Shared by the goals and score cards so that their edges line up: from 98 - 247 = -149 to 345,
// just right of the moves card, which ends at -155.
constexpr float kRightColumn = 98;
constexpr float kRightWidth = 494;

void AddMovesCard(SceneObject& top, MatchFrameViewModel& hud) {
    SceneObject& card = AddCard(top, {-250, -182}, {190, 228}).Object();
    AddTutorialPin(card, "Moves", kCardSpotlight);

    SceneObject& tag = AddImage(card, "tag-pink", {0, 92}, {176, 56}).Object();
    TextStyle heading = OnColor(Hue::Pink, 30);
    hud.LevelText = AddTableLabel(tag, kTextLevel, heading, {-29, 2}, {88, 40});
    // Changed between the two calls on purpose of layout: the word keeps the style's own
    // alignment, while the number starts at its left edge, next to the word.
    heading.align = TextAlign::Left;
    hud.LevelNumber = AddLabel(tag, "", heading, {47, 2}, {54, 40});

    hud.RightUI = AddImage(card, "plate-blue", {0, 0}, {136, 112}).Object();
    hud.MoveLabel = AddLabel(*hud.RightUI, "", OnColor(Hue::Blue, 76), {0, 5}, {112, 96});
    hud.MoveWarningColor = Color::Hex(0xff7b7b);
    AddTableLabel(card, kTextMoves, OnCream(24), {0, -70}, {136, 32});
}

GoalItem& AddGoalEntry(SceneObject& row, const MatchFrameViewModel& hud) {
    // The count and the check mark share this place, so showing both at once would overlap them.
    constexpr Vec2 kCountPlace{36, 0};
    SceneObject& object = AddGroup(row, "Goal");
    auto& entry = object.Add<GoalItem>();
    entry.SpriteSettings = hud.SpriteSettings;
    entry.m_Sprite = AddIcon(object, "Dummy", {-30, 0}, 70);
    entry.m_Label = AddLabel(object, "", OnCream(46), kCountPlace, {60, 60});
    entry.m_Check = AddImage(object, "check-mark", kCountPlace).Object();
    // The entry joins the list after this function returns, so the list is still empty for the
    // first one. Five entries thus get four dividers, each at -78, the left edge of a 156 wide
    // cell.
    if (!hud.m_ListGoalItem.empty()) {
        AddImage(object, "white-square", {-78, 0}, {3, 52}).Color = Color::Hex(0xecd3a6);
    }
    return entry;
}

void AddGoalsCard(SceneObject& top, MatchFrameViewModel& hud) {
    constexpr int kEntries = 5;
    SceneObject& card = AddCard(top, {kRightColumn, -140}, {kRightWidth, 136}).Object();
    AddTutorialPin(card, "Goals", kCardSpotlight);
    SceneObject& tag = AddImage(card, "tag-pink", {0, 60}, {164, 52}).Object();
    tag.SetLocalScale(0.8f);
    AddTableLabel(tag, kTextGoals, OnColor(Hue::Pink, 30), {0, 2}, {132, 40});

    hud.MissionListGrid = AddGrid(card, "Row", {0, -2}, {156, 72});
    hud.MissionListWidth = 456;
    for (int count = 0; count < kEntries; ++count) {
        hud.m_ListGoalItem.emplace_back(AddGoalEntry(hud.MissionListGrid->Object(), hud));
    }

    // Centred on the same point as the row of goals. The star is the label's child and goes with
    // it, but the check mark belongs to the card and has to be switched separately.
    hud.m_ScoreMission = AddLabel(card, "", OnCream(46), {0, -2}, {320, 64});
    AddIcon(hud.m_ScoreMission->Object(), "item-star", {-192, 0}, 64);
    hud.m_ScoreClearCheck = AddImage(card, "check-mark", {192, -2}).Object();
}

// Writes its results through the two references. The full star is a child of the empty one and
// starts inactive, so activating it lays it over its mark.
void AddStarMark(SceneObject& gauge, float x, Ref<SceneObject>& mark, Ref<SceneObject>& star) {
    mark = AddIcon(gauge, "item-star-empty", {x, 2}, 58).Object();
    star = AddIcon(*mark, "item-star", {}, 66).Object();
    star->Add<Animator>().AddState("Stamp", Clip().Scale(*star, {{0, 2.2f}, {0.15f, 0.9f, Ease::InQuad}, {0.25f, 1}}));
    star->SetActive(false);
}

void AddScoreCard(SceneObject& top, MatchFrameViewModel& hud) {
    constexpr float kLastStarInset = 18;
    SceneObject& card = AddCard(top, {kRightColumn, -251}, {kRightWidth, 90}).Object();
    AddTutorialPin(card, "Score", kCardSpotlight);
    hud.ScoreLabel = AddLabel(card, "", OnCream(32), {-166, 4}, {112, 44});

    const ui::ProgressBar& gauge = AddGauge(card, Hue::Green, {56, 4}, 324);
    hud.ScoreGauge = gauge.Fill;
    // Read from the fill as built, because the marks are placed from it. A fill 300 wide would put
    // them at -150, 0 and 132.
    hud.GaugeWidth = gauge.Fill->Size.x;
    // With the first mark at the empty end, the fill meets each mark just as its star is earned.
    AddStarMark(gauge.Object(), -hud.GaugeWidth / 2, hud.Score1_trm, hud.Star1);
    AddStarMark(gauge.Object(), 0, hud.Score2_trm, hud.Star2);
    AddStarMark(gauge.Object(), hud.GaugeWidth / 2 - kLastStarInset, hud.Score3_trm, hud.Star3);
}

} // namespace

// Needs hud.SpriteSettings to be set already, as the goal entries take it over while they are
// built. The goal list must be empty, since a second call would append five more entries.
void AddHudTop(SceneObject& top, MatchFrameViewModel& hud) {
    AddMovesCard(top, hud);
    AddGoalsCard(top, hud);
    AddScoreCard(top, hud);
}

} // namespace palq
