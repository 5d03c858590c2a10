/*
 * Checks the registry that holds the parents for moving entities and enemy bullets. The first
 * Parents component claims the static instance, and a later one gives way by destroying its own
 * object.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/parents.h"

namespace rs {
namespace {

TEST(Parents, CreateWiresBothHoldersAndClaimsTheInstance) {
    eng::testing::TestWorld tw;
    Parents& p = Parents::Create(tw.world());
    ASSERT_NE(p.movableEntities, nullptr);
    ASSERT_NE(p.enemyBullets, nullptr);
    EXPECT_NE(p.movableEntities, p.enemyBullets);
    EXPECT_EQ(p.movableEntities->parent(), &p.transform());
    EXPECT_EQ(p.enemyBullets->parent(), &p.transform());
    EXPECT_EQ(Parents::instance.get(), &p);
}

TEST(Parents, ASecondRegistryDestroysItsOwnObjectAndTheFirstStays) {
    eng::testing::TestWorld tw;
    Parents& first = Parents::Create(tw.world());
    eng::SceneObject& secondObject = tw.world().create("Other");
    secondObject.addComponent<Parents>();
    // The object is marked during addComponent() itself, before a frame has run.
    EXPECT_TRUE(secondObject.isPendingDestroy());
    EXPECT_EQ(Parents::instance.get(), &first);
    // The frame carries out the destruction; the second registry's end must not clear the first
    // one's claim.
    tw.frame();
    EXPECT_EQ(Parents::instance.get(), &first);
}

TEST(Parents, AddedByHandStillGetsItsHolders) {
    eng::testing::TestWorld tw;
    // Skips Create(), so the component has to make its holders itself.
    Parents& p = tw.world().create("Parents").addComponent<Parents>();
    ASSERT_NE(p.movableEntities, nullptr);
    ASSERT_NE(p.enemyBullets, nullptr);
    EXPECT_EQ(p.movableEntities->sceneObject().name(), "MovableEntities");
}

}  // namespace
}  // namespace rs
