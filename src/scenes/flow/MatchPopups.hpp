#pragma once

#include <array>
#include <vector>

#include "engine/scene/Template.hpp"
#include "wheel/ItemKinds.hpp"

/// The popups before, in and after a match. Each builder fills its slot's object.
namespace palq {

class GoldBoxPopup;

struct BoosterLook {
    BoostItemType type;
    const char* sprite;
};

inline constexpr std::array<BoosterLook, 3> kBoosterLooks{{{BoostItemType::MovePlus, "item-move-plus"},
                                                           {BoostItemType::LineCandy, "item-line-candy"},
                                                           {BoostItemType::BombDrop, "item-bomb-drop"}}};

void BuildPreparePopup(SceneObject& popup);
void BuildBuyBoosterPopup(SceneObject& popup);
/// By BoostItemType.
std::vector<Template> BoosterLandingTemplates();

void BuildPausePopup(SceneObject& popup);
void BuildContinuePopup(SceneObject& popup);
void BuildGameOverPopup(SceneObject& popup);

void BuildStageClearPopup(SceneObject& popup);
void BuildResultPopup(SceneObject& popup);
/// The small box stands at `boxAt` of `frame`; its reveal covers `screen`, whose origin is the middle.
GoldBoxPopup& AddGoldBox(SceneObject& frame, Vec2 boxAt, SceneObject& screen);

} // namespace palq
