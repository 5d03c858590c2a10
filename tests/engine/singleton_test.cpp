/*
 * Shows how a component claims a static reference on creation: the first instance wins, a second
 * one loses its whole object, and the slot frees itself when the owner dies.
 */
#include <gtest/gtest.h>

#include "engine/scene/singleton.h"
#include "engine/testing/test_world.h"

namespace {

struct Registry : eng::ComponentT<Registry> {
    static inline eng::Ref<Registry> singleton;
    bool claimed = false;
    void onCreate() override { claimed = eng::claimSingleton(singleton, *this); }
};

TEST(Singleton, SecondInstanceDestroysItsOwnObjectAndALaterOneTakesOver) {
    eng::testing::TestWorld tw;
    auto& first = tw.world().create("first").addComponent<Registry>();
    // Held through a Ref, which turns empty when the object is destroyed and can still be tested
    // then.
    eng::Ref<eng::SceneObject> second(&tw.world().create("second"));
    auto& dup = second->addComponent<Registry>();
    EXPECT_TRUE(first.claimed);
    EXPECT_FALSE(dup.claimed);
    EXPECT_EQ(Registry::singleton.get(), &first);
    // Destruction takes effect by the end of a frame, so dup must not be used from here on.
    tw.frame();
    EXPECT_FALSE(second) << "the duplicate's object is gone";

    tw.world().destroy(first.sceneObject());
    tw.frame();
    EXPECT_FALSE(Registry::singleton) << "reads empty once its object is destroyed";
    auto& third = tw.world().create("third").addComponent<Registry>();
    EXPECT_TRUE(third.claimed);
}

}  // namespace
