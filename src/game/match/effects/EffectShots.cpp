/*
 * Plays the effects that travel from one object to others: missiles, the owl and the rainbow's
 * lasers. Shots come from the object pool, which keeps their old scale and place, so both are set
 * anew before use. Missiles report their arrival through a callback, whereas the laser routines
 * wait out fixed times, put their lasers away and then call back.
 */
#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/effects/FXLaser.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

constexpr float kLaserNearerBy = 0.5f;

void Punch(SceneObject& piece) {
    constexpr float kScale = 1.5f;
    constexpr float kSecondsEachWay = 0.1f;
    Sequence(piece)
        .Append(Tween::Scale(piece, kScale, kSecondsEachWay))
        .Append(Tween::Scale(piece, 1, kSecondsEachWay));
}

// The list must not be empty, since the result is used as an index straight away.
int AnyIndexOf(const EffectSystem::Items& items) {
    return Random::ForLooks().Range(0, static_cast<int>(items.size()));
}

} // namespace

void EffectSystem::Quiver(SceneObject& piece, float seconds) {
    constexpr Shake kQuiver{.strength = {0, 0, 20}, .vibrations = 40, .randomness = 20, .fadeOut = false};
    Tween::ShakeRotation(piece, seconds, kQuiver);
}

void EffectSystem::ShowHit(const Item& target) {
    Punch(target.Object());
    ItemChangeEffect(target.Object().Position());
    PounderEffect(target.Object().Position(), target.m_Color);
}

// The destination is fixed at launch, so a target that moves during the flight is not followed.
void EffectSystem::LaunchMissile(MissileLook look, SceneObject& parent, Vec3 to, float time, Callback<> arrive) {
    const Ref missile = ObjectPoolSystem::Instance->GetObject(PF_RainbowMissileEffect, parent);
    // Both looks are set every time, because a reused missile still shows the one from its last
    // flight.
    missile->Find("Missile")->SetActive(look == MissileLook::Missile);
    missile->Find("Owl")->SetActive(look == MissileLook::Owl);
    missile->SetLocalScale(1);
    missile->SetPosition(parent.Position());

    // Holds its own reference to the missile and gives it back only after the arrival callback has
    // run.
    const auto land = [missile, arrive = std::move(arrive)] {
        arrive();
        ObjectPoolSystem::Instance->Restore(*missile);
    };
    // The flight is this component's, so that the end of a match can call it off.
    Sequence(*this).Append(Tween::Move(missile, to, time)).OnComplete({this, land});
}

void EffectSystem::RainbowMissileEffect(Ref<SceneObject> parent, Ref<Item> target, float time) {
    LaunchMissile(MissileLook::Missile, *parent, target->Object().Position(), time,
                  {this, [this, target] { ShowHit(*target); }});
}

Routine EffectSystem::Rainbow2xMissileEffects(Ref<SceneObject> parent, Items targets, float time, float effectDealy,
                                              Callback<> callback) {
    while (!targets.empty()) {
        // Swapping the pick to the back and popping it hits every target once in random order,
        // without shifting the rest.
        std::swap(targets.at(AnyIndexOf(targets)), targets.back());
        RainbowMissileEffect(parent, targets.back(), time);
        targets.pop_back();
        co_await Seconds(effectDealy);
    }
    // The wait after the last launch has already run, so the callback comes a little after the
    // last landing. Three targets, a delay of 0.1 and a time of 0.5 launch at 0, 0.1 and 0.2; the
    // last lands at 0.7 and the callback follows at 0.8.
    co_await Seconds(time);
    callback();
}

void EffectSystem::OwlEffect(Ref<SceneObject> parent, Ref<Board> target, float time) {
    if (target->m_Item) {
        LaunchMissile(MissileLook::Owl, *parent, target->m_Item->Object().Position(), time,
                      {this, [this, target] { DropBomb(*target); }});
    }
}

