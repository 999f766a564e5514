/*
 * Draws one stage of the map from a shared record and redraws the parts that the record reports as
 * changed. Initialize moves the subscription from the old record to the new one and draws
 * everything; later changes arrive through OnStageDataUpdated. shownStars holds how many stars are
 * lit, so that new ones can be added without drawing the rest again. The marker of the playable
 * stage and the gold box templates belong to the world map, which must exist before a button is
 * bound.
 */
#include "game/screens/map/ScrollStageItem.hpp"

#include "engine/core/Log.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/map/GoldBoxItem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"

namespace palq {
namespace {

WorldMapViewModel& Map() {
    return *WorldMapViewModel::Instance();
}

void ShowIcon(ui::Image& icon, const std::string& name) {
    if (!name.empty()) {
        icon.SetSpriteName(name);
    }
    icon.Object().SetActive(!name.empty());
}

} // namespace

void ScrollStageItem::Initialize(std::shared_ptr<ScrollLevelData> record) {
    const Callback<ChangeFlag, bool> redraw{this, &ScrollStageItem::OnStageDataUpdated};
    const bool wasBound = data != nullptr;
    // The marker is given back while this button may still hold it; StageBGSetting takes it again
    // if the new stage is playable.
    Map().PlayableStageRelease(BGRoot);
    if (wasBound) {
        data->OnDataUpdate.Remove(redraw);
    }
    data = std::move(record);
    data->OnDataUpdate.Add(redraw);

    StageBGSetting(data->ClearState());
    StageTypeSetting(data->MissionTypeSpriteName());
    StageDifficultSetting(data->DifficultSpriteName());
    GoldBoxSetting(data->HasGoldBox());
    StageNumberSetting(data->LevelIndex());
    StageStarSetting(data->ClearState(), data->AcquiredStar());

    // A first binding does not start the blinking here; only a button bound anew to the current
    // level does. Level 8 has StageIndex 7.
    if (wasBound && Map().CurrentLevel->Value() == StageIndex() + 1) {
        PlaySelectVisible();
    } else {
        StopSelectVisible();
    }
}

void ScrollStageItem::OnStageDataUpdated(ChangeFlag flags, bool isQuietly) {
    const auto changed = [flags](ChangeFlag flag) { return EnumFlag::IsSet(flags, flag); };
    // A change to inaccessible is drawn only quietly; otherwise the background stays as it was.
    if (changed(ChangeFlag::ClearState) && (isQuietly || data->ClearState() != StageClearState::Inaccessible)) {
        StageBGSetting(data->ClearState());
    }
    if (changed(ChangeFlag::HasGoldBox)) {
        GoldBoxSetting(data->HasGoldBox());
    }
    if (changed(ChangeFlag::LevelIndex)) {
        StageNumberSetting(data->LevelIndex());
    }
    if (changed(ChangeFlag::MissionTypeSpriteName)) {
        StageTypeSetting(data->MissionTypeSpriteName());
    }
    if (changed(ChangeFlag::DifficultSpriteName)) {
        StageDifficultSetting(data->DifficultSpriteName());
    }
    if (!changed(ChangeFlag::AcquiredStarChanged)) {
        return;
    }
    // A quiet or unseen change redraws the stars and may take some away; the other branch only
    // lights more, so from 1 to 3 it lights indexes 1 and 2.
    if (isQuietly || !Object().IsActiveInScene()) {
        StageStarSetting(data->ClearState(), data->AcquiredStar());
    } else {
        m_nowStar = data->AcquiredStar();
        ShowStars(shownStars, m_nowStar);
        shownStars = std::max(shownStars, m_nowStar);
    }
}

void ScrollStageItem::StageSelect() {
    // A subscriber may bind the button anew.
    if (const auto record = data) {
        OnStageSeleceted(*record);
    } else {
        Log::Error("[ScrollStageItem]StageSelect but Data is Null");
    }
}

void ScrollStageItem::PlaySelectVisible() {
    // Two routines at once would both toggle the highlight, so the earlier one is stopped.
    visibleRoutine.Stop();
    if (Object().IsActiveInScene()) {
        VisibleBG->SetActive(true);
        visibleRoutine = StartRoutine(Blink(std::exchange(hasBlinked, true)));
    }
}

void ScrollStageItem::StopSelectVisible() const {
    VisibleBG->SetActive(false);
    visibleRoutine.Stop();
}

// One that was stopped was in its wait, and goes on from the end of that.
Routine ScrollStageItem::Blink(bool resumed) {
    if (!resumed) {
        co_await Seconds(visibleTime);
    }
    while (true) {
        VisibleBG->SetActive(!VisibleBG->IsActive());
        co_await Seconds(visibleTime);
    }
}

void ScrollStageItem::StageBGSetting(StageClearState clearState) const {
    using enum StageClearState;
    if (clearState == Playable) {
        Map().PlayalbeStageSet(BGRoot);
    } else {
        Map().PlayableStageRelease(BGRoot);
    }
    const std::size_t index = clearState == Playable ? 0 : clearState == Completed ? 1 : 2;
    // A short SpriteNames list or an empty name falls back to the dummy sprite.
    const bool named = index < SpriteNames.size() && !SpriteNames[index].empty();
    StageBG->SetSpriteName(named ? SpriteNames[index] : "Dummy");
}

void ScrollStageItem::StageTypeSetting(const std::string& iconName) const {
    ShowIcon(*StageTypeSprite, iconName);
}

void ScrollStageItem::StageDifficultSetting(const std::string& iconName) const {
    ShowIcon(*StageDifficultSprite, iconName);
}

void ScrollStageItem::StageNumberSetting(int levelIndex) const {
    stageNumberLabel->Text = std::to_string(levelIndex + 1);
}

void ScrollStageItem::StageStarSetting(StageClearState clearState, int cnt) {
    shownStars = cnt;
    for (int index = 0; index < kStars; ++index) {
        StarBG.at(index)->SetSpriteName(clearState == StageClearState::Completed ? "star_blank_02" : "star_blank_03");
        star.at(index)->Object().SetActive(index < cnt);
    }
}

void ScrollStageItem::GoldBoxSetting(bool hasGoldBox) {
    constexpr Vec3 kBoxPlace{48, -81, 0};
    if (hasGoldBox && Map().Settings->UseGoldBox) {
        // The two boxes are made together on first need and then reused, so testing one answers
        // for both.
        if (!closeGoldboxInstance) {
            closeGoldboxInstance = Map().closeGoldBoxOrigin.Instantiate(Object()).Get<GoldBoxItem>();
            openGoldboxInstance = Map().openGoldBoxOrigin.Instantiate(Object()).Get<ui::Image>();
        }
        closeGoldboxInstance->StandAt(kBoxPlace, *openGoldboxInstance);
    } else if (closeGoldboxInstance) {
        closeGoldboxInstance->Object().SetActive(false);
        openGoldboxInstance->Object().SetActive(false);
    }
}

void ScrollStageItem::GoldBoxSetting() const {
    if (data && data->HasGoldBox() && Map().Settings->UseGoldBox) {
        // SpecialGiftPopup pays out this amount, so it is set before the box starts to open.
        Map().LastGettedGold = data->RewardGold();
        closeGoldboxInstance->openAniSetting();
    }
}

// Stops at kStars, so a larger count cannot run past the array.
void ScrollStageItem::ShowStars(int from, int to) const {
    for (int index = from; index < std::min(to, kStars); ++index) {
        star.at(index)->Object().SetActive(true);
    }
}

void ScrollStageItem::DirachiveStarSetting(int cnt) {
    m_nowStar = cnt;
    ShowStars(0, cnt);
}

Routine ScrollStageItem::AquiredStarSetting(int cnt) {
    m_nowStar = cnt;
    co_await StarDisplay();
}

Routine ScrollStageItem::StarDisplay() {
    constexpr float kSecondsBetweenStars = 0.3f;
    GameModel::Instance->m_isTouch = false;
    const int before = shownStars;
    // Raised before the first wait, so that a change arriving meanwhile starts from the new count.
    // From 1 to 3, index 1 lights at once and index 2 after 0.3 seconds.
    shownStars = std::max(shownStars, m_nowStar);
    for (int index = before; index < shownStars; ++index) {
        if (index > before) {
            co_await Seconds(kSecondsBetweenStars);
        }
        ShowStars(index, index + 1);
    }
    // Taps stay off for one more frame after the last star, even when there was none to add.
    co_await NextFrame();
    GameModel::Instance->m_isTouch = true;
}

} // namespace palq
