/*
 * Creates particles on demand and draws them as quads. Emit first lets SpawnDue create those whose
 * birth time has passed since the previous drawing, then drops the expired ones and works out the
 * look of the rest from their age alone. No position is carried from frame to frame; only the
 * trails gather points. `playedAt` anchors the burst and rate times, while `spawnedUntil` marks
 * how far births have been dealt with, so each drawing continues where the last one ended.
 */
#include "engine/motion/ParticleSystem.hpp"

#include <cmath>

#include "engine/core/Random.hpp"

namespace palq {
namespace {

constexpr float kFullTurn = 360;

float RandomMix() {
    return Random::ForLooks().Range(0.0f, 1.0f);
}

Vec3 Turned(Vec3 vector, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * vector;
}

/// Within a unit's width about the origin.
Vec3 PointIn(ParticleSystem::Area area, float degrees) {
    if (area == ParticleSystem::Area::Box) {
        return Vec3{RandomMix(), RandomMix(), RandomMix()} - 0.5f;
    }
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them around the middle. The radius is halved below because ShapeScale is a full width.
    const float radius = area == ParticleSystem::Area::Ring ? 1 : std::sqrt(RandomMix());
    return Turned({0, radius / 2, 0}, degrees);
}

template <class T>
T FactorAt(const Keys<T>& keys, float time, T neutral) {
    // ValueAt needs at least one key, so a curve without keys leaves the value unchanged.
    return keys.empty() ? neutral : ValueAt(keys, time);
}

/// The unit vector to the left of a heading, as the viewer sees it.
Vec3 Across(Vec3 heading) {
    return Normalized(Vec3(-heading.y, heading.x, 0));
}

} // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
        if (!system->IsEmitting()) {
            system->Begin();
        }
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
        // Births that were due since the last drawing are dropped too, because SpawnDue creates
        // nothing once this is false.
        system->playing = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
        // What was due before this frame and has not been drawn yet goes too.
        system->spawnedUntil = std::max(system->spawnedUntil, Now() - Moment::kTolerance);
    }
}

bool ParticleSystem::IsEmitting() const {
    // `playing` stays true after Duration has run out, so the time test is what ends a system that
    // does not loop. SpawnDue looks at `playing` alone and can therefore still create the last
    // births when the next drawing comes after the end.
    return playing && (Looping || Now() - playedAt < Duration);
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    playing = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    playing = true;
    playedAt = Now();
    // Slightly before the start, because a birth must be strictly later than this mark: a burst at
    // time 0 would otherwise be missed. SpawnDue also recognises a fresh start by it.
    spawnedUntil = playedAt - Moment::kTolerance;
}

void ParticleSystem::Emit(DrawList& list) {
    SpawnDue();
    // This follows the births because SpawnDue reckons with the longest lifetime, so one with a
    // shorter lifetime may already be over when it is created.
    std::erase_if(particles, [now = Now()](const Particle& each) { return now - each.birth >= each.lifetime; });
    list.UseWorldSpace();
    for (Particle& particle : particles) {
        const Look look = LookOf(particle);
        if (TrailSeconds > 0) {
            DrawTrail(list, particle, look);
        }
        DrawParticle(list, particle, look);
    }
}

void ParticleSystem::SpawnDue() {
    const double now = Now();
    // The object is often put in its place only after Play.
    if (spawnedUntil < playedAt) {
        // Holds only for the first drawing after Begin; without it, births in world space would be
        // spread from where the object stood at some earlier drawing.
        spawnedFrom = Object().Position();
    }
    // However long nothing was drawn, only those that would still be alive are born.
    const double after = std::max(spawnedUntil, now - StartLifetime.max);
    if (playing && Looping && Duration > 0) {
        // Starts at the round that `after` falls in. With Duration 0.5 and `after` 1.2 seconds
        // past Play, 1.2 / 0.5 = 2.4 gives round 2, which began at 1.0. Right after Begin the
        // quotient is just below 0 and its floor is -1, hence the maximum.
        for (int round = std::max(FloorToInt((after - playedAt) / Duration), 0);
             playedAt + round * double{Duration} <= now; ++round) {
            SpawnRound(playedAt + round * double{Duration}, after, now);
        }
    } else if (playing) {
        SpawnRound(playedAt, after, now);
    }
    // Updated only after the rounds, since Spawn measures lateness and the object's movement
    // against the old values.
    spawnedUntil = now;
    spawnedFrom = Object().Position();
}

