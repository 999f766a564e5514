/*
 * Runs the HUD of a level: it answers the start, end, menu and resize commands and shows level
 * number, moves, score and stars. Enter fetches the game and match models the other methods read,
 * so it must come before them. OnStart measures the star marks, ScoreUIInit turns those positions
 * and the level's star scores into ratios, and ScoreUpdate lights stars and fills the gauge by
 * them. Take, TakeOver and Sparkle supply pooled objects for the goal flights and power items too.
 */
#include "game/match/hud/MatchFrameViewModel.hpp"

#include <fmt/format.h>

#include "engine/motion/Tween.hpp"
#include "engine/ui/Anchor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/hud/GoalItem.hpp"
#include "game/match/hud/HudSpace.hpp"
#include "game/match/hud/MatchFrameView.hpp"
#include "game/match/hud/Punch.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kPooledFlyers = 25;
constexpr Punch kMovesPunch{1.3f, 0.07f, 0.07f};
constexpr Punch kScorePunch{1.4f, 0.07f, 0.03f};
constexpr Color kWarningOutline = Color::Hex(0x4d0101);

// The position of a name is the number of its PowerItemType, which OnButtonClick relies on.
constexpr std::array<std::string_view, MatchFrameViewModel::kPowerItems> kItemButtons{"C_Item1", "C_Item2", "C_Item3"};

// The label keeps its old number during the punch and changes when it completes.
void PunchTo(ui::Label& label, const Punch& punch, int number) {
    punch.Play(label.Object()).OnComplete({&label, [&label, number] { label.Text = std::to_string(number); }});
}

void PlaceMark(SceneObject& mark, float x) {
    mark.SetLocalPosition({x, mark.LocalPosition().y, 0});
}

