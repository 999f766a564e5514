#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/tables/TableRows.hpp"
#include "messaging/Events.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

struct StarBoxViewModelProperties {
    Ref<BoolVariable> VisibilityMenu;
    Ref<BoolVariable> VisibilityPopup;
    /// Stays as it is until the popup closes, which then moves on to the next box.
    Ref<BoolVariable> AbleToComplete;
    Ref<IntegerVariable> StarCount;
    Ref<IntegerVariable> RequireStarCount;
    Ref<IntegerVariable> RewardGold;
    Ref<StringsVariable> RewardItemNames;
    Ref<StringsVariable> RewardItemCounts;
    Ref<BoolVariable> VisibleAd;

    Ref<GameEvent> Update;
    /// Has the next update open the popup, if the box can be opened then.
    Ref<GameEvent> ReserveOpenPopup;
    Ref<GameEvent> ClosePopup;
    Ref<GameEvent> OpenPopup;
    Ref<GameEvent> Complete;
    Ref<GameEvent> OpenAdReward;
};

/// Turns the player's stars into items, one box of the table after another; the last one repeats.
class StarBoxViewModel : public BaseVariable<StarBoxViewModelProperties> {
public:
    void RaiseRuntimeInitializeEvent() override;

    static StarBox GetCurrentStarBox();
    void UpdateStatus(const std::optional<StarBox>& starBox);
    void OnOpen();
    void OnCompleteStarBox();
    void ProcessReward(const std::vector<std::string>& names);
    void OnOpenAdReward();
    void OnClose();

private:
    void OnUpdate();

    std::optional<StarBox> currentStarBox;
    bool reserveOpen = false;
    int rewardCount = 0;
    std::vector<std::string> rewardItemNames;
};

} // namespace palq