void EffectSystem::DropBomb(Board& target) {
    // OwlEffect saw a piece at launch, but it may have gone during the flight. The bomb is made
    // either way.
    if (target.m_Item) {
        Punch(target.m_Item->Object());
    }
    const Ref<Item> bomb = target.GenItem(ItemType::Bomb, ColorType::Rnd);
    target.Brust(false, 0, true, false, ItemType::None);
    PounderEffect(target.GetBoardPos(), bomb->m_Color);
}

// Readies a laser without firing it; the caller plays it. It starts at the parent's x and y but at
// the target's depth, less 0.5: for a target at z 0 it lies at z -0.5.
FXLaser& EffectSystem::TakeLaser(SceneObject& parent, const Item& target, float growSeconds) {
    auto& laser = ObjectPoolSystem::Instance->GetObject<FXLaser>(PF_RainbowLaserEffect, parent);
    // One that the pool took back in mid-play would still be shining.
    laser.Stop();
    laser.Object().SetLocalScale(1);
    laser.Object().SetPosition(Nearer({Vec2(parent.Position()), target.Object().Position().z}, kLaserNearerBy));
    laser.Target = target.Object();
    laser.TargetOffset = {0, 0, -kLaserNearerBy};
    laser.TweeningSpeed = growSeconds;
    return laser;
}

void EffectSystem::PutAway(const Lasers& lasers) {
    for (const Ref<FXLaser>& laser : lasers) {
        laser->Stop();
        ObjectPoolSystem::Instance->Restore(laser->Object());
    }
}

Routine EffectSystem::RainbowLaserEffects(Ref<SceneObject> parent, Items targets, float hitWaitTime,
                                          Callback<> callback) {
    constexpr float kSecondsBetweenLasers = 0.001f;
    constexpr float kQuiverSecondsAfterHit = 1;
    constexpr float kSecondsAfterHit = 0.1f;

    Lasers lasers;
    for (const Ref<Item>& target : targets) {
        lasers.emplace_back(TakeLaser(*parent, *target, hitWaitTime));
    }
    for (const Ref<FXLaser>& laser : lasers) {
        laser->Play();
        co_await Seconds(kSecondsBetweenLasers);
    }
    for (const Ref<Item>& target : targets) {
        // Outlasts the wait for the hit, so the piece is still shaking when it is struck: a wait
        // of 0.5 gives 1.5 seconds.
        Quiver(target->Object(), hitWaitTime + kQuiverSecondsAfterHit);
    }
    // The same time was given to the lasers as their growth time, so the hits show as the beams
    // arrive.
    co_await Seconds(hitWaitTime);

    for (const Ref<Item>& target : targets) {
        ShowHit(*target);
    }
    PutAway(lasers);
    co_await Seconds(kSecondsAfterHit);
    callback();
}

Routine EffectSystem::Rainbow2xLaserEffects(Ref<SceneObject> parent, Items targets, float time, Callback<> callback) {
    constexpr std::size_t kTargetsPerLaser = 3;
    constexpr int kVolleys = 3;
    constexpr float kVolleySeconds = 0.7f;
    constexpr float kSecondsAfterVolleys = 1;

    Lasers lasers;
    // Whole division: ten targets get three lasers, and fewer than three get none. The waits and
    // the callback still happen then, and no target is drawn from an empty list.
    for (std::size_t index = 0; index < targets.size() / kTargetsPerLaser; ++index) {
        lasers.emplace_back(TakeLaser(*parent, *targets[index], time));
    }
    for (int volley = 0; volley < kVolleys; ++volley) {
        for (const Ref<FXLaser>& laser : lasers) {
            // Drawn afresh for each laser and volley, so two lasers may share a target and some
            // targets may never be aimed at.
            laser->Target = targets.at(AnyIndexOf(targets))->Object();
            laser->Play();
        }
        co_await Seconds(kVolleySeconds);
    }
    // With three volleys of 0.7 seconds the callback comes after about 3.1 seconds, whatever the
    // growth time is.
    co_await Seconds(kSecondsAfterVolleys);
    PutAway(lasers);
    callback();
}

} // namespace palq
