#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

/// Throws a handful of coins out of its object: as a fountain, or as a burst that flies on to a target. It changes no
/// wallet. Lengths are in its object's units.
class CoinProcAnim : public Component {
public:
    /// Used in turn.
    std::vector<Template> coinTemplates;
    int coinsCount = 5;
    float coinScale = 1;
    /// A coin waits up to this long before it starts.
    float maxDelay = 1;

    // The fountain.
    float gravity = 9.8f;
    float lifeTime = 4;
    /// The corners between which a coin's start velocity is drawn.
    Vec3 V01{1, 2, 0};
    Vec3 V02{1, 2, 0};
    /// Half of the square in which the coins start.
    float radius = 1;
    bool autoJump = false;
    float autoJumpdelay = 0;

    // The burst.
    Ref<SceneObject> target;
    float moveTime = 1;
    Vec2 maxOffset{};
    /// How far a waiting coin drifts in a frame.
    float randomSpeed = 1;
    EaseAnim ease = EaseAnim::EaseLinear;
    /// At the start and the end of each coin's flight.
    CallbackList<> startEvent;
    CallbackList<> endEvent;

    /// The coins of the last play.
    std::vector<Ref<SceneObject>> coinsL;

    void Jump();
    void MoveToTarget();
    /// Flies any object from here to a destination.
    void MoveToTarget(Ref<SceneObject> source, Ref<SceneObject> destination, float delay, float time,
                      Callback<> completeCallBack);
    static void MoveRandomTween(SceneObject& item, float speed, float rMoveTime);
    static Vec3 RandomRange(Vec3 a, Vec3 b);

private:
    void OnCreate() override;
    void CreateCoins();
    Routine JumpC();
    Routine JumpC(Ref<SceneObject> t, float delay, float time, Callback<> completeCallBack);
};

} // namespace palq::toolkit
