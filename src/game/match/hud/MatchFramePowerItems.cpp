/*
 * Takes a power item from the press of its button to its effect on the board. PressPowerItem and
 * CashItemSelect choose an item, or offer it for sale when none is left, and CashItemUse spends
 * the chosen one on a board cell. The use blocks touch and plays the item's show, which calls the
 * ability at its moment of impact; the end of the ability lifts the block. Selection, blocker,
 * touch state and raised button change together, through CashItemSelect and Deselect. The counts
 * live in the game data and are written to the player prefs on use.
 */
#include <fmt/format.h>

#include "engine/motion/Animator.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/economy/ItemBuyPopup.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/hud/Punch.hpp"
#include "game/match/pieces/JellyFox.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

using Show = Routine (MatchFrameViewModel::*)(Ref<Board>, Callback<>);
using Ability = Routine (AbilitySystem::*)(Ref<Board>, Callback<>);

// Ties together what belongs to one item. The key and the flag record the same fact, one in the
// prefs and one in memory, and NoteFirstUse writes both.
struct PowerItem {
    std::string_view firstUseKey;
    bool GameData::* firstUse;
    Show show;
    Ability ability;
};

// Indexed by the number of the PowerItemType, so the rows must keep the order of that enum. The
// button names in kItemButtons follow the same order.
constexpr std::array<PowerItem, MatchFrameViewModel::kPowerItems> kItems{{
    {"ItemTutorial1", &GameData::ItemTutorial1, &MatchFrameViewModel::Co_Hammer_Scene, &AbilitySystem::Hammer},
    {"ItemTutorial2", &GameData::ItemTutorial2, &MatchFrameViewModel::Co_Bomb_Scene, &AbilitySystem::CrossBomb},
    {"ItemTutorial3", &GameData::ItemTutorial3, &MatchFrameViewModel::Co_Thunder_Scene, &AbilitySystem::ColorThunder},
}};

constexpr Punch kCountPunch{1.5f, 0.2f, 0.1f};

// None and Max are bounds, not items. Check this before using a type as an index.
bool IsItem(PowerItemType type) {
    return type > PowerItemType::None && type < PowerItemType::Max;
}

void AddDepth(const SceneObject& button, int change) {
    // Inactive widgets are included because the count label and the plus sign swap visibility
    // while a button is raised. Skipping hidden ones would lower a different set than was lifted
    // and leave depths wrong.
    for (const Ref<ui::Widget>& widget : button.GetAllInChildren<ui::Widget>(IncludeInactive::Yes)) {
        widget->Depth += change;
    }
}

/// Plays a tool's animation from its beginning.
Ref<Animator> Wield(SceneObject& tool) {
    tool.SetLocalScale(1);
    const Ref<Animator> animator = tool.Get<Animator>();
    // The tool comes from the pool and may still stand at the end of its last swing, so the
    // animator is set back to its start.
    animator->Rebind();
    return animator;
}

bool IsPlaying(const Animator& animator) {
    // A normalized time of 1 is the end of the first pass. An animator that is no longer live
    // counts as finished, which lets the waiting loops end.
    return animator.IsLive() && animator.CurrentState().normalizedTime < 1;
}

} // namespace

// Returns a reference into the game data, so changing the result changes the player's stock.
int& MatchFrameViewModel::PowerItemCount(int index) const {
    return GameModel->GameData.MyPowerItemCounts.at(index);
}

void MatchFrameViewModel::ResetPowerItems() {
    const bool unlocksByLevel = GameSettings->UseCashItemUnlockLevel;
    const std::vector<int>& unlockLevels = GameSettings->CashItemUnlockLevels;
    const int level = MatchModel->SelectLevel;
    for (int index = 0; index < kPowerItems; ++index) {
        const bool hasLevel = unlocksByLevel && index < std::ssize(unlockLevels);
        const bool isNew = !(GameModel->GameData.*kItems.at(index).firstUse);
        // With an unlock level of 10, the item is locked at level 9, sparkles at level 10 until
        // its first use, and is plain from level 11. Items past the end of the list of levels are
        // not locked.
        List_CashItemLock.at(index)->SetActive(hasLevel && level < unlockLevels.at(index));
        List_CashItemUnLockEffect.at(index)->SetActive(hasLevel && level == unlockLevels.at(index) && isNew);
        CashItemUpdate(index);
    }
    CashUseCnt.fill(0);
    Deselect();
    UI_JellyFoxText->SetActive(false);
}

