/*
 * Runs single effect components in small scenes built by hand, then compares positions, frames and
 * draw orders with values worked out in advance. Time is moved on by seconds or by single frames,
 * so a check can stand just before and just after the moment at which an effect ends or reaches
 * its target. The curve checks at the end need no scene and run without the fixture.
 */
#include "engine/ui/Panel.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/Bezier.hpp"
#include "game/match/effects/FXLaser.hpp"
#include "game/match/effects/FXProjectile.hpp"
#include "game/match/effects/Followers.hpp"
#include "game/match/effects/ParticleEmitter.hpp"
#include "game/match/effects/ParticleOnUIPanel.hpp"
#include "game/match/effects/SignEffect.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

class EffectComponents : public EngineTest {
protected:
    // Puts a pool in the scene before the test body runs, for effects that end by going back to
    // it.
    EffectComponents() { Spawn<ObjectPoolSystem>(); }
};

TEST_F(EffectComponents, AnEmitterChoosesItsFramesAndReturnsAfterItsLongestSystem) {
    auto& emitter = Spawn<ParticleEmitter>([](ParticleEmitter& made) {
        // The longest lifetime stands in the middle, so that taking the first or the last system's
        // would give the wrong time.
        for (const float lifetime : {0.2f, 0.9f, 0.4f}) {
            auto& system = made.Object().AddChild("System").Add<ParticleSystem>();
            system.StartLifetime = lifetime;
            made.m_ListParticle.emplace_back(system);
        }
        made.m_ImageTotalCnt = 12;
        made.m_ImageBundleCnt = 2;
        made.m_ImageRandomCnt = 3;
    });
    const Varying<float>& lastFrames = emitter.m_ListParticle.back()->SheetFrame;

    emitter.Play({}, 5, 0);
    EXPECT_FLOAT_EQ(lastFrames.min, 1);
    emitter.m_ImageRandom = true;
    emitter.Play({}, 1, 0);
    // With random frames the range starts at 1 × 2 = 2 and is 3 wide, so it runs from 2 to 5 of
    // the 12 frames.
    EXPECT_FLOAT_EQ(lastFrames.min, 2 / 12.0f);
    EXPECT_FLOAT_EQ(lastFrames.max, 5 / 12.0f);
    // The range would end at 5 × 2 + 3 = 13 of 12 frames. That is reported, three times for three
    // systems, and the upper end stays at 10. The last argument shifts the depth: 3 - 2 = 1.
    emitter.Play({1, 2, 3}, 5, -2);
    EXPECT_EQ(TakeErrors("Image count overflow: name: "), 3);
    EXPECT_FLOAT_EQ(lastFrames.max, 10 / 12.0f);
    EXPECT_EQ(emitter.Object().Position(), Vec3(1, 2, 1));

    // No frame passed between the three calls of Play, so the 60 frames count from the last of
    // them.
    Step(59);
    EXPECT_TRUE(emitter.Object().IsActive());
    Step();
    EXPECT_FALSE(emitter.Object().IsActive());
}

TEST_F(EffectComponents, ALaserGrowsToItsTargetAndHitsOnce) {
    auto& laser = Spawn<FXLaser>([](FXLaser& made) {
        made.UseTweenning = true;
        // Without an offset the length must equal the plain distance to the target, which is 3.
        made.TargetOffset = {};
        made.trf_scaleController = made.Object().AddChild("Shown");
        made.hit_effect = made.trf_scaleController->AddChild("Tip");
    });
    int hits = 0;
    laser.HitEvent.Add(Unowned{[&] { ++hits; }});
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 3, 0});

    laser.Play(target, 0.5f);
    // Half of the growing time: the laser is still on its way, so no hit may have been counted.
    Wait(0.25f);
    EXPECT_EQ(hits, 0);
    Wait(1);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(laser.LaserLength, 3, 1e-4);
    EXPECT_NEAR(laser.Object().Forward().y, 1, 1e-4);
    EXPECT_NEAR(laser.hit_effect->Position().y, 3, 1e-4);

    // Hiding the target is enough to hide the laser in the next frame; nothing has to stop it.
    target.SetActive(false);
    Step();
    EXPECT_FALSE(laser.trf_scaleController->IsActive());
}

