/*
 * Trades the player's stars for a box of random items and lets a rewarded ad grant the same items
 * again. Update picks the box and publishes whether the stars suffice; OpenPopup clears the last
 * result and, if they do, raises Complete, which spends the stars, draws the items and grants
 * them. AbleToComplete is left true by that, and ClosePopup takes it as the cue to move on to the
 * next box.
 */
#include "game/economy/StarBoxViewModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"

namespace palq {
namespace {

GameData& Player() {
    return GameModel::Instance->GameData;
}

// An index past the end keeps to the last box: with 5 rows, an index of 7 gives row 4.
int CurrentRow() {
    return std::min(Player().StarBoxRewardIndex,
                    static_cast<int>(TableDatabaseSystem::Instance().StarBoxes.size()) - 1);
}

} // namespace

void StarBoxViewModel::RaiseRuntimeInitializeEvent() {
    Log::Debug("StarBoxViewModel::RaiseRuntimeInitialize");
    const StarBoxViewModelProperties& box = Value();
    for (const auto& flag : {box.VisibilityMenu, box.VisibilityPopup, box.AbleToComplete, box.VisibleAd}) {
        flag->SetValue(false);
    }
    box.Update->RegisterListener({this, &StarBoxViewModel::OnUpdate});
    box.ReserveOpenPopup->RegisterListener({this, [this] { reserveOpen = true; }});
    box.OpenPopup->RegisterListener({this, &StarBoxViewModel::OnOpen});
    box.ClosePopup->RegisterListener({this, &StarBoxViewModel::OnClose});
    box.Complete->RegisterListener({this, &StarBoxViewModel::OnCompleteStarBox});
    box.OpenAdReward->RegisterListener({this, &StarBoxViewModel::OnOpenAdReward});
    BaseVariable::RaiseRuntimeInitializeEvent();
}

StarBox StarBoxViewModel::GetCurrentStarBox() {
    return TableDatabaseSystem::Instance().StarBoxes.at(CurrentRow());
}

void StarBoxViewModel::OnUpdate() {
    currentStarBox = GetCurrentStarBox();
    UpdateStatus(currentStarBox);
    // The reservation is used up by this update even if the stars fall short, so it cannot open
    // the popup at a later one. UpdateStatus has to run first, as it sets AbleToComplete.
    if (std::exchange(reserveOpen, false) && Value().AbleToComplete->Value()) {
        Value().OpenPopup->Raise();
    }
}

void StarBoxViewModel::UpdateStatus(const std::optional<StarBox>& starBox) {
    const StarBoxViewModelProperties& box = Value();
    const bool able = starBox && Player().MyStar >= starBox->RequireStar;
    if (starBox) {
        box.StarCount->SetValue(Player().MyStar);
        box.RequireStarCount->SetValue(starBox->RequireStar);
        box.VisibleAd->SetValue(able);
    }
    box.VisibilityMenu->SetValue(starBox.has_value());
    box.AbleToComplete->SetValue(able);
}

void StarBoxViewModel::OnOpen() {
    const StarBoxViewModelProperties& box = Value();
    box.RewardItemNames->Value()->clear();
    box.RewardItemCounts->Value()->clear();
    box.RewardGold->SetValue(0);
    rewardCount = 0;
    box.VisibilityPopup->SetValue(true);
    if (box.AbleToComplete->Value()) {
        box.VisibleAd->SetValue(AdSystem::Instance->IsReady(AdSystem::AdType::Reward));
        box.Complete->Raise();
    }
}

void StarBoxViewModel::OnCompleteStarBox() {
    if (!currentStarBox || !Value().AbleToComplete->Value()) {
        return;
    }
    GameModel::Instance->SetStar(std::max(Player().MyStar - currentStarBox->RequireStar, 0));
    // The next box is stored with the stars spent, though this one stays on show until the popup closes. The index
    // moves on from the row in use, as an edited store may hold any number.
    Player().StarBoxRewardIndex = CurrentRow() + 1;
    // CurrentRow holds the saved number within the table: after the last of 5 rows the index in
    // memory is 5 but 4 is saved, so the last box repeats.
    PlayerPrefsModel::SetInt("StarBoxRewardIndex", CurrentRow());

    std::vector<std::string> candidates{"Bomb", "Hammer", "Rainbow", "BombDrop", "LineCandy", "MovePlus"};
    rewardItemNames.clear();
    // Each name drawn leaves the pool, so a box holds no duplicates and gives at most six items,
    // even if the table asks for more.
    while (std::ssize(rewardItemNames) < currentStarBox->RandomRewardCount && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        rewardItemNames.push_back(*drawn);
        candidates.erase(drawn);
    }
    ProcessReward(rewardItemNames);
}

void StarBoxViewModel::ProcessReward(const std::vector<std::string>& names) {
    const StarBoxViewModelProperties& box = Value();
    ++rewardCount;
    for (const std::string& name : names) {
        IncreaseBoostItem(ParseEnum<BoostItemType>(name).value_or(BoostItemType::None), 1);
        IncreasePowerItem(ParseEnum<PowerItemType>(name).value_or(PowerItemType::None), 1);
        if (name == "Gold") {
            box.RewardGold->SetValue(AddGold(box.RewardGold->Value(), currentStarBox.value().RewardGoldAmount));
            GameModel::Instance->SetGold(AddGold(Player().MyGold, currentStarBox->RewardGoldAmount));
        }
    }
    *box.RewardItemNames->Value() = names;
    // The count is the total for this opening, not the size of this grant: two items read 1 and 1
    // at first, then 2 and 2 after the ad.
    box.RewardItemCounts->Value()->assign(names.size(), fmt::to_string(rewardCount));
    // The lists were changed in place, so listeners are told by hand, and only once both have the
    // same length.
    box.RewardItemNames->OnPropertyChanged();
    box.RewardItemCounts->OnPropertyChanged();
}

void StarBoxViewModel::OnOpenAdReward() {
    const auto grantAgain = [this] {
        ProcessReward(rewardItemNames);
        Value().VisibleAd->SetValue(false);
    };
    // The names of the last draw are still held, so the ad repeats them without a new draw or more
    // stars spent.
    AdSystem::Instance->Show(AdSystem::AdType::Reward, "StarBoxViewModel", {this, grantAgain});
}

void StarBoxViewModel::OnClose() {
    Value().VisibilityPopup->SetValue(false);
    if (Value().AbleToComplete->Value()) {
        currentStarBox = GetCurrentStarBox();
        UpdateStatus(currentStarBox);
    }
}

} // namespace palq
