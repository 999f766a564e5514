#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The kinds of piece. Level files hold these names.
PALQ_ENUM(ItemType, None = -1, Normal, Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow, Dummy, Donut = 20, Spiral,
          JellyBear, TimeBomb, Hunter, Mystery = 30, Chameleon, JellyFox = 35, Ghost, Key = 40, BonusCross = 90,
          BonusBomb, Misson_Food1 = 100, Misson_Food2, Misson_Food3, Misson_Food4, Misson_Food5, Misson_Food6,
          FireTimeBomb = 210, PigeonBox = 220, Clam);

/// The colours of pieces. Rnd asks for one of the level's colours at random; no piece keeps it.
PALQ_ENUM(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd);

/// The colours from RED to ORANGE. A table of them is indexed by the colour minus 1.
inline constexpr int kColorCount = 6;

} // namespace palq
