/*
 * Lays out a level's goals in the HUD and flies collected pieces from the board to them.
 * MissionInit fills the list once per level, and MissionUpdate refreshes one entry by its place in
 * that list, so indices must follow the order given to MissionInit. The GetMissionItemAnim
 * routines share one path: take a pooled sprite over the board piece, build a Flight, advance it
 * once a frame, land it back in the pool, then call the action. Hunter flights head for a free
 * hunter target instead of a list entry, and grabbing it keeps two flights apart.
 */
#include <fmt/format.h>

#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/Bezier.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/hud/GoalItem.hpp"
#include "game/match/hud/HudSpace.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/hud/MissionKindSpriteSettings.hpp"
#include "game/match/hud/Punch.hpp"

namespace palq {
namespace {

constexpr Punch kGoalPunch{1.4f, 0.1f, 0.05f};
constexpr Color kScoreMet = Color::Hex(0x969696);
constexpr float kPieceSize = 72;
constexpr float kHunterSize = 142;
constexpr float kSettleSeconds = 0.2f;

/// How much of its curve the first flight of a wave covers in a frame, and how much that grows in a second.
struct Pace {
    float speed;
    float gain;
};

// At 60 frames a second the first piece of a wave needs 36 frames: 36 steps of 0.025 make 0.9, and
// the growing speed adds about 0.11.
constexpr Pace kPiecePace{0.025f, 0.01f};
constexpr Pace kHunterPace{0.015f, 0.01f};
constexpr Pace kRelicPace{0.03f, 0.013f};
constexpr Pace kSwingingPace{0.02f, 0.01f};

enum class Manner { Plain, Shrinking, Spinning };

/// Carries a sprite from where it is along a curve, ever faster.
class Flight {
public:
    // The start is read from the flyer here, so it must already stand where the flight begins. A
    // later place in the wave starts slower, which strings the sprites out: with kPiecePace,
    // sequence 2 starts at 0.025 - 0.006 = 0.019. From sequence 9 on the difference would be
    // negative, so it is held at 0 and only the gain gets the sprite moving.
    Flight(SceneObject& flyer, Vec3 via, Vec3 to, Pace pace, int sequence, Manner how)
        : sprite(flyer),
          start(flyer.Position()),
          control(via),
          end(to),
          speed(std::max(0.0f, pace.speed - kLagPerPlace * static_cast<float>(sequence))),
          gain(pace.gain),
          manner(how) {}

    /// One frame's way. False once it has arrived.
    bool Advance() {
        speed += Time::Delta() * gain;
        progress += speed;
        sprite->SetPosition(Bezier::Bezier2(start, control, end, progress));
        if (manner == Manner::Shrinking) {
            // Half size is reached after 40 frames, and the clamp keeps it there. After 20 frames
            // shrunk is 0.5 and the scale 0.75.
            shrunk += kShrinkPerFrame;
            sprite->SetLocalScale(Lerp(1.0f, kSmallest, Clamp01(shrunk)));
        } else if (manner == Manner::Spinning) {
            // Ties the angle to progress, so the sprite makes one full turn over the curve however
            // fast it flies.
            sprite->SetLocalEulerAngles({0, 0, progress * 360});
        }
        // The sprite is moved before this test, so the call that returns false has already placed
        // it for the last time.
        return progress <= 1;
    }

    // Call it once, after the last Advance. The pool may then hand the sprite to another flight,
    // so this one must not move it again.
    void Land() const { ObjectPoolSystem::Instance->Restore(*sprite); }

private:
    static constexpr float kLagPerPlace = 0.003f;
    static constexpr float kShrinkPerFrame = 0.025f;
    static constexpr float kSmallest = 0.5f;

