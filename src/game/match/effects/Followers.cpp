/*
 * Both components work out a position afresh in each frame, from wherever their target is then.
 */
#include "game/match/effects/Followers.hpp"

#include "game/match/effects/Depth.hpp"

namespace palq {

void FollowEffect::Init(Ref<SceneObject> target, Vec3 offset) {
    m_Target = std::move(target);
    m_Offset = offset;
}

void FollowEffect::OnFrame() {
    constexpr float kParkingHeight = 20;
    // A target at height 20 or above leaves this object where it last stood.
    if (m_Target && m_Target->Position().y < kParkingHeight) {
        Object().SetPosition(m_Target->Position() + m_Offset);
    }
}

void RainbowEffect::SetInfo(Ref<SceneObject> start, Ref<SceneObject> end, float time) {
    m_Start = std::move(start);
    m_End = std::move(end);
    // Places the point at once, instead of leaving it at an old place until the next frame.
    OnFrame();
    SetRestoreTime(time);
}

void RainbowEffect::OnFrame() {
    constexpr float kNearerBy = 2;
    if (m_End) {
        m_Point->SetPosition(Nearer(m_End->Position(), kNearerBy));
    }
}

} // namespace palq
