/*
 * Shows a goal's count on a label, or a check mark and a greyed picture once it is done. SetLabel
 * never turns the picture white again, so each SetInfo does that before it calls Follow.
 */
#include "game/match/hud/GoalItem.hpp"

#include <fmt/format.h>

#include "engine/motion/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/match/hud/MissionKindSpriteSettings.hpp"

namespace palq {

void GoalCounter::SetLabel(int num, bool per) {
    constexpr Color kDone{0.5f, 0.5f, 0.5f, 1};
    // A num of 0 shows as "0%" with `per`, and as the check mark without it.
    const bool isOpen = per || num > 0;
    m_Label->Object().SetActive(isOpen);
    m_Check->SetActive(!isOpen);
    if (isOpen) {
        m_Label->Text = per ? fmt::format("{0}%", num) : std::to_string(num);
    } else {
        m_Sprite->Color = kDone;
    }
}

void GoalCounter::Follow(const MissionInfo& info) {
    m_Info = info;
    SetLabel(info.count, false);
}

void GoalItem::SetInfo(const MissionInfo& info, int /*index*/) {
    SetSprite(info.kind);
    // Must follow SetSprite, whose white would undo the grey of a goal that starts at 0.
    Follow(info);
}

void GoalItem::SetSprite(MissionKind kind) {
    m_Sprite->SetSpriteName(SpriteSettings->GetName(kind));
    m_Sprite->Color = Color::White();
}

void HunterTargetItem::SetInfo(const MissionInfo& info, int /*index*/) {
    m_Sprite->Color = Color::White();
    Follow(info);
}

void HunterTargetItem::PlayDamageAnimation() {
    if (DamageAnimation) {
        DamageAnimation->Play(kDamageClip);
    }
}

} // namespace palq
