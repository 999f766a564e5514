#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "game/core/level/LevelData.hpp"

namespace palq {

namespace ui {
class Image;
class Label;
} // namespace ui

class Animator;
class MissionKindSpriteSettings;

/// A picture with the count that is left of a goal, or with a mark once nothing is.
class GoalCounter : public Component {
public:
    // Set by the scene.
    Ref<ui::Image> m_Sprite;
    Ref<ui::Label> m_Label;
    Ref<SceneObject> m_Check;

    MissionInfo m_Info;

    /// With `per` the number is a percentage, and shows even at 0.
    void SetLabel(int num, bool per);
    /// Follows a change of the goal's count.
    void Follow(const MissionInfo& info);
};

/// One entry of the HUD's row of goals.
class GoalItem : public GoalCounter {
public:
    // Set by the scene.
    Ref<MissionKindSpriteSettings> SpriteSettings;
    Vec3 m_LocalPos{};

    void SetInfo(const MissionInfo& info, int index);
    void SetSprite(MissionKind kind);
};

/// What the hunters on the board are after.
class HunterTargetItem : public GoalCounter {
public:
    static constexpr std::string_view kDamageClip = "UI_HunterTarget_Damaged";

    // Set by the scene.
    /// It stays when it is hit. Any other is shown only in hunter levels, and is gone after one hit.
    bool Immutable = false;
    /// May be left empty.
    Ref<Animator> DamageAnimation;

    static std::string GetMissionSpriteName(MissionKind /*kind*/) { return "Mission_HunterTarget2"; }

    void SetInfo(const MissionInfo& info, int index);
    bool IsGrab() const { return m_Info.count == 0; }
    /// A hunter has set out for it, which does not show.
    void Grab() {}
    void PlayDamageAnimation();
};

} // namespace palq
