#pragma once

#include <array>

#include "game/match/board/Board.hpp"

namespace palq {

/// Stands for every kind of food; the goals decide which one comes.
inline constexpr ItemType kAnyFood = ItemType::Misson_Food1;

/// A creator layer, the flag that it sets on its cell, and the kinds that it offers before a plain piece.
struct CreatorKind {
    PanelType layer;
    bool Board::* flag;
    std::array<ItemType, 2> offers;
};

/// Of two creators on one cell, the earlier here acts.
inline constexpr std::array<CreatorKind, 10> kCreatorKinds{{
    {PanelType::Creator_Food, &Board::m_IsCreatorFood, {kAnyFood, ItemType::None}},
    {PanelType::Creator_Sprial, &Board::m_IsCreatorSprial, {ItemType::Spiral, ItemType::None}},
    {PanelType::Creator_TimeBomb, &Board::m_IsCreatorTimeBomb, {ItemType::TimeBomb, ItemType::None}},
    {PanelType::Creator_FireTimeBomb, &Board::m_IsCreatorFireTimeBomb, {ItemType::FireTimeBomb, ItemType::None}},
    {PanelType::Creator_Food_Sprial, &Board::m_IsCreatorFoodSprial, {kAnyFood, ItemType::Spiral}},
    {PanelType::Creator_Food_TimeBomb, &Board::m_IsCreatorFoodTimeBomb, {kAnyFood, ItemType::TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, &Board::m_IsCreatorSprialTimeBomb, {ItemType::Spiral, ItemType::TimeBomb}},
    {PanelType::Creator_Key, &Board::m_IsCreatorKey, {ItemType::Key, ItemType::None}},
    {PanelType::Creator_Key_Food, &Board::m_IsCreatorKeyFood, {ItemType::Key, kAnyFood}},
    {PanelType::Creator_Key_TimeBomb, &Board::m_IsCreatorKeyTimeBomb, {ItemType::Key, ItemType::TimeBomb}},
}};

} // namespace palq
