/*
 * Runs the popup before a match and keeps it in step with the scene's variables. OnCreate
 * subscribes the redraw methods, so a change of level, difficulty or boosters repaints just its
 * own part. Leaving takes two stages: a button starts the closing clip and puts a listener on the
 * shared closed event, EndClose pops the view, and the listener raises Play or Exit once the
 * closed event arrives. inputEnable guards this path: the first press drops it and Init raises it
 * again.
 */
#include "game/screens/match/GamePreparePopup.hpp"

#include <algorithm>

#include "engine/motion/Animator.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/screens/popups/MissionMenuView.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 42;
constexpr int kTextGoals = 43;

IntegerEvent& ClosedEvent() {
    return *PopupViewModel::INSTANCE().OnClosePopupEvent;
}

} // namespace

void GamePreparePopup::OnCreate() {
    using Self = GamePreparePopup;
    ani = Object().Get<Animator>();
    for (const Ref<IntegerVariable>& count : BoostItemCounts) {
        count->PropertyChanged.Add({this, &Self::UpdateBoostItems});
    }
    for (const Ref<BoolVariable>& selected : BoostItemsSelected) {
        selected->PropertyChanged.Add({this, &Self::UpdateBoostItems});
    }
    BoostItemLock->PropertyChanged.Add({this, &Self::UpdateBoostItems});
    Level->PropertyChanged.Add({this, &Self::UpdateLevel});
    Difficult->PropertyChanged.Add({this, &Self::UpdateDifficult});
    // The subscriptions react to changes alone, so the values already set are drawn once by hand.
    UpdateView();
}

void GamePreparePopup::Init() {
    title->Text = LocalizedText(kTextTitle);
    missiontxt->Text = LocalizedText(kTextGoals);
    for (const Ref<TextLocalization>& text : Object().GetAllInChildren<TextLocalization>()) {
        text->Reset();
    }
    // CloseAndThen leaves this false; without the reset a reopened popup would ignore both of its
    // buttons.
    inputEnable = true;
}

void GamePreparePopup::MissioninfoSetting(const LevelData& levelData) {
    // Everything is hidden first, so that the goals of an earlier level cannot stay visible, even
    // when the empty list below returns early.
    missionscore->Object().SetActive(false);
    for (const Ref<MissionMenuView>& menu : missionmenu) {
        menu->Object().SetActive(false);
    }
    const std::vector<MissionInfo>& goals = levelData.missionInfo;
    if (goals.empty()) {
        Log::Error("미션이 세팅되어 있지 않습니다.!");
        return;
    }

    if (levelData.missionType == MissionType::Score) {
        missionscore->Object().SetActive(true);
        missionscore->Text = fmt::format("Score {0}", goals.front().count);
    } else {
        // The menu for n goals sits at n - 1, and surplus goals fall to the last menu: with three
        // menus, two goals take index 1 and five take min(5, 3) - 1 = 2. At least one menu has to
        // be set.
        MissionMenuView& menu = *missionmenu.at(std::min(goals.size(), missionmenu.size()) - 1);
        menu.Object().SetActive(true);
        menu.MissionListSetting(goals);
    }
    MatchFrameViewModel::Instance->StartUI_Animation(false);
}

void GamePreparePopup::UpdateView() {
    UpdateBoostItems();
    UpdateLevel();
    UpdateDifficult();
}

// An index outside the list counts as not selected, so UpdateBoostItems may ask for slots that
// have no selection variable.
bool GamePreparePopup::IsSelected(int index) const {
    return index >= 0 && index < std::ssize(BoostItemsSelected) && BoostItemsSelected[index]->Value();
}

void GamePreparePopup::UpdateBoostItems() {
    enum class Count { Hidden, Shown };
    const bool locked = BoostItemLock->Value();
    for (int index = 0; index < std::ssize(BoostItemCounts); ++index) {
        const int owned = BoostItemCounts[index]->Value();
        const auto show = [&](const std::vector<Ref<SceneObject>>& slots, bool shown, Count count) {
            // A list shorter than the counts is skipped as a whole, which also keeps the index
            // below in range.
            if (slots.size() < BoostItemCounts.size()) {
                return;
            }
            slots[index]->SetActive(shown);
            if (count == Count::Shown) {
                // The label is written whether or not the slot is shown, so the search has to
                // include objects that SetActive has just switched off.
                slots[index]->GetInChildren<ui::Label>(IncludeInactive::Yes)->Text = std::to_string(owned);
            }
        };
        show(BoostItemSelectObjects, !locked && owned > 0 && !IsSelected(index), Count::Shown);
        show(BoostItemSelectedObjects, !locked && IsSelected(index), Count::Hidden);
        show(BoostItemEmptyObjects, !locked && owned <= 0, Count::Hidden);
        show(BoostItemLockObjects, locked, Count::Shown);
    }
}

void GamePreparePopup::UpdateLevel() {
    LevelLabel->Text = fmt::format("LEVEL {0}", Level->Value());
}

void GamePreparePopup::UpdateDifficult() {
    for (int index = 0; index < std::ssize(DifficultBackgrounds); ++index) {
        // A difficulty without a background of its own switches them all off.
        DifficultBackgrounds[index]->SetActive(index == Difficult->Value());
    }
    DifficultSprite->SetActive(Difficult->Value() > 0);
}

void GamePreparePopup::Click_MissionPop() {
    CloseAndThen({this, &GamePreparePopup::RaisePlayEvent});
}

void GamePreparePopup::BackButtonClick() {
    CloseAndThen({this, &GamePreparePopup::RaiseExitEvent});
}

void GamePreparePopup::CloseAndThen(Callback<int> afterClosing) {
    // The exchange lets one press through, so Play and Exit cannot both be waiting for the same
    // closing.
    if (std::exchange(inputEnable, false)) {
        StartClose();
        ClosedEvent().RegisterListener(std::move(afterClosing));
    }
}

void GamePreparePopup::StartClose() {
    ani->SetBool(kClose, true);
}

void GamePreparePopup::EndClose() {
    ani->SetBool(kClose, false);
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
    PopupViewModel::INSTANCE().PopView();
}

void GamePreparePopup::RaisePlayEvent(int /*slot*/) {
    // The closed event is shared between popups. Unless the listener is removed first, the next
    // closing would raise Play again.
    ClosedEvent().UnregisterListener({this, &GamePreparePopup::RaisePlayEvent});
    PlayEvent->Raise();
}

void GamePreparePopup::RaiseExitEvent(int /*slot*/) {
    ClosedEvent().UnregisterListener({this, &GamePreparePopup::RaiseExitEvent});
    ExitEvent->Raise();
}

} // namespace palq