void MatchFrameViewModel::PressPowerItem(SceneObject& button, PowerItemType item) {
    // A fox's landing puts the board back to swapping, which would leave the item selected but useless.
    if (MatchModel->MatchState == MatchState::Playing && !*JellyFox::JellyFox_Fly) {
        // Set before the selection, which raises this button.
        SelectCashItemObject = button;
        // Pressing the item that is already selected asks for None and so cancels it.
        CashItemSelect(item == SelectPowerItemType ? PowerItemType::None : item);
    }
}

// Changes the selection only while the match waits for a move. A locked item is ignored, and one
// with no stock opens the shop popup instead; both leave the current selection as it was.
void MatchFrameViewModel::CashItemSelect(PowerItemType cItemType) {
    if (MatchModel->StepType != StepType::Wait || cItemType == SelectPowerItemType) {
        return;
    }
    if (!IsItem(cItemType)) {
        Deselect();
        return;
    }
    const int index = ToInt(cItemType);
    // The lock's visibility, set by ResetPowerItems, is itself the record of whether the item is
    // locked.
    if (List_CashItemLock.at(index)->IsActive()) {
        return;
    }
    if (PowerItemCount(index) <= 0) {
        OfferPowerItem(cItemType);
        return;
    }

    SelectPowerItemType = cItemType;
    NoteFirstUse(index);
    ToggleUIBlock(true);
    MatchModel->SetTouchState(TouchState::CashItemUse);
    // Lifts the button above the blocker just switched on, so it can still be pressed to cancel.
    RaiseButton(SelectCashItemObject);
}

// Undoes what CashItemSelect sets up. It may be called with nothing selected, as ResetPowerItems
// does, because lowering no button has no effect.
void MatchFrameViewModel::Deselect() {
    SelectPowerItemType = PowerItemType::None;
    ToggleUIBlock(false);
    MatchModel->SetTouchState(TouchState::Switching);
    RaiseButton(nullptr);
}

void MatchFrameViewModel::OfferPowerItem(PowerItemType item) const {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // The popup is told which item to sell before it opens.
    popups.Popup<ItemBuyPopup>(PopupSlot::kBuyPowerItem)->itemkind = ToInt(item);
    popups.Open(PopupSlot::kBuyPowerItem);
}

// Runs when the item is selected, not when it is spent. The first use is noted only if items
// unlock by level, this one has an unlock level and the level has been reached.
void MatchFrameViewModel::NoteFirstUse(int index) {
    const std::vector<int>& unlockLevels = GameSettings->CashItemUnlockLevels;
    if (GameSettings->UseCashItemUnlockLevel && index < std::ssize(unlockLevels) &&
        MatchModel->SelectLevel >= unlockLevels.at(index)) {
        const PowerItem& item = kItems.at(index);
        GameModel->GameData.*item.firstUse = true;
        PlayerPrefsModel::SetBool(item.firstUseKey, true);
        List_CashItemUnLockEffect.at(index)->SetActive(false);
    }
}

void MatchFrameViewModel::RaiseButton(Ref<SceneObject> button) {
    // A widget at depth 0 ends up one above the blocker.
    constexpr int kLift = kBlockerDepth + 1;
    // The old button goes down before the new one goes up, so at most one is raised and the same
    // amount is added and taken off.
    if (raisedButton) {
        AddDepth(*raisedButton, -kLift);
    }
    raisedButton = std::move(button);
    if (raisedButton) {
        AddDepth(*raisedButton, kLift);
    }
}

void MatchFrameViewModel::CashItemUpdate(int index) {
    const int count = PowerItemCount(index);
    ui::Label& label = *List_CashItemLabel.at(index);
    List_CashItemPlus.at(index)->SetActive(count <= 0);
    label.Object().SetActive(count > 0);
    if (count <= 0) {
        return;
    }
    label.Text = std::to_string(count);
    // The punch plays only for a visible label. The text is set once more at its end from the
    // count at that time, so a change during the punch still shows.
    if (label.Object().IsActiveInScene()) {
        const Callback<> recount(this, [this, &label, index] { label.Text = std::to_string(PowerItemCount(index)); });
        kCountPunch.Play(label.Object()).OnComplete(recount);
    }
}

void MatchFrameViewModel::CashItemUse(Ref<Board> board) {
    // The rainbow needs a piece with a colour. Without one the use is refused and nothing is
    // spent.
    const bool hasColor = board->IsItemExist() && board->m_Item->m_Color != ColorType::None;
    if (!IsItem(SelectPowerItemType) || (SelectPowerItemType == PowerItemType::Rainbow && !hasColor)) {
        return;
    }
    // First, because whoever listens may lift the touch block that the use is about to need.
    OnCashItemUsed();
    // The type is handed over as an argument because CashItemUseApply clears the selection right
    // after.
    StartRoutine(C0_CashItemUse(board, SelectPowerItemType));
    CashItemUseApply();
}