    Ref<SceneObject> sprite;
    Vec3 start;
    Vec3 control;
    Vec3 end;
    float speed;
    float gain;
    Manner manner;
    float progress = 0;
    float shrunk = 0;
};

/// Rises past its end, and drops onto it.
Flight Lob(SceneObject& flyer, Vec3 to, Pace pace, int sequence, bool shrink) {
    // With the control point straight above the end, the last stretch of the curve comes down
    // vertically.
    constexpr Vec3 kRise{0, 0.4f * kHudUnit, 0};
    return {flyer, to + kRise, to, pace, sequence, shrink ? Manner::Shrinking : Manner::Plain};
}

/// Spins out towards the right edge of a screen that has its middle at `middle`.
Flight Swing(SceneObject& flyer, Vec3 to, Vec3 middle, Pace pace, int sequence) {
    // The height is the mean of start and end, so the bend lies halfway between them when the
    // middle is at the origin: from y 0 to y 2 it is at y 1.
    const Vec3 aside(0.9f * kHudUnit, (flyer.Position().y + to.y) / 2, 0);
    return {flyer, middle + aside, to, pace, sequence, Manner::Spinning};
}

// Ends with a turn back to 0, so the sprite is upright when a spinning flight, which counts its
// angle from 0, takes over.
Tween Wobble(SceneObject& flyer, float degrees, float stepSeconds) {
    constexpr int kSwings = 6;
    const auto turn = [&](float to) { return Tween::LocalRotate(flyer, {0, 0, to}, stepSeconds).Ease(Ease::Linear); };
    const Sequence wobble(flyer);
    wobble.Append(turn(-degrees));
    wobble.Append(turn(degrees).Loops(kSwings, Loop::Yoyo));
    return wobble.Append(turn(0));
}

// Gives the size of the dust box for a stele. The type's distance from Stele_2X1 picks the row, so
// Stele_2X1 itself gets a box two cells wide and one high. A type outside the table makes at()
// throw.
Vec3 DustBoxOf(int steletype) {
    // In the units of the effect, which are those of the board.
    constexpr float kCell = 0.126f * kHudUnit / kWorldPixelsPerUnit;
    // The rows must keep the order of the SteleType values that start at Stele_2X1.
    constexpr std::array<Vec2, 5> kCells{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
    return {kCells.at(steletype - ToInt(SteleType::Stele_2X1)) * kCell, 0};
}

} // namespace

void MatchFrameViewModel::MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) {
    m_ScoreMission->Object().SetActive(isScoreMission);
    m_ScoreClearCheck->SetActive(false);
    for (const Ref<GoalItem>& entry : m_ListGoalItem) {
        entry->Object().SetActive(false);
    }
    // A score mission uses its own label, so the list entries hidden above stay hidden. It reads
    // the first mission, so the list must not be empty.
    if (isScoreMission) {
        m_ScoreMission->Text = fmt::format("{0} Score", listInfo.at(0).count);
        m_ScoreMission->Color = Color::White();
        return;
    }

    const MissionInfo* hunterGoal = nullptr;
    // Missions take the entries in order, one each. More missions than entries would make at()
    // throw.
    for (int index = 0; const MissionInfo& goal : listInfo) {
        GoalItem& entry = *m_ListGoalItem.at(index);
        entry.Object().SetActive(true);
        entry.SetInfo(goal, index++);
        // Remembers the hunter mission for the targets below. If there were several, the last
        // would win.
        hunterGoal = goal.kind == MissionKind::Hunter ? &goal : hunterGoal;
    }
    // Shrinks a row that is too wide and leaves a shorter one at full size. With a list width of
    // 300, a row of 400 is scaled by 300 / 400 = 0.75, while a row of 200 is measured as 300 and
    // keeps scale 1.
    const float rowWidth = MissionListGrid->CellWidth * static_cast<float>(listInfo.size());
    MissionListGrid->Object().SetLocalScale(MissionListWidth / std::max(rowWidth, MissionListWidth));
    MissionListGrid->Reposition();

    for (int index = 0; const Ref<HunterTargetItem>& target : m_ListHunterTargetItem) {
        // Immutable targets show with or without a hunter mission, the others only with one.
        target->Object().SetActive(target->Immutable || hunterGoal);
        if (hunterGoal) {
            target->SetInfo(*hunterGoal, index++);
        }
    }
}

// For a score mission the index is not used and nothing changes until the count is down to zero or
// below. Then the label turns grey and gets its check mark.
void MatchFrameViewModel::MissionUpdate(int index, const MissionInfo& info) {
    if (info.kind == MissionKind::Score) {
        if (info.count <= 0) {
            m_ScoreMission->Color = kScoreMet;
            m_ScoreClearCheck->SetActive(true);
        }
        return;
    }

    GoalItem& entry = *m_ListGoalItem.at(index);
    entry.Follow(info);
    kGoalPunch.Play(entry.Object());
    Sparkle(PF_ApplyMissionEffect, entry.Object().Position());
    if (info.kind == MissionKind::Hunter) {
        for (const Ref<HunterTargetItem>& target : m_ListHunterTargetItem) {
            target->Follow(info);
        }
    }
}

/// Without a size it has the sprite's own.
SceneObject& MatchFrameViewModel::TakeFlyer(std::string_view sprite, std::optional<float> size,
                                            const SceneObject& target) const {
    SceneObject& flyer = TakeOver(PF_GetMissionItem, target.Position());
    // A pooled sprite may come back turned or shrunk from its last flight, so both are reset
    // before use.
    flyer.SetLocalEulerAngles({});
    flyer.SetLocalScale(1);
    ui::Image& image = *flyer.Get<ui::Image>();
    // The name has to be set before the size, because without a given size the image takes that of
    // its current sprite.
    image.SetSpriteName(sprite);
    image.Size = size ? Vec2(*size) : image.Sprite.Size();
    return flyer;
}

// Builds the sprite name from the kind's name and the type, so a kind named "X" with type 3 gives
// "X_03".
SceneObject& MatchFrameViewModel::TakeRelicFlyer(MissionKind kind, int steletype, const SceneObject& target) const {
    return TakeFlyer(fmt::format("{}_0{}", SpriteSettings->GetName(kind), steletype), std::nullopt, target);
}

Vec3 MatchFrameViewModel::GoalPosition(int index) const {
    return m_ListGoalItem.at(index)->Object().Position();
}

// Draws at random from a copy of the list, after dropping targets that are hidden or already
// grabbed. Returns null when none is left, which callers must check.
Ref<HunterTargetItem> MatchFrameViewModel::PickHunterTarget() const {
    std::vector<Ref<HunterTargetItem>> free = m_ListHunterTargetItem;
    std::erase_if(free, [](const auto& target) { return !target->Object().IsActive() || target->IsGrab(); });
    return free.empty() ? nullptr : free.at(Random::ForLooks().Range(0, static_cast<int>(free.size())));
}

Routine MatchFrameViewModel::GetMissionItemAnim(Ref<SceneObject> target, int index, MissionKind kind, int sequence,
                                                bool scale, Callback<> action) {
    constexpr float kPulse = 1.5f;
    const Ref flyer = TakeFlyer(SpriteSettings->GetName(kind), kPieceSize, *target);
    if (scale) {
        // The swinging flight sets position and angle but not scale, so this tween can go on while
        // the sprite is under way.
        Tween::Scale(flyer, kPulse, kSettleSeconds).Loops(2, Loop::Yoyo);
        co_await Seconds(kSettleSeconds);
    }
    // The goal's position is read once, at launch. An entry that moves later is not followed.
    Flight flight = Swing(*flyer, GoalPosition(index), {}, kSwingingPace, sequence);
    while (flight.Advance()) {
        co_await NextFrame();
    }
    flight.Land();
    action();
}

Routine MatchFrameViewModel::GetMissionItemAnim2(Ref<SceneObject> target, int index, MissionKind kind, int sequence,
                                                 bool scale, Callback<> action) {
    SceneObject& flyer = TakeFlyer(SpriteSettings->GetName(kind), kPieceSize, *target);
    // Here `scale` makes the sprite shrink on its way, where GetMissionItemAnim gives it a pulse
    // before the start.
    Flight flight = Lob(flyer, GoalPosition(index), kPiecePace, sequence, scale);
    while (flight.Advance()) {
        co_await NextFrame();
    }
    flight.Land();
    action();
}

Routine MatchFrameViewModel::GetMissionItemAnim_Hunter(Ref<SceneObject> target, int /*index*/, MissionKind kind,
                                                       int sequence, bool scale, Callback<> action) {
    constexpr float kFeastSeconds = 0.5f;
    // With no free target the flight is skipped, but the pause and the action still follow, so
    // whoever waits for the action is not left hanging.
    if (const Ref<HunterTargetItem> prey = PickHunterTarget()) {
        // Grabbed before the first wait, so that another hunter routine started meanwhile picks a
        // different target.
        prey->Grab();
        SceneObject& flyer = TakeFlyer(HunterTargetItem::GetMissionSpriteName(kind), kHunterSize, *target);
        Flight flight = Lob(flyer, prey->Object().Position(), kHunterPace, sequence, scale);
        while (flight.Advance()) {
            co_await NextFrame();
        }
        // An immutable target stays on screen and only shows the hit. Hiding any other also takes
        // it out of later picks.
        if (prey->Immutable) {
            prey->PlayDamageAnimation();
        } else {
            prey->Object().SetActive(false);
        }
        flight.Land();
    }
    co_await Seconds(kFeastSeconds);
    action();
}

Routine MatchFrameViewModel::GetMissionItemAnim_Relic(Ref<SceneObject> target, int index, MissionKind kind,
                                                      int sequence, bool scale, int steletype, Callback<> action) {
    constexpr float kGrownScale = 1.3f;
    constexpr float kWobbleDegrees = 10;
    constexpr float kWobbleStepSeconds = 0.1f;
    constexpr int kDustImage = 3;
    const Ref flyer = TakeRelicFlyer(kind, steletype, *target);
    if (scale) {
        Tween::Scale(flyer, kGrownScale, kSettleSeconds);
    }
    const Tween wobble = Wobble(*flyer, kWobbleDegrees, kWobbleStepSeconds);
    auto& dust = ObjectPoolSystem::Instance->GetObject<ParticleEmitter>(PF_ShakePiece, Object());
    dust.SetShapeBox(DustBoxOf(steletype));
    dust.Play(flyer->Position(), kDustImage, kEffectDepth);
    // The flight must wait for the wobble to end, since both set the sprite's rotation.
    while (wobble.IsRunning()) {
        co_await NextFrame();
    }

    // Brings the sprite back to normal size during the flight, which leaves the scale alone.
    Tween::Scale(flyer, 1, kSettleSeconds);
    Flight flight = Swing(*flyer, GoalPosition(index), {}, kSwingingPace, sequence);
    while (flight.Advance()) {
        co_await NextFrame();
    }
    flight.Land();
    action();
}

// Like GetMissionItemAnim_Relic, but without dust, with a wider and quicker wobble and a faster
// flight. The stele type serves only to choose the sprite.
Routine MatchFrameViewModel::GetMissionItemAnim_RelicB(Ref<SceneObject> target, int index, MissionKind kind,
                                                       int sequence, bool scale, int steletype, Callback<> action) {
    constexpr float kGrownScale = 1.1f;
    constexpr float kGrowSeconds = 0.4f;
    constexpr float kWobbleDegrees = 15;
    constexpr float kWobbleStepSeconds = 0.08f;
    const Ref flyer = TakeRelicFlyer(kind, steletype, *target);
    if (scale) {
        Tween::Scale(flyer, kGrownScale, kGrowSeconds);
    }
    const Tween wobble = Wobble(*flyer, kWobbleDegrees, kWobbleStepSeconds);
    while (wobble.IsRunning()) {
        co_await NextFrame();
    }

    if (scale) {
        Tween::Scale(flyer, 1, kSettleSeconds);
    }
    // Bends the curve relative to the UI camera's position, where the other swinging flights bend
    // it relative to the origin.
    Flight flight = Swing(*flyer, GoalPosition(index), GameModel->UICamera->Object().Position(), kRelicPace, sequence);
    while (flight.Advance()) {
        co_await NextFrame();
    }
    flight.Land();
    action();
}

} // namespace palq
