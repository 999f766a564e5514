#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The family of a goal.
PALQ_ENUM(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Relic, Score, Hunter);

/// What a goal counts. Red to Orange have the numbers of their ColorType.
PALQ_ENUM(MissionKind, None, Red, Yellow, Green, Blue, Purple, Orange, Donut, Clam, Spiral, Bread, LollyCage, IceCage,
          Cracker, Bottle, S_Tree, Line, Line_Line, Cross, Cross_Line, Cross_Cross, Bomb, Bomb_Line, Bomb_Cross,
          Bomb_Bomb, Rainbow, Rainbow_Line, Rainbow_Cross, Rainbow_Bomb, Rainbow_Rainbow, TimeBomb, FireTimeBomb, Wafer,
          StrawberryCake, ChocolatePiece, MintCake, Parfait, WhiteCake, Hamburger, Bear, IceCream, Jam, Relic, Score,
          Hunter);

PALQ_ENUM(DifficultLevel, Normal, Hard);

} // namespace palq
