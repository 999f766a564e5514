#include "game/match/pieces/FoodItem.hpp"

namespace palq {

void FoodItem::Take(Callback<> Complete) {
    constexpr float kServeSeconds = 0.5f;
    CallAfter(kServeSeconds, std::move(Complete));
}

void FoodItem::MissionApply() {
    // The six foods stand in the same order in both enumerations.
    if (m_ItemType >= ItemType::Misson_Food1 && m_ItemType <= ItemType::Misson_Food6) {
        const int food = ToInt(m_ItemType) - ToInt(ItemType::Misson_Food1);
        CountGoal(MissionType::Food, static_cast<MissionKind>(ToInt(MissionKind::StrawberryCake) + food));
    }
}

} // namespace palq