// Catches 0 / 0, which arises for a score of 0 in a level whose third star needs 0.
float NumberOrZero(float value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

void MatchFrameViewModel::OnCreate() {
    Instance = this;
    for (const Ref<HunterTargetItem>& target : m_ListHunterTargetItem) {
        target->Object().SetActive(target->Immutable);
    }
    ScoreGauge->FillAmount = 0;
    // Kept because MoveWarning overwrites the colour. UI_Init puts it back for the next level.
    startMoveLabelColor = MoveLabel->Style.color;

    StartCommand->RegisterListener({this, &MatchFrameViewModel::Enter});
    EndCommand->RegisterListener({this, &MatchFrameViewModel::Exit});
    MenuCommand->RegisterListener({this, &MatchFrameViewModel::OnButtonClick});
    ResizeCommand->RegisterListener({this, &MatchFrameViewModel::Resize});
    DisableUnlockItemEffectCommand->RegisterListener({this, &MatchFrameViewModel::setDisableCashItemUnlockEffect});
}

void MatchFrameViewModel::OnStart() {
    ObjectPoolSystem::Instance->CreatePool(PF_GetMissionItem, kPooledFlyers);
    // Read before ScoreUIInit ever moves the marks. The first mark's place in the scene serves as
    // the left end of the scale, so reading it later would shift the scale.
    star1_Pos_x = Score1_trm->LocalPosition().x;
    star3_Pos_x = Score3_trm->LocalPosition().x;
}

void MatchFrameViewModel::Enter() {
    Visibility->SetValue(true);
    for (const Ref<SceneObject>& indicator : DangerLevelObject) {
        indicator->SetActive(false);
    }
    ThreeMatch_Obj->SetActive(true);
    GameModel = GameModel::Instance;
    MatchModel = MatchModel::Instance;
    UpdateBanner();
}

void MatchFrameViewModel::Exit() {
    Visibility->SetValue(false);
    StopShows();
    if (ThreeMatch_Obj) {
        ThreeMatch_Obj->SetActive(false);
    }
}

/// A power item or a combine bread that is still under way must not act on another level's board.
void MatchFrameViewModel::StopShows() {
    StopAllRoutines();
    Tween::KillAll(*this);
}

void MatchFrameViewModel::Resize() {
    MatchModel->BoardPositionSetting();
    // The value stays the same; the write matters only to those who listen to Visibility, such as
    // the view, which refits itself to the banner.
    Visibility->SetValue(Visibility->Value());
}

void MatchFrameViewModel::UpdateBanner() const {
    constexpr auto kBanner = AdSystem::AdType::Banner;
    AdSystem& ads = *AdSystem::Instance;
    if (GameModel->GameData.IsAdsFree || !GameSettings->BannerAdOptionsInLevel.Use) {
        // Asking IsShowing first, in the branch below, avoids a second request for a banner that
        // is already up.
        ads.Hide(kBanner);
    } else if (!ads.IsShowing(kBanner)) {
        ads.Show(kBanner, "MatchFrameViewModel");
    }
}

void MatchFrameViewModel::UI_Init() {
    // Comes first, so that no routine or tween left from before can change what is reset below.
    StopShows();
    ShowLevelNumber();
    ResetPowerItems();
    MoveLabel->Style.color = startMoveLabelColor;
    OptionButton->SetInteractable(true);
    OptionButton->ResetState();
    SetDisableSkipButton();
    ToggleBottomUI(true);
}

// Aligns the caption by the length of the number: 42 gives right, 123 centre and 1234 left. Level
// 0 leaves the labels as they are.
void MatchFrameViewModel::ShowLevelNumber() const {
    constexpr std::size_t kCentredDigits = 3;
    if (MatchModel->SelectLevel == 0) {
        return;
    }
    LevelNumber->Text = fmt::format("{0}", MatchModel->SelectLevel);
    const std::size_t digits = LevelNumber->Text.size();
    if (digits == kCentredDigits) {
        LevelText->Style.align = TextAlign::Center;
    } else {
        LevelText->Style.align = digits < kCentredDigits ? TextAlign::Right : TextAlign::Left;
    }
}

void MatchFrameViewModel::ToggleBottomUI(bool enable) {
    BOTTOM_UI->SetPixelOffset(enable ? BottomUIShowPosition : BottomUIHidePosition);
}

void MatchFrameViewModel::MoveLimitSetting(int cnt) {
    PunchTo(*MoveLabel, kMovesPunch, cnt);
}

void MatchFrameViewModel::MoveWarning() {
    ObjectPoolSystem::Instance->GetObject(PF_MoveWarning, RightUI).SetLocalScale(1);
    MoveLabel->Style.color = MoveWarningColor;
    MoveLabel->Style.outlineColor = kWarningOutline;
}

void MatchFrameViewModel::ScoreUIInit() {
    StarGaugeSetting = true;
    for (const Ref<SceneObject>& star : {Star1, Star2, Star3}) {
        star->SetActive(false);
    }
    ScoreGauge->FillAmount = 0;
    ScoreLabel->Text.clear();

    const LevelData& level = *MatchModel->LevelData;
    // The third star's score is the divisor below. When it is 0, the marks and ratios stay as they
    // were.
    if (level.scoreStar3 == 0) {
        return;
    }
    // Places the marks by their share of the third star's score. With 1000 and 4000 points the
    // first ratio is 0.25, a quarter of the way from the left end to the third mark.
    Start1_Score_Percent = static_cast<float>(level.scoreStar1) / static_cast<float>(level.scoreStar3);
    Start2_Score_Percent = static_cast<float>(level.scoreStar2) / static_cast<float>(level.scoreStar3);
    // Positions count from the middle of the gauge, so half its width is added. In a gauge 400
    // wide with the third mark at 160, this is 360 / 400 = 0.9.
    Start3_Gauge_Percent = (star3_Pos_x + GaugeWidth / 2) / GaugeWidth;
    PlaceMark(*Score1_trm, Lerp(star1_Pos_x, star3_Pos_x, Start1_Score_Percent));
    PlaceMark(*Score2_trm, Lerp(star1_Pos_x, star3_Pos_x, Start2_Score_Percent));
    PlaceMark(*Score3_trm, star3_Pos_x);
}

void MatchFrameViewModel::ScoreUpdate(int score, bool /*init*/) {
    PunchTo(*ScoreLabel, kScorePunch, score);

    const float ratio = NumberOrZero(static_cast<float>(score) / static_cast<float>(MatchModel->LevelData->scoreStar3));
    // The three tests are independent, so one big gain can light several stars at once.
    if (ratio >= Start1_Score_Percent) {
        LightStar(*Star1);
    }
    if (ratio >= Start2_Score_Percent) {
        LightStar(*Star2);
    }
    if (ratio >= 1) {
        LightStar(*Star3);
    }
    // Scaled so that the fill reaches the third mark, not the end of the gauge, when the ratio is
    // 1.
    ScoreGauge->FillAmount = NumberOrZero(ratio * Start3_Gauge_Percent);
}

// The star's visibility records that it is lit, so its effect plays once until ScoreUIInit hides
// it again.
void MatchFrameViewModel::LightStar(SceneObject& star) {
    if (!star.IsActive()) {
        Sparkle(PF_GetStarEffect, star.Position()).SetActive(StarGaugeSetting);
        star.SetActive(true);
    }
}

// Tells buttons apart by the name of their object, so renaming one in the scene disconnects it.
// Unknown names are ignored.
void MatchFrameViewModel::OnButtonClick(Ref<SceneObject> obj) {
    const std::string& name = obj->Name();
    if (name == "Pause") {
        PressPause();
    } else if (name == "BonusSkip") {
        SetDisableSkipButton();
        MatchModel->SetMatchState(MatchState::BonusTimeSkip);
    } else if (const auto* button = std::ranges::find(kItemButtons, name); button != kItemButtons.end()) {
        PressPowerItem(*obj, static_cast<PowerItemType>(button - kItemButtons.begin()));
    }
}

void MatchFrameViewModel::PressPause() const {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // Pausing is possible while the match waits for a move, or after a clear as long as no popup
    // is open.
    if (MatchModel->StepType == StepType::Wait ||
        (MatchModel->MatchState == MatchState::GameClear && popups.popup_stack.empty())) {
        popups.Open(PopupSlot::kPause);
    }
}

SceneObject& MatchFrameViewModel::Take(const Template& source) const {
    return ObjectPoolSystem::Instance->GetObject(source, View->Object());
}

// Expects a position in the board's world and converts it to the HUD's.
SceneObject& MatchFrameViewModel::TakeOver(const Template& source, Vec3 boardPosition) const {
    SceneObject& object = Take(source);
    object.SetPosition(BoardToHud(boardPosition));
    return object;
}

// Unlike TakeOver, expects a position that is already in the HUD, such as that of a star or a goal
// entry.
SceneObject& MatchFrameViewModel::Sparkle(const Template& source, Vec3 position) const {
    SceneObject& effect = Take(source);
    effect.Get<ParticleEmitter>()->Play(position, 0, kEffectDepth);
    effect.SetPosition(position);
    return effect;
}

} // namespace palq