void ParticleSystem::SpawnRound(double roundStart, double after, double upTo) {
    // Open at the start and closed at the end, so a birth on the border between two drawings
    // happens once.
    const auto isDue = [&](double birth) { return birth > after && birth <= upTo; };
    for (const Burst& burst : Bursts) {
        for (int born = 0; born < burst.count && isDue(roundStart + burst.time); ++born) {
            Spawn(roundStart + burst.time);
        }
    }
    if (Rate <= 0) {
        return;
    }
    // Counted from Play and not from the round, so that the rate holds whatever the round's length.
    const double from = std::max(after, roundStart - Moment::kTolerance);
    // Both limits lie a tolerance early, so a birth on the seam of two rounds falls to the later
    // one.
    const double to = std::min(upTo, roundStart + Duration - Moment::kTolerance);
    // With Rate 10 and limits 0.25 and 0.52 seconds after Play, the indices run from floor(2.5) +
    // 1 = 3 to floor(5.2) = 5, giving births at 0.3, 0.4 and 0.5. At the start, the floor of a
    // value just below 0 is -1, so index 0 is born at once.
    for (int index = FloorToInt((from - playedAt) * Rate) + 1; index <= FloorToInt((to - playedAt) * Rate); ++index) {
        Spawn(playedAt + index / double{Rate});
    }
}

void ParticleSystem::Spawn(double birth) {
    const float around = RandomMix() * kFullTurn;
    Vec3 origin = PointIn(Shape, around) * ShapeScale;
    // With a full Spread, the angle that placed the particle also turns its flight, which is what
    // sends it outwards when Direction points up. A Spread of 30 instead picks an angle between
    // -15 and 15 degrees.
    Vec3 direction = Turned(Normalized(Direction), Spread >= kFullTurn ? around : (RandomMix() - 0.5f) * Spread);
    if (WorldSpace) {
        // Spread along the way that the object has come since the last drawing.
        const auto late = static_cast<float>((Now() - birth) / (Now() - spawnedUntil));
        // `late` is near 1 for a birth just after the last drawing, which is put where the object
        // was then, and 0 for one born now. A due birth is later than `spawnedUntil` and not after
        // Now, so the divisor is above zero.
        origin = Object().LocalToWorld(origin) + (spawnedFrom - Object().Position()) * late;
        // The 3x3 part leaves out the translation but keeps turn and scale, so the particle's
        // speed grows with the object.
        direction = glm::mat3(Object().WorldMatrix()) * direction;
    }
    particles.push_back({.birth = birth,
                         .lifetime = StartLifetime.At(RandomMix()),
                         .origin = origin,
                         .direction = direction,
                         .speed = StartSpeed.At(RandomMix()),
                         .sizeMix = RandomMix(),
                         .frameMix = RandomMix(),
                         .rotation = StartRotation.At(RandomMix()),
                         .spin = Spin.At(RandomMix()),
                         .color = StartColor.At(RandomMix())});
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    const Mat4& matrix = Object().WorldMatrix();
    // The length of the matrix's x column; this single factor scales both size and gravity, even
    // when the object is scaled unevenly.
    const float scale = glm::length(Vec3(matrix[0]));
    const Vec3 origin = WorldSpace ? particle.origin : Object().LocalToWorld(particle.origin);
    const Vec3 direction = WorldSpace ? particle.direction : glm::mat3(matrix) * particle.direction;
    const Vec3 pull{0, -Gravity * scale, 0};

    // The motion under gravity and drag, in closed form.
    const auto age = static_cast<float>(Now() - particle.birth);
    const float slowed = std::exp(-Drag * age);
    // `coasted` is the integral of the slowing factor over the age, and `fallen` the integral of
    // `coasted`. With Drag 2 at age 0.5, `slowed` is about 0.37, `coasted` 0.32 and `fallen` 0.09.
    // Without drag the formulas would divide by zero, so their limits are used.
    const float coasted = Drag > 0 ? (1 - slowed) / Drag : age;
    const float fallen = Drag > 0 ? (age - coasted) / Drag : age * age / 2;
    // The direction of the current velocity. It is zero for a particle at rest, and the starting
    // direction then takes its place below, so that a stretched sprite keeps an axis.
    const Vec3 heading = Normalized(direction * particle.speed * slowed + pull * coasted);

    // Emit has already removed particles whose age has reached their lifetime, so the divisor is
    // positive and the result stays below 1.
    const float life = age / particle.lifetime;
    return {.position = origin + direction * particle.speed * coasted + pull * fallen,
            .heading = heading == Vec3(0) ? Normalized(direction) : heading,
            .life = life,
            .size = StartSize.At(particle.sizeMix) * FactorAt(SizeOverLife, life, 1.0f) * scale,
            .color = particle.color * FactorAt(ColorOverLife, life, palq::Color::White())};
}

