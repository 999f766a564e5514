/*
 * Runs a tutorial as a chain of pages. StartTutorial selects the pages, StartTutorialPage shows
 * the next one, and EndTutorialPage starts a routine that clears it away, waits for the board to
 * settle and asks for the page after it. When the pages run out, or on a skip or the end of the
 * match, Finish resets the overlay and the page list. The masks, lifted targets and touch areas
 * belong to the current page and are given back in ResetTutorialElements.
 */
#include "game/match/tutorial/TutorialViewModel.hpp"

#include "engine/ui/Grid.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/layers/UIMask.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"

namespace palq {

void TutorialViewModel::OnCreate() {
    Instance = this;
    // Read before any page moves the character, since PlaceCharacter uses it as the resting
    // height.
    originalCharPosY = Character->LocalPosition().y;
    NextCommand->RegisterListener({this, &TutorialViewModel::EndTutorialPage});
    EndCommand->RegisterListener({this, &TutorialViewModel::Skip});
}

bool TutorialViewModel::HasTutorial(const std::string& dataSet, int level) const {
    const auto pages = TutorialSetting->FindAll(dataSet);
    return std::ranges::count(*pages, level, &TutorialInfoData::m_Level) > 0;
}

const TutorialInfoData& TutorialViewModel::GetTutorialInfo(int stage, int page) const {
    return TutorialSetting->Find(setName, stage, page);
}

void TutorialViewModel::SetBtnPostion(SceneObject& obj, int index) {
    constexpr Vec2 kRightPlace{100, -105};
    obj.SetLocalPosition({index == 0 ? kRightPlace.x : -kRightPlace.x, kRightPlace.y, 0});
}

// Takes the level's pages from startPage to endPage, both included. Returns false and shows
// nothing when there are none.
bool TutorialViewModel::StartTutorial(const std::string& dataSet, int level, int startPage, int endPage) {
    setName = dataSet;
    MatchMgr = MatchModel::Instance;
    currentPage = 0;
    totorialPages.clear();
    const auto pages = TutorialSetting->FindAll(setName);
    std::ranges::copy_if(*pages, std::back_inserter(totorialPages), [&](const TutorialInfoData& page) {
        return page.m_Level == level && page.m_Page >= startPage && page.m_Page <= endPage;
    });
    IsPlayingTutorial = !totorialPages.empty();
    if (!IsPlayingTutorial) {
        return false;
    }

    // The start is reported only while the level has never been cleared, so replays are not
    // counted.
    if (GameModel::Instance->GameData.SSD_GetData(level).TotalClearCount == 0) {
        FirebaseManager::Instance().Log(FirebaseEventName::TutorialStart,
                                        {{FirebaseEventParameterName::Level, MatchMgr->SelectLevel}});
    }
    StartTutorialPage(totorialPages);
    return true;
}

void TutorialViewModel::RestartTutorial() {
    if (!totorialPages.empty()) {
        StartTutorialPage(totorialPages);
    }
}

void TutorialViewModel::StartTutorialPage(const Pages& pages) {
    if (currentPage >= std::ssize(pages)) {
        Finish();
        return;
    }
    OnTutorialStartEvent->Raise();
    // The index moves on as the page is shown, so it names the page to come. With two pages it is
    // 2 while the second is up, and the next call finishes.
    currentPageData = pages.at(currentPage++);
    IsPlayingTutorial = true;
    Visibility->SetValue(true);
    Tutorial_Set(*currentPageData);
}

// The Next command, an applied swap and a tap on a single target all lead here.
void TutorialViewModel::EndTutorialPage() {
    // A second tap on a page that is leaving would take the next page with it.
    if (IsPlayingTutorial && !endingPage.IsRunning()) {
        endingPage = StartRoutine(Co_EndTutorialPage());
    }
}

void TutorialViewModel::TargetTapped() {
    // With two points a tap is just the start of a swap, which ends the page itself.
    if (touchPoints.size() == 1) {
        EndTutorialPage();
    }
}

bool TutorialViewModel::IsOpenAt(Vec2 worldPoint) const {
    // Holes are kept in the overlay's local units, so the point is converted first.
    const Vec2 point = Root->WorldToLocal({worldPoint, 0});
    return std::ranges::any_of(touchHoles, [point](const Rect& hole) { return hole.Contains(point); });
}

Routine TutorialViewModel::Co_EndTutorialPage() {
    constexpr float kBelowScreen = -1000;
    constexpr float kDropSeconds = 0.1f;
    constexpr float kLeaveSeconds = 0.2f;
    constexpr int kPastAllPages = 99;
    MatchMgr = MatchModel::Instance;
    UnblockBoard();
    Tween::LocalMoveY(TalkBox, kBelowScreen, kDropSeconds).Ease(Ease::Linear);
    co_await Seconds(kLeaveSeconds);

    // Pages and index are kept, because the routine still needs them for the next page.
    ResetTutorialElements(true);
    // The move that ended this page may have set off a cascade, and the next page must find its
    // pieces in place. Clear ends the wait too, as the step may not return to Wait after a win.
    while (!IsBoardAtRest() && MatchMgr->StepType != StepType::Clear) {
        co_await NextFrame();
    }
    if (MatchMgr->StepType == StepType::Clear) {
        // Puts the index beyond the end of the list, so StartTutorialPage finishes instead of
        // showing a page over a won board.
        currentPage = kPastAllPages;
    }
    OnTutorialEndEvent->Raise();
    StartTutorialPage(totorialPages);
}

/// A swap and a power item both begin while the step is still Wait.
bool TutorialViewModel::IsBoardAtRest() const {
    return MatchMgr->StepType == StepType::Wait && !MatchMgr->IsSwitching() && !MatchMgr->GameTouchBlock->IsActive();
}

void TutorialViewModel::Skip() {
    OnTutorialSkipEvent->Raise();
    // Left running, the routine would wake after Finish and still raise OnTutorialEndEvent.
    endingPage.Stop();
    Finish();
}

void TutorialViewModel::EndWithMatch() {
    // The seeds are static and outlast the page that set them, so they are cleared even when no
    // tutorial is playing any more.
    Board::isTutorialSeed = false;
    Board::List_Seed->clear();
    if (IsPlayingTutorial) {
        endingPage.Stop();
        Finish();
    }
}

void TutorialViewModel::Finish() {
    ResetTutorialElements(false);
    IsPlayingTutorial = false;
}

// Serves both the change of pages, with keepPages, and the end of the tutorial. It undoes whatever
// Tutorial_Set may have set up, including parts that this page did not use.
void TutorialViewModel::ResetTutorialElements(bool keepPages) {
    MatchMgr = MatchModel::Instance;
    if (!keepPages) {
        totorialPages.clear();
        currentPageData.reset();
        currentPage = 0;
    }
    MatchModel::SwitchingApply->Remove({this, &TutorialViewModel::EndTutorialPage});
    Visibility->SetValue(false);

    Finger_Seq.Kill();
    for (const Ref<SceneObject>& element : {Btn_Next, Btn_Skip, Arrow, BoardArrow, Finger}) {
        Tween::KillAll(element);
        element->SetActive(false);
    }
    if (!IsPlayingTutorial) {
        MatchMgr->ShowGravity();
    }
    // The list is emptied before the masks go back, so none can be returned to the pool twice.
    for (const Ref<UIMask>& mask : std::exchange(List_Mask, {})) {
        ObjectPoolSystem::Instance->Restore(mask->Object());
    }
    touchHoles.clear();
    touchPoints.clear();
    LowerTargets();
    ButtonContainer->SetEnabled(true);
    UnblockBoard();
}

/// Only once for each page: by the time a page has gone, the block may be that of a power item.
void TutorialViewModel::UnblockBoard() {
    if (std::exchange(blocksBoard, false)) {
        MatchMgr->ToggleBlockTouch(false);
    }
}

} // namespace palq
