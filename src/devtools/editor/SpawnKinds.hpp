#pragma once

#include <array>

#include "game/core/level/LevelData.hpp"
#include "game/core/settings/GameSettings.hpp"

namespace palq {

/// A family of pieces whose spawn lines the editor has toggles for.
struct SpawnKind {
    /// The name of its group of toggles, in the columns' panel and in the rows'.
    const char* group;
    LevelData::SpawnLine LevelData::* columns;
    LevelData::SpawnLine LevelData::* rows;
    /// The switch that hides its groups; null when they are always shown.
    bool GameSettings::* offered = nullptr;
};

inline constexpr std::array<SpawnKind, 10> kSpawnKinds{{
    {"DefaultDropSpawn", &LevelData::defaultSpawnLine, &LevelData::defaultSpawnLineY},
    {"FoodDropSpawn", &LevelData::foodSpawnLine, &LevelData::foodSpawnLineY},
    {"SpiralDropSpawn", &LevelData::SpiralSpawnLine, &LevelData::SpiralSpawnLineY},
    {"DonutDropSpawn", &LevelData::DonutSpawnLine, &LevelData::DonutSpawnLineY},
    {"TimeBombDropSpawn", &LevelData::TimeBombSpawnLine, &LevelData::TimeBombSpawnLineY},
    {"FireTimeBombDropSpawn", &LevelData::FireTimeBombSpawnLine, &LevelData::FireTimeBombSpawnLineY},
    {"MysterytDropSpawn", &LevelData::MysterySpawnLine, &LevelData::MysterySpawnLineY, &GameSettings::MysteryDrop},
    {"ChameleonDropSpawn", &LevelData::ChameleonSpawnLine, &LevelData::ChameleonSpawnLineY,
     &GameSettings::ChameleonDrop},
    {"KeyDropSpawn", &LevelData::KeySpawnLine, &LevelData::KeySpawnLineY, &GameSettings::KeyDrop},
    {"ClamDropSpawn", &LevelData::ClamSpawnLine, &LevelData::ClamSpawnLineY, &GameSettings::ClamDrop},
}};

} // namespace palq
