#pragma once

#include "game/match/board/BaseRestore.hpp"

namespace palq {

/// Keeps its object beside a target, unless that has been parked high above the board.
class FollowEffect : public Component {
public:
    Ref<SceneObject> m_Target;
    Vec3 m_Offset{};

    void Init(Ref<SceneObject> target, Vec3 offset);

private:
    void OnFrame() override;
};

/// Keeps a point in front of the moving end of a link for a while, and then returns to the pool.
class RainbowEffect : public BaseRestore {
public:
    Ref<SceneObject> m_Point;
    Ref<SceneObject> m_Start;
    Ref<SceneObject> m_End;

    void SetInfo(Ref<SceneObject> start, Ref<SceneObject> end, float time);

private:
    void OnFrame() override;
};

} // namespace palq
