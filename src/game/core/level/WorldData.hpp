#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.hpp"
#include "game/core/level/MissionType.hpp"

namespace palq {

/// What the world map knows of a data set's levels without loading them. Entry n - 1 of each list is level n's.
struct WorldData {
    std::string Name;
    int LevelCount = 0;
    std::vector<MissionType> m_DicMissionType;
    std::vector<DifficultLevel> DifficultLevels;

    PALQ_JSON_FIELDS(Name, LevelCount, m_DicMissionType, DifficultLevels)
};

/// The names of the data sets.
struct DataSetData {
    std::vector<std::string> Names;

    const std::string& GetDataSetName(int index) const;
    bool HasDataSetName(std::string_view name) const;

    PALQ_JSON_FIELDS(Names)
};

} // namespace palq
