/*
 * Runs the moves and goals of a level in play. Progress is booked in List_MsInfo_PC at once, and
 * in List_MsInfo_UI through ShowProgress, for most kinds when the flying icon lands, so the
 * outcome does not wait for animations. CheckMissionClear and CheckMissionFail read the first list
 * together with the move limit and the time bomb flag. ContinueBonus and ClearMission change that
 * same state so that the checks come out differently.
 */
#include "game/match/rules/MissionViewModel.hpp"

#include <algorithm>
#include <ranges>

#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/pieces/TimeBombItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "messaging/Events.hpp"

namespace palq {

void MissionViewModel::OnCreate() {
    Instance = this;
}

void MissionViewModel::OnStart() {
    MatchModel = MatchModel::Instance;
    matchFrameViewModelUI = MatchFrameViewModel::Instance;
}

void MissionViewModel::MoveLimitInit() {
    matchFrameViewModelUI->MoveLimitSetting(CSD->limit_Move);
}

// The limit stops at 0. The warning tests for equality, so with a warning count of 5 it comes on
// the step from 6 to 5 and not again at 4.
void MissionViewModel::MoveLimitApply() {
    if (CSD->limit_Move <= 0) {
        return;
    }
    --CSD->limit_Move;
    MoveLimitInit();
    if (CSD->limit_Move == GameSettings->MoveLeftWarningCount) {
        matchFrameViewModelUI->MoveWarning();
    }
}

void MissionViewModel::MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    CSD->limit_Move += add;
    MoveLimitInit();
}

void MissionViewModel::ApplyOfBonusTime(int remainmove) {
    matchFrameViewModelUI->MoveLimitSetting(remainmove);
}

void MissionViewModel::ContinueBonus(int continueType) {
    constexpr int kExtraMoves = 5;
    const bool wasTimeBomb = continueType == ContinueTypes::TimeBomb;
    // Lets 0, 1, 2 and 5 through; other values, such as RestartOnly, change nothing.
    if (!wasTimeBomb && (continueType < 0 || continueType > ContinueTypes::LastOutOfMoves)) {
        return;
    }
    MoveAddCnt(MoveAddType::Continue, kExtraMoves);
    for (const Ref<Board>& board : MatchModel->ListBoard) {
        if (const Ref<TimeBombItem> bomb = board->m_Item.As<TimeBombItem>()) {
            const int count = bomb->TimeBombCount();
            // After a time bomb, each bomb gains five, so 0 becomes 5 and 3 becomes 8. After
            // running out of moves, counts are raised to at least five, the number of moves just
            // added: 2 becomes 5, and 8 stays.
            bomb->SetTimeBombCount(wasTimeBomb ? count + kExtraMoves : std::max(count, kExtraMoves));
            // Co_TimeBombOver hides the bomb that went off, and this brings it back.
            bomb->SetVisible(true);
        }
    }
    if (wasTimeBomb) {
        // Left set, the flag would make the next CheckMissionFail report the bomb again.
        IsTimeBombOver = false;
    } else {
        MatchModel->Continue_BonusItem(ItemType::None, nullptr);
    }
}

// A goal type with a flag in the level data counts only if that flag is set. Types without one,
// such as Score and Relic, always count.
bool MissionViewModel::IsCounted(MissionType type) const {
    switch (type) {
    case MissionType::OrderN:
        return CSD->isOrderNMission;
    case MissionType::OrderS:
        return CSD->isOrderSMission;
    case MissionType::Wafer:
        return CSD->isWaferMission;
    case MissionType::Food:
        return CSD->isFoodMission;
    case MissionType::Bear:
        return CSD->isBearMission;
    case MissionType::IceCream:
        return CSD->isIceCreamMission;
    case MissionType::Jam:
        return CSD->isJamMission;
    case MissionType::Hunter:
        return CSD->isHunterMission;
    default:
        return true;
    }
}

std::optional<int> MissionViewModel::OpenGoal(MissionKind kind) const {
    // Goals of the same kind are filled one after the other, from the front of the list.
    for (int goal = 0; goal < std::ssize(List_MsInfo_PC); ++goal) {
        if (List_MsInfo_PC[goal].kind == kind && List_MsInfo_PC[goal].count > 0) {
            return goal;
        }
    }
    return std::nullopt;
}

void MissionViewModel::ShowProgress(int goal, int change) {
    MissionInfo& shown = List_MsInfo_UI.at(goal);
    shown.count += change;
    matchFrameViewModelUI->MissionUpdate(goal, shown);
}

/// The place in this wave of the goal's next flight.
int MissionViewModel::TakeOrder(int goal) {
    constexpr int kPlaces = 6;
    int& order = OrderSpeed.at(goal);
    // Hands out 0 to 5 in turn: at 5 it returns 5 and stores 0.
    return std::exchange(order, (order + 1) % kPlaces);
}

