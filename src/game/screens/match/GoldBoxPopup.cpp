/*
 * Pays the gold box of a level and plays its reveal. TakeReward finds the row in the shared table,
 * removes it and credits the gold; RevealReward is then given an amount and picks one of two
 * animations by its sign. Both animations wait on isContinue, which AllowEnd sets, either as the
 * sequencer's callback or through a skip. OpenGoldBox works apart from this: it starts by itself
 * and leads on to the special gift popup.
 */
#include "game/screens/match/GoldBoxPopup.hpp"

#include <algorithm>

#include "game/core/save/AmountCaps.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/hud/AnimationSequencer.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Variables.hpp"

namespace palq {

// A row for level 5 matches while CurrentLevel is 5, MaxLevel is at least 4 and the clear state at
// index 4 is not Completed. TakeReward therefore has to run before that state becomes Completed,
// or it finds no row.
bool GoldBoxPopup::GoldBoxPredicate(const palq::GoldBox& row) {
    const Ref<WorldMapViewModel> map = WorldMapViewModel::Instance();
    return row.Level == map->CurrentLevel->Value() && row.Level - 1 <= map->MaxLevel &&
           map->GetStageClearState(row.Level - 1) != StageClearState::Completed;
}

std::optional<int> GoldBoxPopup::TakeReward() {
    std::vector<palq::GoldBox>& boxes = TableDatabaseSystem::Instance().GoldBoxes;
    const auto row = std::ranges::find_if(boxes, &GoldBoxPredicate);
    if (row == boxes.end()) {
        return std::nullopt;
    }
    // Copied out first, because the erase invalidates the iterator.
    const int amount = row->RewardGold;
    boxes.erase(row);
    if (amount >= 0) {
        GameModel::Instance->SetGold(AddGold(GameModel::Instance->Gold->Value(), amount));
    }
    return amount;
}

void GoldBoxPopup::RevealReward(int amount, const Callback<bool, int>& OnChecked, Callback<int> OnAnimationEnded) {
    ShowBox(/*opened=*/false);
    Object().SetActive(true);
    const Callback<> complete(this, [ended = std::move(OnAnimationEnded), amount] { ended(amount); });
    StartRoutine(amount >= 0 ? GoldGetAnimation(complete) : CharacterGetAnimation(complete));
    OnChecked(amount >= 0, amount);
}

void GoldBoxPopup::OnClickSkip() {
    // The waiting routine still runs to its end, so a skip shows the opened box and reports
    // completion too.
    AllowEnd();
    GoldBox->Deactive();
    CharacterSequencer->Deactive();
}

Routine GoldBoxPopup::GoldGetAnimation(Callback<> complete) {
    // Clears what an earlier reveal left behind; a stale true would end the wait below at once.
    isContinue = false;
    co_await GoldBox->RunAnimation({this, &GoldBoxPopup::AllowEnd});
    co_await Until([this] { return isContinue; });
    ShowBox(/*opened=*/true);
    complete();
}

Routine GoldBoxPopup::CharacterGetAnimation(Callback<> complete) {
    isContinue = false;
    // Started rather than awaited, so that the wait depends on isContinue alone.
    StartRoutine(CharacterSequencer->RunAnimation({this, &GoldBoxPopup::AllowEnd}));
    co_await Until([this] { return isContinue; });
    ShowBox(/*opened=*/true);
    complete();
}

void GoldBoxPopup::ShowBox(bool opened) {
    ClosedGoldBox->SetActive(!opened);
    OpendGoldBox->SetActive(opened);
}

void OpenGoldBox::OnStart() {
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
    StartRoutine(ShowGift());
}

Routine OpenGoldBox::ShowGift() {
    constexpr float kShownSeconds = 1;
    GameModel::Instance->m_isTouch = false;
    co_await Seconds(kShownSeconds);
    Object().SetActive(false);
    PopupViewModel::INSTANCE().Open(PopupSlot::kSpecialGift);
    GameModel::Instance->m_isTouch = true;
}

} // namespace palq
