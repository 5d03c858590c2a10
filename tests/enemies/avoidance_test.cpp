// Enemy spacing: overlapping pairs slide apart sideways in proportion to the
// partner's size, and everyone is pulled back inside the play width.
#include <gtest/gtest.h>

#include "enemies/avoidance_manager.h"
#include "enemies/push_out_script.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace rs::testing {
namespace {

// Places entities around one avoidance manager in a bare world and measures how far whole frames
// move them. The tests cover the sideways push between overlapping entities, the pull back into
// the play width, and the manager's list, which follows whether each component is enabled.
// Expected positions are computed from the radii and gaps.
struct Avoidance : ::testing::Test {
    eng::testing::TestWorld tw;
    AvoidanceManager* manager = &tw.world().create("Avoidance").addComponent<AvoidanceManager>();

    PushOutScript& entity(eng::Vec3 at, float radius) {
        eng::SceneObject& o = tw.world().create("Enemy");
        // Entities join their manager when enabled, so the object stays inactive until its radius
        // and manager are set.
        o.setActive(false);
        o.transform().setPosition(at);
        PushOutScript& p = o.addComponent<PushOutScript>();
        p.pushOutRadius = radius;
        p.manager = manager;
        o.setActive(true);
        return p;
    }
    static float x(const PushOutScript& p) { return p.transform().position().x; }
    static float y(const PushOutScript& p) { return p.transform().position().y; }
};

TEST_F(Avoidance, OverlappingPairsSlideApartAndTheLargerPartnerMovesTheSmallerMore) {
    struct Case {
        float radiusA, radiusB, gap;
    };
    // push = 0.02 x sign x 1.3 x (1 - gap / r); each moves 2 x push x (other's radius / r).
    for (const Case c : {Case{0.5f, 0.5f, 0.4f}, Case{0.2f, 0.8f, 0.5f}, Case{0.8f, 0.2f, 0.25f}}) {
        PushOutScript& a = entity({0, 1, 0}, c.radiusA);
        PushOutScript& b = entity({c.gap, 1, 0}, c.radiusB);
        tw.frame();
        const float r = c.radiusA + c.radiusB;
        // The sign is -1 because a lies to the left of b. Radii 0.2 and 0.8 with a gap of 0.5 give
        // a push of -0.013, so a ends at -0.0208 and b at 0.5052.
        const float push = 0.02f * -1 * 1.3f * (1 - c.gap / r);
        EXPECT_NEAR(x(a), 2 * push * (c.radiusB / r), 1e-6f) << c.radiusA << " " << c.radiusB;
        EXPECT_NEAR(x(b), c.gap - 2 * push * (c.radiusA / r), 1e-6f);
        EXPECT_FLOAT_EQ(y(a), 1) << "never vertically";
        EXPECT_FLOAT_EQ(y(b), 1);
        // The next case starts at the same place, so this pair must go or it would push the new
        // one.
        tw.world().destroy(a.sceneObject());
        tw.world().destroy(b.sceneObject());
        tw.frame();
        EXPECT_TRUE(manager->entities.empty()) << "destroyed entities leave the manager";
    }
}

TEST_F(Avoidance, AnEntityRidingOnAnotherMovesWithItsCarrier) {
    // b hangs under a: a's push carries b along, then b's own push brings it back.
    PushOutScript& a = entity({0, 1, 0}, 0.5f);
    PushOutScript& b = entity({0.5f, 1, 0}, 0.5f);
    b.transform().setParent(&a.transform());
    tw.frame();
    // The push is -0.013, and equal radii make each move 2 x push x 0.5, which is the push itself.
    // So b is carried to 0.487 and then returns to 0.5.
    const float push = 0.02f * -1 * 1.3f * (1 - 0.5f / 1);
    EXPECT_NEAR(x(a), push, 1e-6f);
    EXPECT_NEAR(x(b), 0.5f, 1e-6f);
}

TEST_F(Avoidance, ApartOrOnTheSamePointNobodyIsPushed) {
    PushOutScript& a = entity({1, 0, 0}, 0.5f);
    PushOutScript& b = entity({1, 0, 0}, 0.5f);
    // It stands 1.2 from the other two while the radii add up to 1.0, so there is no overlap.
    PushOutScript& far = entity({2.2f, 0, 0}, 0.5f);
    tw.frames(10);
    EXPECT_FLOAT_EQ(x(a), 1) << "a zero difference has no direction";
    EXPECT_FLOAT_EQ(x(b), 1);
    EXPECT_FLOAT_EQ(x(far), 2.2f);
}

TEST_F(Avoidance, EnemiesOutsideThePlayWidthArePulledBackAQuarterOfTheWayPerSixtiethOfASecond) {
    PushOutScript& right = entity({4.5f, 0, 0}, 0.3f);
    PushOutScript& left = entity({-5.5f, 3, 0}, 0.3f);
    tw.frame();
    // The limit is 3.5 on either side: 4.5 is 1.0 outside and moves to 4.25, and -5.5 is 2.0
    // outside and moves to -5.0.
    EXPECT_NEAR(x(right), 4.5f - 1.0f * 0.25f, 1e-5f);
    EXPECT_NEAR(x(left), -5.5f + 2.0f * 0.25f, 1e-5f);
    // Each frame leaves three quarters of the remaining excess, so the limit is approached but not
    // overshot, and after 120 more frames the rest is far below the tolerance.
    tw.frames(120);
    EXPECT_NEAR(x(right), 3.5f, 1e-3f);
    EXPECT_NEAR(x(left), -3.5f, 1e-3f);
    EXPECT_FLOAT_EQ(y(left), 3);
}

TEST_F(Avoidance, EntitiesRegisterWhileEnabledOnly) {
    PushOutScript& a = entity({0, 0, 0}, 0.5f);
    EXPECT_EQ(manager->entities.size(), 1u);
    // Only the component is switched off; its object stays active, so the list has to follow the
    // component's own state.
    a.setEnabled(false);
    EXPECT_TRUE(manager->entities.empty());
    a.setEnabled(true);
    EXPECT_EQ(manager->entities.size(), 1u);
}

}  // namespace
}  // namespace rs::testing
