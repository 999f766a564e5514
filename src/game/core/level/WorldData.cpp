/*
 * Finds data set names by index or by exact, case-sensitive spelling; a bad index throws, while an
 * unknown name just gives false.
 */
#include "game/core/level/WorldData.hpp"

#include <algorithm>
#include <stdexcept>

namespace palq {

const std::string& DataSetData::GetDataSetName(int index) const {
    if (index < 0 || index >= std::ssize(Names)) {
        throw std::out_of_range("index is invalid");
    }
    return Names[index];
}

bool DataSetData::HasDataSetName(std::string_view name) const {
    return std::ranges::count(Names, name) > 0;
}

} // namespace palq
