/*
 * Fills in a level's default gravity and converts layers and whole levels to and from JSON, with
 * LevelData's fields listed once in its header for both directions.
 */
#include "game/core/level/LevelData.hpp"

#include <algorithm>

namespace palq {

void LevelData::CreateGravity() {
    // Lengthens the list by 81 entries first, so that the fill below has room even when it was
    // empty.
    DropDirs.insert(DropDirs.end(), kCellCount, {DROP_DIR::U});
    // The board reads the first 81 entries, in which any further direction would still steer the pieces.
    std::fill_n(DropDirs.begin(), kCellCount, std::vector{DROP_DIR::U});
}

Json JsonCodec<PanelData>::Write(const PanelData& layer) {
    Json json =
        Json::Object{{"paneltype", ToJsonValue(layer.paneltype)}, {"defence", layer.defence}, {"value", layer.value}};
    if (!layer.addData.empty()) {
        json["addData"] = layer.addData;
    }
    return json;
}

void JsonCodec<PanelData>::Read(const Json& json, PanelData& layer) {
    JsonFieldReader{json}("paneltype, defence, value, addData", layer.paneltype, layer.defence, layer.value,
                          layer.addData);
}

Json JsonCodec<LevelData>::Write(const LevelData& level) {
    return WriteJsonFields(level);
}

void JsonCodec<LevelData>::Read(const Json& json, LevelData& level) {
    level.VisitJsonFields(JsonFieldReader{json});
    // Six zeros stand for even odds, and give code that indexes by colour an entry for each.
    if (level.appearColorProbability.empty()) {
        level.appearColorProbability.resize(kColorCount);
    }
}

} // namespace palq
