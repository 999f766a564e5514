#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/match/hud/MissionKindSpriteSettings.hpp"

namespace palq {

/// A row of goal icons, each with its count on a label under it.
class MissionMenuView : public Component {
public:
    Ref<MissionKindSpriteSettings> SpriteSettings;
    std::vector<Ref<SceneObject>> miconlist;

    /// There must be a goal for every icon.
    void MissionListSetting(const std::vector<MissionInfo>& goals) {
        for (std::size_t index = 0; index < miconlist.size(); ++index) {
            const SceneObject& icon = *miconlist[index];
            icon.Get<ui::Image>()->SetSpriteName(SpriteSettings->GetName(goals.at(index).kind));
            icon.GetInChildren<ui::Label>(IncludeInactive::Yes)->Text = std::to_string(goals[index].count);
        }
    }
};

} // namespace palq