Sprite ParticleSystem::SpriteOf(const Particle& particle) const {
    if (!UseSheet || Sheet.empty()) {
        return Sprite;
    }
    // A fraction such as 3 / 7 must give frame 3 although it is rounded down, and the end of a range is not in it.
    constexpr float kSlack = 1e-3f;
    const auto count = static_cast<float>(Sheet.size());
    const float first = SheetFrame.min * count + kSlack;
    // For a sheet of 4 and the range 0 to 1 this gives 0.001 to 3.999, so frames 0 to 3 are
    // equally likely. When both ends are 3 / 7 of a sheet of 7, the end would fall below the
    // start, and the maximum keeps both at 3.001.
    const float last = std::max(first, SheetFrame.max * count - kSlack);
    const int frame = FloorToInt(Lerp(first, last, particle.frameMix));
    // Ranges that reach outside 0 to 1 end up on the first or last frame.
    return Sheet[std::clamp(frame, 0, static_cast<int>(Sheet.size()) - 1)];
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, const Look& look) const {
    const palq::Sprite sprite = SpriteOf(particle);
    Vec3 along{};
    Vec3 across{};
    Vec3 corner = look.position;
    if (Stretched) {
        along = look.heading * look.size * LengthScale;
        across = Across(look.heading) * look.size;
        corner -= along * StretchPivot + across / 2.0f;
    } else {
        const Vec2 pixels = sprite.Size();
        // `life` times `lifetime` is the age in seconds again, which Spin needs.
        along = Turned({look.size, 0, 0}, particle.rotation + particle.spin * look.life * particle.lifetime);
        // `along` turned a quarter counter-clockwise and scaled by height over width: a 64 by 32
        // sprite is half as high as wide. One without a width is drawn square.
        across = Vec3(-along.y, along.x, 0) * (pixels.x > 0 ? pixels.y / pixels.x : 1);
        corner -= (along + across) / 2.0f;
    }
    list.AddQuad(sprite,
                 {Vertex{corner, {0, 0}, look.color}, Vertex{corner + along, {1, 0}, look.color},
                  Vertex{corner + along + across, {1, 1}, look.color}, Vertex{corner + across, {0, 1}, look.color}});
}

void ParticleSystem::DrawTrail(DrawList& list, Particle& particle, const Look& look) const {
    std::vector<TrailPoint>& trail = particle.trail;
    std::erase_if(trail, [&](const TrailPoint& point) { return Now() - point.time > TrailSeconds; });
    // A particle that stands still adds no point, as two equal neighbours would give the ribbon no
    // direction there.
    if (trail.empty() || trail.back().position != look.position) {
        trail.push_back({Now(), look.position});
    }

    // The two sides of the ribbon at one of its points; it narrows to nothing at the tail.
    const auto edge = [&](std::size_t index) {
        // Runs from 1 at the oldest point to 0 at the head, so three points give widths of 0, a
        // half and the full size. The divisor is never 0 because the loop below asks for edges
        // only when there are two points or more.
        const float back = 1 - static_cast<float>(index) / static_cast<float>(trail.size() - 1);
        // Taken across both neighbours, or the single one at an end, so the ribbon bends gradually
        // at a point.
        const Vec3 course =
            trail[std::min(index + 1, trail.size() - 1)].position - trail[index > 0 ? index - 1 : 0].position;
        const Vec3 half = Across(course) * look.size * (1 - back) / 2.0f;
        const palq::Color color = look.color * FactorAt(ColorOverTrail, back, palq::Color::White());
        return std::pair{Vertex{trail[index].position - half, {1 - back, 0}, color},
                         Vertex{trail[index].position + half, {1 - back, 1}, color}};
    };
    for (std::size_t index = 1; index < trail.size(); ++index) {
        // Adjoining quads compute the same edge for the point they share, which leaves no gap
        // between them.
        const auto [rightBehind, leftBehind] = edge(index - 1);
        const auto [right, left] = edge(index);
        list.AddQuad(TrailSprite, {rightBehind, right, left, leftBehind});
    }
}

} // namespace palq
