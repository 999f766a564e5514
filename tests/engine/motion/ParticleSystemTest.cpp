/*
 * Judges particle systems by what they draw: each check emits into a fresh draw list and looks at
 * the number of vertices or at the rectangle they span. Nothing reads the particles themselves, so
 * the tests hold for a system that works out its particles only when drawn. Positions, sizes and
 * counts are chosen so that the expected figures can be worked out by hand from age, speed and
 * lifetime.
 */
#include "engine/core/Random.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static constexpr std::size_t kVerticesPerQuad = 6;

    static DrawList Draw(ParticleSystem& system) {
        DrawList list;
        system.Emit(list);
        return list;
    }
    // Gives the number of particles as long as each is drawn as a single quad.
    static std::size_t Count(ParticleSystem& system) { return Draw(system).Vertices().size() / kVerticesPerQuad; }
    static Rect Bounds(ParticleSystem& system) {
        const DrawList list = Draw(system);
        // Starts inside out, so the first vertex sets both corners. With nothing drawn it stays
        // that way, so callers need at least one living particle.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto& vertex : list.Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    /// Well inside the screen.
    static ParticleSystem& Emitter(const std::function<void(ParticleSystem&)>& setUp) {
        auto& system = Spawn<ParticleSystem>(setUp);
        system.Object().SetPosition({300, 300, 0});
        return system;
    }
};

// Both systems have the same settings, but one is drawn in every frame and the other not until the
// end. After 603 frames, or 10.05 seconds, the last second holds 8 particles from the rate and the
// bursts of the laps begun at 9.1 and 9.8 seconds, 5 each.
TEST_F(ParticleSystemTest, TheSameParticlesAreAliveHoweverSeldomItWasDrawn) {
    const auto fountain = [](ParticleSystem& system) {
        system.Looping = true;
        system.Duration = 0.7f;
        system.Rate = 8;
        system.Bursts = {{0, 5}};
    };
    auto& watched = Emitter(fountain);
    auto& unseen = Emitter(fountain);
    // The rate gives its first particle at time zero, together with the burst.
    EXPECT_EQ(Count(watched), 1 + 5);
    for (int frame = 0; frame < 603; ++frame) {
        Step();
        Draw(watched);
    }
    EXPECT_EQ(Count(watched), 8 + 2 * 5);
    EXPECT_EQ(Count(unseen), 8 + 2 * 5);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveAndClearingDoesNot) {
    const auto burst = [](ParticleSystem& system) { system.Bursts = {{0, 3}}; };
    auto& system = Emitter(burst);
    auto& child = Emitter(burst);
    // Stop, Play and Clear are called on the parent alone and must reach the child as well.
    child.Object().SetParent(system.Object());
    // Drawing brings the child's first burst to life before the stop. The parent is not drawn
    // until after it, and so has none.
    Draw(child);
    system.Stop();
    EXPECT_EQ(Count(system), 0);
    Wait(0.5f);
    system.Play();
    // Three from before the stop, now half a second old, and three from the new burst.
    EXPECT_EQ(Count(child), 6);
    Wait(0.6f);
    // The first three would be 1.1 seconds old and are gone; the second three are 0.6 seconds old.
    EXPECT_EQ(Count(child), 3);
    system.Clear();
    EXPECT_EQ(Count(child), 0);
    EXPECT_EQ(Count(system), 0);
}

TEST_F(ParticleSystemTest, FliesUnderGravityAndDragWithoutTouchingTheGamesRandomSource) {
    // A copy, not a reference: if the system drew from the shared source, the two would give
    // different bits at the end.
    RandomSource before = Random::Source();
    auto& system = Emitter([](ParticleSystem& made) {
        made.Bursts = {{0, 1}};
        made.StartLifetime = 2;
        made.Direction = {1, 0, 0};
        made.Spread = 0;
        made.StartSpeed = 100;
        made.Gravity = 50;
    });
    Wait(1);
    // After one second at speed 100 the particle is 100 to the right, and gravity has pulled it
    // down by half of 50, from 300 to 275.
    EXPECT_NEAR(glm::distance(Bounds(system).Center(), {400, 275}), 0, 0.01f);
    system.Drag = 1;
    // Drag set on a particle in flight changes its place without another step, since the path
    // follows from the age. The distance across becomes 100 * (1 - 1/e) = 63.21, and the drop 50 /
    // e = 18.39.
    EXPECT_NEAR(glm::distance(Bounds(system).Center(), {363.21f, 281.61f}), 0, 0.01f);
    EXPECT_EQ(Random::Source().NextBits(), before.NextBits());
}

TEST_F(ParticleSystemTest, ABeamReachesWhereItsObjectLooksAndATrailWhereItHasBeen) {
    auto& system = Emitter([](ParticleSystem& made) {
        made.Bursts = {{0, 1}};
        made.Direction = {0, 0, 1};
        made.Stretched = true;
        made.StretchPivot = 0;
    });
    // The direction is local, so turning the object to face along x turns the beam with it.
    system.Object().SetRotation(LookRotation({1, 0, 0}));
    system.StartSize = 10;
    system.LengthScale = 20;
    EXPECT_NEAR(glm::distance(Bounds(system).min, {300, 295}), 0, 0.01f);
    // The length is 10 * 20 = 200 and the width 10. With the pivot at 0 the beam begins at the
    // object instead of being centred on it.
    EXPECT_NEAR(glm::distance(Bounds(system).max, {500, 305}), 0, 0.01f);

    system.TrailSeconds = 0.11f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        system.Object().SetPosition(system.Object().Position() + Vec3(5, 0, 0));
        Draw(system);
    }
    // The object has gone from 300 to 400 in steps of 5. The trail's 0.11 seconds hold six whole
    // frames, so it reaches back 30.
    EXPECT_NEAR(Bounds(system).min.x, 370, 0.01f);
}

TEST_F(ParticleSystemTest, AFractionOfTheSheetPicksExactlyItsFrame) {
    constexpr int kFrames = 7;
    auto& system = Emitter([](ParticleSystem& made) { made.Bursts = {{0, 1}}; });
    for (int height = 1; height <= kFrames; ++height) {
        // Sprite number n is n pixels high, so the height of the drawn quad tells which one was
        // picked.
        system.Sheet.push_back(
            Sprite::FromPixels(fmt::format("frame{}", height), 1, height, std::vector<Color>(height)));
    }
    for (int frame = 0; frame <= kFrames; ++frame) {
        // A fraction such as 3/7 times 7 may round to just below 3 and must still pick the fourth
        // sprite, 4 high. The last round passes a full 1, which stays on the last sprite.
        system.SheetFrame = static_cast<float>(frame) / kFrames;
        EXPECT_NEAR(Bounds(system).Size().y, std::min(frame + 1, kFrames), 0.01f);
    }
}

} // namespace
} // namespace palq