TEST_F(EffectComponents, AProjectileFliesForwardForItsLength) {
    auto& projectile = Spawn<FXProjectile>([](FXProjectile& made) { made.Object().Add<ParticleSystem>(); });
    // A quarter turn about y points forward along x, so the flight shows in x alone: from 1 to 16
    // in one second.
    projectile.Object().SetLocalEulerAngles({0, 90, 0});
    projectile.StartPosition = {1, 1, 0};
    projectile.Play();
    Wait(1);
    EXPECT_NEAR(projectile.Object().Position().x, 16, 1e-3);
    Wait(0.5f);
    EXPECT_EQ(projectile.Object().Position(), projectile.StartPosition);
}

TEST_F(EffectComponents, AFlashWhosePieceIsHiddenStillReturnsToThePool) {
    auto& piece = Spawn<SpriteRenderer>();
    auto& flash = Spawn<SignEffect>([](SignEffect& made) { made.Object().Add<SpriteRenderer>(); });
    flash.Play(piece, 1, 0.14f, 0.6f);
    Wait(0.2f);
    // The flash hangs on the piece as a child. Hidden along with it, the flash must still leave
    // the piece, or the piece would carry it into its next use.
    piece.Object().SetActive(false);
    Step();
    EXPECT_FALSE(flash.Object().IsActive());
    EXPECT_EQ(piece.Object().ChildCount(), 0);
}

TEST_F(EffectComponents, ParticlesInAPanelTakeItsDrawingOrderWhenTheyFirstShow) {
    SceneObject& popup = SceneObject::Create("Popup");
    auto& panel = popup.Add<ui::Panel>(5);
    panel.SortingLayer = 2;
    SceneObject& holder = popup.AddChild("Sparkles");
    // Kept inactive while it is built, so that the component first shows after the panel's depth
    // has changed. An order read at creation would miss the 40.
    holder.SetActive(false);
    holder.Add<ParticleOnUIPanel>();
    auto& particles = holder.AddChild("System").Add<ParticleSystem>();
    // There is no panel above this one, so its particles must keep the order they were given.
    SceneObject& loose = SceneObject::Create("Loose");
    loose.Add<ParticleOnUIPanel>();
    auto& unsorted = loose.AddChild("System").Add<ParticleSystem>();
    unsorted.SortingOrder = 7;

    // Given after the particles were made, and before they show.
    panel.SetDepth(40);
    holder.SetActive(true);
    Step();
    EXPECT_EQ(particles.SortingLayer, 2);
    EXPECT_EQ(particles.SortingOrder, 40);
    EXPECT_EQ(unsorted.SortingOrder, 7);
}

TEST_F(EffectComponents, AFollowerWaitsWhileItsTargetIsParkedHigh) {
    SceneObject& target = SceneObject::Create("Target");
    auto& follower = Spawn<FollowEffect>();
    follower.Init(target, {0, 1, 0});
    // The rows depend on their order: at height 20 the follower stays where the row before left
    // it, and at 19 it follows again, one unit above the target.
    for (const auto& [at, expected] : {std::pair{Vec3(3, 4, 0), Vec3(3, 5, 0)},
                                       {Vec3(3, 20, 0), Vec3(3, 5, 0)},
                                       {Vec3(-2, 19, 0), Vec3(-2, 20, 0)}}) {
        target.SetPosition(at);
        Step();
        EXPECT_EQ(follower.Object().Position(), expected) << "target at y " << at.y;
    }
}

TEST(Bezier, TheCurveObjectAgreesWithTheFormulaAndFollowsItsPoints) {
    Bezier curve({0, 0, 0}, {1, 2, 0}, {-1, 3, 1}, {4, 0, 2});
    for (const float endX : {4.0f, 9.0f}) {
        // Moving an end point after the curve has been evaluated shows that nothing worked out for
        // the old points is used again.
        curve.p3.x = endX;
        // The object keeps its two handles as offsets from the end points, p1 from p0 and p2 from
        // p3, while the formula takes absolute points. Hence the sums.
        const Vec3 expected = Bezier::Bezier3(curve.p0, curve.p0 + curve.p1, curve.p3 + curve.p2, curve.p3, 0.3f);
        EXPECT_LT(glm::distance(curve.GetPointAtTime(0.3f), expected), 1e-5);
        EXPECT_LT(glm::distance(curve.GetPointAtTime(1), curve.p3), 1e-5);
    }
    // Halfway, the weights are 1/4, 1/2 and 1/4: x is 1 + 0 + 2 = 3 and y is 0 + 1 + 0 = 1.
    EXPECT_EQ(Bezier::Bezier2(Vec2(4, 0), Vec2(0, 2), Vec2(8, 0), 0.5f), Vec2(3, 1));
}

} // namespace
} // namespace palq