void MissionViewModel::MissionApply(Ref<SceneObject> target, MissionType type, MissionKind kind, int index) {
    const std::optional<int> open = IsCounted(type) ? OpenGoal(kind) : std::nullopt;
    if (!open) {
        return;
    }
    const int goal = *open;
    // A score can overshoot, so 3 left minus 5 gives -2. CheckMissionClear therefore accepts
    // counts below 0.
    List_MsInfo_PC[goal].count -= index;
    if (List_MsInfo_PC[goal].count == 0) {
        RemoveMissionItemEvent->Raise(ToString(kind));
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelClearMission");

    // Jam has no flight, so its shown count changes here and it takes no place in the wave.
    if (kind == MissionKind::Jam) {
        ShowProgress(goal, -1);
        return;
    }
    const int order = TakeOrder(goal);
    if (kind == MissionKind::Score) {
        ShowProgress(goal, -index);
        return;
    }
    // The index is captured by value because the callback runs after this call has returned.
    const Callback<> arrived(this, [this, goal] {
        SoundSystemImpl::Instance().PlaySfx("AFX_PropsStatusChange");
        ShowProgress(goal, -1);
    });
    MatchFrameViewModel& hud = *matchFrameViewModelUI;
    StartRoutine(kind == MissionKind::Hunter ? hud.GetMissionItemAnim_Hunter(target, goal, kind, order, true, arrived)
                                             : hud.GetMissionItemAnim2(target, goal, kind, order, true, arrived));
}

void MissionViewModel::MissionApply_Relic(Ref<SceneObject> target, MissionType /*type*/, MissionKind kind,
                                          int steletype) {
    const std::optional<int> open = OpenGoal(kind);
    if (!open) {
        return;
    }
    const int goal = *open;
    --List_MsInfo_PC[goal].count;
    StartRoutine(matchFrameViewModelUI->GetMissionItemAnim_RelicB(target, goal, kind, TakeOrder(goal), false, steletype,
                                                                  {this, [this, goal] { ShowProgress(goal, -1); }}));
}

// Finds the goal even when it is already met, so adding to it opens it again. Both lists rise at
// once, as nothing has to fly.
void MissionViewModel::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (type != MissionType::Score && IsCounted(type) && goal != List_MsInfo_PC.end()) {
        goal->count += cnt;
        ShowProgress(static_cast<int>(goal - List_MsInfo_PC.begin()), cnt);
    }
}

int MissionViewModel::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionViewModel::IsMissionClear(MissionKind kind) const {
    // Searches from the back: OpenGoal fills the front goals first, so of several goals of one
    // kind the last is the last to reach 0. Counts of 0 and 3 are thus not clear. A kind without a
    // goal counts as clear.
    const auto lastFirst = std::views::reverse(List_MsInfo_PC);
    const auto goal = std::ranges::find(lastFirst, kind, &MissionInfo::kind);
    return goal == lastFirst.end() || goal->count == 0;
}

/// A hunter goal counts the targets still standing, and the player must keep one.
bool MissionViewModel::IsHunterLost() const {
    return CSD->isHunterMission && std::ranges::any_of(List_MsInfo_PC, [](const MissionInfo& goal) {
               return goal.kind == MissionKind::Hunter && goal.count == 0;
           });
}

// A hunter level can be cleared only once its moves have run out with no hunter goal at 0. Hunter
// goals are passed over in the final test, since a count above 0 is what the player wants there.
bool MissionViewModel::CheckMissionClear() const {
    if ((CSD->isHunterMission && CSD->limit_Move > 0) || IsHunterLost()) {
        return false;
    }
    return std::ranges::all_of(
        List_MsInfo_PC, [](const MissionInfo& goal) { return goal.kind == MissionKind::Hunter || goal.count <= 0; });
}

// The order sets which reason wins: a bomb that runs out on the last move is reported as
// TimeBombOver. With no moves left this returns true even if the goals are met, so a win has to be
// looked for first with CheckMissionClear.
bool MissionViewModel::CheckMissionFail() {
    if (IsTimeBombOver) {
        FailureType = FailureType::TimeBombOver;
    } else if (IsHunterLost()) {
        FailureType = FailureType::HunterTargetOver;
    } else if (CSD->limit_Move <= 0) {
        FailureType = FailureType::LimitMove;
    } else {
        return false;
    }
    return true;
}

void MissionViewModel::MissionFailAnimation(Callback<> complete) {
    // The blast plays when the bomb alone ended the level. With no moves left, or no bomb noted,
    // complete is called straight away.
    if (CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver) {
        StartRoutine(Co_TimeBombOver(std::move(complete)));
    } else {
        complete();
    }
}

Routine MissionViewModel::Co_TimeBombOver(Callback<> complete) {
    constexpr float kFuseSeconds = 0.3f;
    constexpr float kBlastSeconds = 1;
    const Vec3 position = TimeBombOver->Object().Position();
    TimeBombOver->SetVisible(false);
    EffectSystem::Instance->TimeBombEffect(position, ColorType::None);
    co_await Seconds(kFuseSeconds);

    EffectSystem::Instance->BigBrustEffect(position);
    co_await Seconds(kBlastSeconds);
    complete();
}

// Afterwards CheckMissionClear returns true. That is why a hunter level loses its remaining moves
// and a lost hunter goal goes from 0 to 1. Counts already below 0 are kept.
void MissionViewModel::ClearMission() {
    if (CSD->isHunterMission) {
        CSD->limit_Move = 0;
    }
    for (MissionInfo& goal : List_MsInfo_PC) {
        if (goal.kind != MissionKind::Hunter) {
            goal.count = std::min(goal.count, 0);
        } else if (CSD->isHunterMission && goal.count == 0) {
            goal.count = 1;
        }
    }
}

} // namespace palq
