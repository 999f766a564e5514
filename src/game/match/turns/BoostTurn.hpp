#pragma once

#include <exception>
#include <map>
#include <vector>

#include "game/match/rules/MatchEvents.hpp"
#include "game/match/turns/BaseTurn.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

/// Announces the chosen boosters one by one before the first move, and then starts play.
class BoostTurn : public BaseTurn {
public:
    /// Its listener applies the booster.
    Ref<BoostItemEvent> BoostItemStartEvent;
    std::map<BoostItemType, int> boostItems;

    void Step_Init() override;
    void Step_Play() override;

    void SetBoostItem(std::map<BoostItemType, int> items) { boostItems = std::move(items); }
    bool HasBoostItem() const;
    static void SendError(const std::exception& error);

private:
    Routine ApplyBoost();
    std::vector<int> CellsForBoosters() const;
    int CountOf(BoostItemType type) const;
    /// False when a listener failed.
    bool Announce(BoostItemType type, int cellIndex);
};

} // namespace palq
