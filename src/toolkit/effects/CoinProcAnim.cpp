#include "toolkit/effects/CoinProcAnim.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "toolkit/tween/TweenExt.hpp"

namespace palq::toolkit {
namespace {

float Between(float min, float max) {
    return Random::ForLooks().Range(min, max);
}

Callback<> Destroying(const Ref<SceneObject>& coin) {
    return {coin, [coin] { coin->Destroy(); }};
}

} // namespace

void CoinProcAnim::Jump() {
    constexpr float kMostTilt = 30;
    Log::Debug("jump");
    if (coinTemplates.empty()) {
        return;
    }
    CreateCoins();
    for (const Ref<SceneObject>& coin : coinsL) {
        coin->SetLocalPosition(RandomRange({-radius, -radius, 0}, {radius, radius, 0}));
        coin->SetLocalEulerAngles({0, 0, Between(-kMostTilt, kMostTilt)});
        coin->SetLocalScale(coin->LocalScale() * coinScale);
        StartRoutine(JumpC(coin, Between(0, maxDelay), lifeTime, Destroying(coin)));
    }
}

void CoinProcAnim::MoveToTarget() {
    constexpr float kPopScale = 1.2f;
    constexpr float kPopSeconds = 0.1f;
    constexpr float kDriftSeconds = 10;
    constexpr float kSecondsBetweenPops = 0.03f;
    constexpr float kSecondsBetweenFlights = 0.15f;
    Log::Debug("Move to target");
    if (!target || coinTemplates.empty()) {
        return;
    }
    CreateCoins();

    float delay = Between(0, maxDelay);
    for (const Ref<SceneObject>& coin : coinsL) {
        coin->SetLocalPosition(RandomRange({-maxOffset.x, 0, 0}, {maxOffset, 0}));
        SimpleTween::Value(coin, Vec3(0), coin->LocalScale() * coinScale * kPopScale, kPopSeconds)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetDelay(delay)
            .SetOnUpdateV3({coin, [coin](Vec3 scale) { coin->SetLocalScale(scale); }});
        coin->SetLocalScale(0);
        MoveRandomTween(*coin, randomSpeed, kDriftSeconds);
        delay += kSecondsBetweenPops;
    }
    for (const Ref<SceneObject>& coin : coinsL) {
        MoveToTarget(coin, target, delay + kPopSeconds, moveTime, Destroying(coin));
        delay += kSecondsBetweenFlights;
    }
}

void CoinProcAnim::MoveToTarget(Ref<SceneObject> source, Ref<SceneObject> destination, float delay, float time,
                                Callback<> completeCallBack) {
    if (!source || !destination) {
        completeCallBack();
        return;
    }
    TweenExt::DelayAction(source, delay, {this, [this] { startEvent(); }});
    SimpleTween::Move(source, Object().Position(), destination->Position(), time)
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack({this, [this] { endEvent(); }})
        .AddCompleteCallBack(std::move(completeCallBack));
}

void CoinProcAnim::MoveRandomTween(SceneObject& item, float speed, float rMoveTime) {
    const float drift = Random::ForLooks().Range(0, 2) == 0 ? -speed : speed;
    const auto move = [&item, drift](float v) {
        item.SetLocalPosition(item.LocalPosition() + Vec3(1, 1, 0) * (v < 0.5f ? drift : -drift));
    };
    SimpleTween::Value(item, 0, 1, rMoveTime).SetOnUpdate({&item, move});
}

Vec3 CoinProcAnim::RandomRange(Vec3 a, Vec3 b) {
    return {Between(a.x, b.x), Between(a.y, b.y), Between(a.z, b.z)};
}

void CoinProcAnim::OnCreate() {
    if (autoJump) {
        StartRoutine(JumpC());
    }
}

void CoinProcAnim::CreateCoins() {
    coinsL.clear();
    for (int coin = 0; coin < coinsCount; ++coin) {
        coinsL.emplace_back(coinTemplates[coin % coinTemplates.size()].Instantiate(Object()));
    }
}

Routine CoinProcAnim::JumpC() {
    co_await Seconds(autoJumpdelay);
    Jump();
}

Routine CoinProcAnim::JumpC(Ref<SceneObject> t, float delay, float time, Callback<> completeCallBack) {
    co_await Seconds(delay);
    const Vec3 acceleration{0, -gravity, 0};
    const Vec3 velocity = RandomRange(V01, V02);
    const Vec3 start = t ? t->LocalPosition() : Vec3{};
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        if (t) {
            t->SetLocalPosition(start + velocity * elapsed + 0.5f * acceleration * elapsed * elapsed);
        }
        co_await EndOfFrame();
    }
    completeCallBack();
}

} // namespace palq::toolkit
