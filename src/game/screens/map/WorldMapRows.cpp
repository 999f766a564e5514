/*
 * Shows a long map of stages with a small set of rows that are refilled as the list scrolls.
 * Initialize clears the old rows, loads the records, makes the rows and scrolls to a level; from
 * then on the list calls OnInitailizeItem to fill a row at its new place, and that binds the row's
 * buttons to the records there. A single marker object travels to the button of the playable
 * stage. ScrollToLevel glides or jumps with a spring, and OnFrame reports whether the current
 * stage is far from view.
 */
#include "engine/core/Log.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Spring.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/screens/map/ScrollLevelContainer.hpp"
#include "game/screens/map/ScrollStageItem.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "messaging/MilliSeconds.hpp"

namespace palq {
namespace {

/// The first and the last row have backgrounds of their own, and the rows between take turns.
int BackgroundOf(int row, int rowCount) {
    if (row == 0) {
        return 0;
    }
    // With a rowCount of 6, rows 1 to 5 alternate between 1 and 2 and row 6 gets 3; with 7, row 7
    // gets 4.
    return row == rowCount ? rowCount % 2 + 3 : 2 - row % 2;
}

} // namespace

void WorldMapViewModel::Initialize(int itemCount, int scrollToRelativeLevel) {
    if (m_ScrollSpring) {
        m_ScrollSpring->Stop();
    }
    ClearAll();
    // The marker has to exist before the rows are filled, since binding the playable stage puts it
    // on that button.
    if (!PlayableStageInstance) {
        PlayableStageInstance = PlayableStageOrigin.Instantiate(Object());
        PlayableStageInstance->SetActive(false);
    }
    LoadProgress();
    CreateStageData(0, std::min(itemCount, MaxLevel));
    InitializeLevelContainers(itemCount / StageButtonCount);
    // The limits depend on rowIndex, which was just set anew, so the next scroll works them out
    // again.
    m_isScrollingInitialized = false;
    Log::Debug("WorldMapViewModel:Initialize: ScrollToLevel Start");
    StartRoutine(ScrollToLevel(scrollToRelativeLevel, false));
}

void WorldMapViewModel::ClearAll() {
    m_ContentRoot->InitializeItem.Remove({this, &WorldMapViewModel::OnInitailizeItem});
    // The marker may be a child of a button in one of these rows and would be destroyed with it,
    // so it is taken back first.
    PlayableStageRelease(PlayableStageContainer);
    for (const Ref<ScrollLevelContainer>& container : StageItemContainers) {
        // Destruction waits for the end of the frame, and until then the list would count it among its rows.
        container->Object().SetActive(false);
        container->Object().SetParent(Object());
        container->Object().Destroy();
    }
    TotalStageList.clear();
    StageItemContainers.clear();
    StageDataList.clear();
    // The keys are addresses, and a new row could get the address of a destroyed one.
    CachedComponent.clear();
}

void WorldMapViewModel::InitializeLevelContainers(int maxRowCount) {
    SceneObject& list = m_ContentRoot->Object();
    list.SetActive(false);
    m_ContentRoot->InitializeItem.Add({this, &WorldMapViewModel::OnInitailizeItem});
    rowIndex = dummyRowCount + maxRowCount / StageButtonCount - (MaxLevel % StageButtonCount == 0 ? 1 : 0);
    m_ContentRoot->MinIndex = -rowIndex;
    Log::Debug("LevelItemManager::StageItemSetting: minIndex: {}", m_ContentRoot->MinIndex);

    for (int made = 0; made < DisplayContainerCount; ++made) {
        ScrollLevelContainer& container = GetCachedComponent(ScrollContainerOrigin.Instantiate(list));
        StageItemContainers.emplace_back(container);
        for (const Ref<ScrollStageItem>& button : container.Children()) {
            button->OnStageSeleceted.Add({this, &WorldMapViewModel::OnClickLevelItem});
            TotalStageList.push_back(button);
        }
    }
    m_ContentRoot->ResetRows();
    list.SetActive(true);
}

ScrollLevelContainer& WorldMapViewModel::GetCachedComponent(SceneObject& row) {
    Ref<ScrollLevelContainer>& container = CachedComponent[&row];
    if (!container) {
        container = row.Get<ScrollLevelContainer>();
    }
    return *container;
}

void WorldMapViewModel::OnInitailizeItem(SceneObject& row, int /*wrapIndex*/, int realIndex) {
    ScrollLevelContainer& container = GetCachedComponent(row);
    // Rows further down have lower real indexes: with five buttons to a row, -3 becomes row 3 and
    // its records start at 15.
    container.Row = std::abs(realIndex);
    const int first = container.Row * StageButtonCount;
    if (const auto record = RecordAt(first)) {
        const int rowCount = static_cast<int>(StageDataList.size()) / StageButtonCount;
        container.SetBackGround(BackgroundOf(record->LevelIndex() / StageButtonCount, rowCount));
    }
    for (int index = 0; index < StageButtonCount; ++index) {
        ScrollStageItem& button = *container[index];
        // Past the last record a button stays hidden; the others are shown before binding, because
        // the blinking starts only on an active button.
        button.Object().SetActive(false);
        if (const auto record = RecordAt(first + index)) {
            button.Object().SetActive(true);
            button.Initialize(record);
        }
    }
    container.OnFilled();
}

// A container is wherever scrolling has left it, so its place in the list says nothing about its stages.
Routine WorldMapViewModel::ResetStageContainers() {
    co_await EndOfFrame();
    for (const Ref<ScrollLevelContainer>& container : StageItemContainers) {
        OnInitailizeItem(container->Object(), 0, -container->Row);
    }
}

Routine WorldMapViewModel::UpdateStageContainers() {
    co_await EndOfFrame();
    for (const auto& record : StageDataList) {
        // Rebinds only buttons that already stand for a record's level; the backgrounds and
        // OnFilled are left to ResetStageContainers.
        if (const Ref<ScrollStageItem> button = FindStageItemByData(*record)) {
            button->Reset(record);
        }
    }
}

Ref<ScrollStageItem> WorldMapViewModel::FindStageItemByData(const ScrollLevelData& record) const {
    const auto found = std::ranges::find_if(TotalStageList, [&](const Ref<ScrollStageItem>& button) {
        // An unbound button has no record to ask for its index, so it is passed over.
        return button->Data() && button->StageIndex() == record.LevelIndex();
    });
    return found == TotalStageList.end() ? nullptr : *found;
}

void WorldMapViewModel::PlayalbeStageSet(Ref<SceneObject> root) {
    if (root) {
        PlayableStageContainer = root;
        PlayableStageInstance->SetParent(root, Keep::LocalPlace);
        PlayableStageInstance->SetActive(true);
    }
}

void WorldMapViewModel::PlayableStageRelease(Ref<SceneObject> rootKey) {
    // Only the root that took the marker last can release it, so a button that is bound to another
    // stage does not hide it elsewhere. A null root is ignored.
    if (rootKey && PlayableStageContainer == rootKey) {
        PlayableStageInstance->SetActive(false);
        PlayableStageInstance->SetParent(Object(), Keep::LocalPlace);
    }
}

Ref<ScrollStageItem> WorldMapViewModel::ShownCurrentStage() const {
    const auto record = GetCurrentLevelData();
    if (!record || IsAllClearStage() || !ShowsCurrentEpisode()) {
        return nullptr;
    }
    const Ref<ScrollStageItem> button = FindStageItemByData(*record);
    // A hidden button keeps its earlier record and can still be found, so it must also be active.
    return button && button->Object().IsActive() ? button : nullptr;
}

void WorldMapViewModel::PlayCurrentSelectStageItem() const {
    if (const Ref<ScrollStageItem> button = ShownCurrentStage()) {
        button->PlaySelectVisible();
    }
}

void WorldMapViewModel::StopCurrentSelectStageItem() const {
    if (const Ref<ScrollStageItem> button = ShownCurrentStage()) {
        button->StopSelectVisible();
    }
}

void WorldMapViewModel::ScrollInitialize() {
    ui::Panel& panel = *m_Scroll->Object().Get<ui::Panel>();
    const Rect clip = panel.ClipRegion.value();
    // With an adjustment of -50 and a centred clip 800 high, the lower limit is 750; 40 rows of
    // 200 give an upper limit of 7200.
    m_ScrollMinPosition = AdjustScrollPositionY->Value() + clip.Center().y + clip.Size().y;
    m_ScrollMaxPosition = static_cast<float>(rowIndex) * m_ContentRoot->ItemSize - clip.Size().y;
    m_ScrollSpring = m_Scroll->Object().Get<ui::Spring>();
    panel.ClipSoftness = std::abs(AdjustScrollPositionY->Value());
    m_isScrollingInitialized = true;
}

Routine WorldMapViewModel::ScrollToLevel(int relativeLevel, bool isSmooth) {
    constexpr float kGlideStrength = 4;
    constexpr float kJumpStrength = 1000;
    constexpr float kSecondsBetweenLayouts = 0.002f;
    if (!m_isScrollingInitialized) {
        ScrollInitialize();
        co_await EndOfFrame();
    }
    // With five buttons to a row, level 23 is in row 4, and with rows 200 high the target is 800
    // plus the adjustment.
    const int row = relativeLevel / StageButtonCount;
    m_Scroll->Stop();
    m_ScrollSpring->Begin({0, AdjustScrollPositionY->Value() + static_cast<float>(row) * m_ContentRoot->ItemSize, 0},
                          isSmooth ? kGlideStrength : kJumpStrength);
    Log::Debug("WorldMapViewModel::ScrollToLevel:: return");
    co_await EndOfFrame();

    const MilliSeconds began = MilliSeconds::CurrentTime();
    std::int64_t spent = 0;
    // One layout pass for each index up to rowIndex, with a wait after it, lets the rows follow
    // the view; spent adds up only the time inside Wrap.
    for (int pass = 0; pass < rowIndex; ++pass) {
        const MilliSeconds before = MilliSeconds::CurrentTime();
        m_ContentRoot->Wrap();
        spent += MilliSeconds::CurrentTime().GetDiff(before).ToLong();
        co_await Seconds(kSecondsBetweenLayouts);
    }
    Log::Debug("WorldMapViewModel:ScrollToLevel: WrapContent update time: {0}, execute time: {1} ms",
               MilliSeconds::CurrentTime().GetDiff(began).ToString(), spent);
}

float WorldMapViewModel::GetSnapPosition(float position) const {
    constexpr float kFifth = 5;
    const float ahead = position + m_Scroll->Object().Get<ui::Panel>()->CurrentClip().Size().y / kFifth;
    Log::Debug("LevelItemManager::GetSnapPosition:: position: {}", position);
    Log::Debug("LevelItemManager::GetSnapPosition:: scroll position: {}", ahead);
    Log::Debug("LevelItemManager::GetSnapPosition:: min: {0}, max: {1}: ", m_ScrollMinPosition, m_ScrollMaxPosition);
    Log::Debug("WorldMapViewModel::GetSnapPosition:: return");
    // With limits 750 and 7200 and a clip 800 high, 1000 snaps to 1160, and 7150 to 7200 instead
    // of 7310.
    return ahead < m_ScrollMinPosition ? m_ScrollMinPosition : std::min(ahead, m_ScrollMaxPosition);
}

void WorldMapViewModel::OnFrame() {
    if (initialized && !OnTotalNowStageVisible.IsEmpty()) {
        OnTotalNowStageVisible(IsCurrentStageFarFromView());
    }
}

// Both places are held to where the view can go, or a stage near an end would count as far while it is in plain sight.
bool WorldMapViewModel::IsCurrentStageFarFromView() const {
    constexpr float kScreensPerReach = 2.5f;
    const auto reachable = [this](float y) { return m_Scroll->WithinEnds({0, y, 0}).y; };
    const int row = CurrentRelativeLevel() / StageButtonCount;
    const float stage = reachable(static_cast<float>(row) * m_ContentRoot->ItemSize);
    const float view = reachable(m_Scroll->Object().LocalPosition().y);
    // Another episode counts as far at once. On a screen 1000 high, a stage counts as far from 400
    // units away.
    return !ShowsCurrentEpisode() || std::abs(view - stage) >= screenHeight / kScreensPerReach;
}

} // namespace palq
