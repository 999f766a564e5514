/*
 * Checks a pool that lends scene objects by template: which instance it hands out next, what a
 * return undoes, and when a timed return falls due. The tests borrow instances under a shared
 * field object, give them back one by one, all together or by letting time pass, and compare
 * addresses to see which one comes out again.
 */
#include <gtest/gtest.h>

#include "engine/motion/Tween.hpp"
#include "game/match/board/BaseRestore.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

class ObjectPool : public EngineTest {
protected:
    ObjectPoolSystem& pool = SceneObject::Create("Pool").Add<ObjectPoolSystem>();
    SceneObject& field = SceneObject::Create("Field");
    Template plain{"Plain", [](SceneObject&) {}};
    Template spark{"Spark", [](SceneObject& object) { object.Add<EffectRestore>().RestoreTime = 0.5f; }};
};

TEST_F(ObjectPool, HandsOutTheEarliestFreeInstanceWithoutItsOldTweens) {
    EXPECT_FALSE(pool.CreatePool({}, 1));
    EXPECT_TRUE(pool.CreatePool(plain, 1));
    // A second pool for the same template is refused, even with another size.
    EXPECT_FALSE(pool.CreatePool(plain, 5));

    SceneObject& first = pool.GetObject(plain, field);
    SceneObject& second = pool.GetObject(plain, field);
    EXPECT_NE(&first, &second);
    Tween::Scale(first, 2, 1);
    // The first instance goes back last, so a queue in order of return would hand out the second
    // one here.
    pool.Restore(second);
    pool.Restore(first);
    EXPECT_EQ(field.ChildCount(), 0);

    EXPECT_EQ(&pool.GetObject(plain, field), &first);
    Wait(1);
    EXPECT_TRUE(first.IsActiveInScene());
    EXPECT_EQ(first.Parent(), &field);
    EXPECT_EQ(first.LocalScale().x, 1);
}

TEST_F(ObjectPool, RestoreAllSparesTheCellsAndSurvivesDestroyedInstances) {
    SceneObject& cell = pool.GetObject({"Cell", [](SceneObject& object) { object.Add<Board>(); }}, field);
    SceneObject& doomed = pool.GetObject(plain, field);
    SceneObject& next = pool.GetObject(plain, field);
    // The destroyed instance was made before the next one, so the pool must pass over it when it
    // looks for the earliest.
    doomed.Destroy();
    Wait(0.1f);

    pool.RestoreAll();
    EXPECT_TRUE(cell.IsActive());
    EXPECT_FALSE(next.IsActive());
    EXPECT_EQ(&pool.GetObject(plain, field), &next);
}

TEST_F(ObjectPool, ATimedReturnCountsFromTheLatestUse) {
    SceneObject& object = pool.GetObject(spark, field);
    Wait(0.4f);
    pool.RestoreAll();
    ASSERT_EQ(&pool.GetObject(spark, field), &object);
    // By now 0.8 seconds have gone by since the first use, more than the 0.5 allowed, but just 0.4
    // since the second. A clock left over from the first use would have hidden the object.
    Wait(0.4f);
    EXPECT_TRUE(object.IsActive());
    Wait(0.1f);
    EXPECT_FALSE(object.IsActive());

    pool.GetObject<BaseRestore>(spark, field).SetRestoreTime(1.1f);
    Wait(1);
    EXPECT_TRUE(object.IsActive());
    Wait(0.1f);
    EXPECT_FALSE(object.IsActive());
}

} // namespace
} // namespace palq