void MatchFrameViewModel::CashItemUseApply() {
    const int index = ToInt(SelectPowerItemType);
    // Takes one from the stock and saves the new count in one step. Item 0 is stored as
    // "MyPowerItem_0".
    PlayerPrefsModel::SetInt(fmt::format("MyPowerItem_{}", index), --PowerItemCount(index));
    CashItemUpdate(index);
    CashItemSelect(PowerItemType::None);
}

Routine MatchFrameViewModel::C0_CashItemUse(Ref<Board> board, PowerItemType cItemType) {
    if (!IsItem(cItemType)) {
        co_return;
    }
    MatchModel->ToggleBlockTouch(true);
    // Captures board and type by value, since the show calls it later, when the selection is
    // already cleared.
    const Callback<> ability(this, [this, board, cItemType] { RunPowerItem(board, cItemType); });
    co_await (this->*kItems.at(ToInt(cItemType)).show)(board, ability);
    // Counted only after the show has ended, so a show that is stopped early does not count.
    ++CashUseCnt.at(ToInt(cItemType));
}

void MatchFrameViewModel::RunPowerItem(Ref<Board> board, PowerItemType item) {
    const Callback<> unblock(this, [this] { MatchModel->ToggleBlockTouch(false); });
    // The ability runs as a routine of its own, so it can outlast the show that started it. It
    // gets the callback that lifts the touch block.
    StartRoutine((*AbilitySystem::Instance.*kItems.at(ToInt(item)).ability)(std::move(board), unblock));
}

Routine MatchFrameViewModel::Co_Hammer_Scene(Ref<Board> board, Callback<> ability) {
    constexpr Vec3 kOffset{200, -190, 0};
    constexpr float kSwingSeconds = 0.55f;
    const Ref hammer = TakeOver(PF_Cash_Hammer, board->Object().Position());
    hammer->SetLocalPosition(hammer->LocalPosition() + kOffset);
    const Ref<Animator> animation = Wield(*hammer);
    co_await Seconds(kSwingSeconds);

    EffectSystem::Instance->HammerEffect(board->Object().Position());
    // The blow lands 0.55 seconds into the swing. The ability starts there, while the hammer plays
    // on to its end before going back to the pool.
    ability();
    while (IsPlaying(*animation)) {
        co_await NextFrame();
    }
    ObjectPoolSystem::Instance->Restore(*hammer);
}

Routine MatchFrameViewModel::Co_Bomb_Scene(Ref<Board> board, Callback<> ability) {
    constexpr Vec3 kOffset{0, 10, 0};
    constexpr float kWindUpSeconds = 1.1f;
    constexpr float kStrikeSeconds = 0.5f;
    const Ref bomb = TakeOver(PF_Cash_Bomb, board->Object().Position());
    bomb->SetLocalPosition(bomb->LocalPosition() + kOffset);
    // The two waits add up to 1.6 seconds before the ability starts, after which the bomb goes
    // straight back to the pool.
    co_await Seconds(kWindUpSeconds);
    co_await Seconds(kStrikeSeconds);

    ability();
    ObjectPoolSystem::Instance->Restore(*bomb);
}

Routine MatchFrameViewModel::Co_Thunder_Scene(Ref<Board> board, Callback<> ability) {
    const Ref thunder = TakeOver(PF_Cash_Thunder, board->Object().Position());
    const Ref<Animator> animation = Wield(*thunder);
    // Unlike the hammer, the thunder plays to its end before the ability begins.
    while (IsPlaying(*animation)) {
        co_await NextFrame();
    }

    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSpawnItem");
    ability();
    ObjectPoolSystem::Instance->Restore(*thunder);
}

void MatchFrameViewModel::setDisableCashItemUnlockEffect() {
    for (const Ref<SceneObject>& sparkle : List_CashItemUnLockEffect) {
        sparkle->SetActive(false);
    }
}

void MatchFrameViewModel::ToggleUIBlock(bool enable) {
    UI_Block->SetActive(enable);
}

// Shares the blocker with the power items, so whichever switched it last decides whether it shows.
void MatchFrameViewModel::JellyFox_Select(bool selected) {
    ToggleUIBlock(selected);
    UI_JellyFoxText->SetActive(selected);
}

} // namespace palq
