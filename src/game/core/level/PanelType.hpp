#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The kinds of cell layer. Level files hold these names.
PALQ_ENUM(PanelType, JellyBearStart = -33, FoodArrive = -32, Warp_Out = -31, Warp_In = -30, Creator_Key_TimeBomb = -28,
          Creator_Key_Food = -27, Creator_Key = -26, Creator_Sprial_TimeBomb = -25, Creator_Food_TimeBomb = -24,
          Creator_Food_Sprial = -23, Creator_TimeBomb = -22, Creator_Sprial = -21, Creator_Food = -20,
          Bottle_Cage = -12, Ice_Cage = -11, Lolly_Cage = -10, Fixed_Block = 19, Bread_Block, IceCream_Creator,
          IceCream_Block, ConveyerBelt, Cake_A, Cake_B, Cake_C, Cake_D, Cracker, S_Tree, MagicColor, Ring, JewelTree_A,
          JewelTree_B, JewelTree_C, JewelTree_D, Jam = 79, Wafer_floor, Relic_Hide, Relic, Creator_Empty = 90,
          Default_Full = 100, Default_Empty, HunterArrive, StoneBlock, FireWallBlock, CombineBread,
          Creator_FireTimeBomb);

/// The shape of a relic, wide by high. It is the defence of the relic's layers.
PALQ_ENUM(SteleType, Stele_2X1 = 1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3);

/// A warp's entrance and exit share a value from 0 to this.
inline constexpr int kMaxWarpValue = 6;

} // namespace palq
