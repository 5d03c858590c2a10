// overlapPoint / overlapCircle for game code: current transforms, strict
// edges, layer masks, creation order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

// Members initialise in declaration order and each reference is taken from the one before, so tw
// must stay first, then world, then physics.
class PhysicsQuery : public ::testing::Test {
protected:
    eng::testing::TestWorld tw;
    World& world = tw.world();
    PhysicsWorld& physics = world.physics();

    // Puts the circle on its own root object. The order of these calls matters, since queries
    // report colliders in creation order.
    CircleCollider2D& circle(Vec2 pos, float radius, int layer = 0) {
        SceneObject& o = world.create("c");
        o.transform().setPosition(Vec3(pos));
        o.setLayer(layer);
        auto& c = o.addComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
    BoxCollider2D& box(Vec2 pos, Vec2 size, float angle = 0, int layer = 0) {
        SceneObject& o = world.create("b");
        o.transform().setPosition(Vec3(pos));
        o.transform().setZAngle(angle);
        o.setLayer(layer);
        auto& b = o.addComponent<BoxCollider2D>();
        b.size = size;
        return b;
    }
};

TEST_F(PhysicsQuery, OverlapPointPicksTheEarliestCreatedContainingCollider) {
    CircleCollider2D& big = circle({0, 0}, 2);
    BoxCollider2D& turned = box({2, 0}, {1, 1}, 45);
    box({5, 5}, {1, 1});
    EXPECT_EQ(physics.overlapPoint({2.5f, 0}), &turned);     // the turned corner reaches 2.707
    // Relative to the box centre the point is (0.4, 0.4): 0.4 + 0.4 exceeds the half diagonal
    // 0.707, so the turned box misses it. It is also 2.43 from the origin, outside the big circle.
    EXPECT_EQ(physics.overlapPoint({2.4f, 0.4f}), nullptr);  // an upright box would hold it
    EXPECT_EQ(physics.overlapPoint({1.8f, 0}), &big);        // in both: creation order decides
    EXPECT_EQ(physics.overlapPoint({-2, 0}), nullptr);       // on the edge: strict
    // Bit n of the mask admits layer n; both shapes here are on layer 0, so bit 3 finds nothing.
    EXPECT_EQ(physics.overlapPoint({1.8f, 0}, 1u << 3), nullptr);
    EXPECT_EQ(physics.overlapPoint({1.8f, 0}, 1u << 0), &big);
}

TEST_F(PhysicsQuery, QueriesSeeCurrentTransformsAndRegistrationOnly) {
    CircleCollider2D& c = circle({0, 0}, 0.5f);
    // No frame runs in this test, so each answer has to come from the state at the moment of the
    // call.
    EXPECT_EQ(physics.overlapPoint({0, 0}), &c);  // before any step
    c.transform().setPosition({10, 0, 0});
    EXPECT_EQ(physics.overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.overlapPoint({10.2f, 0}), &c);
    c.setEnabled(false);
    EXPECT_EQ(physics.overlapPoint({10.2f, 0}), nullptr);
    // Enabled again first, so the inactive object is the only reason for the miss below.
    c.setEnabled(true);
    c.sceneObject().setActive(false);
    EXPECT_EQ(physics.overlapPoint({10.2f, 0}), nullptr);
}

TEST_F(PhysicsQuery, OverlapCircleReplacesOutputInCreationOrderAndFiltersLayers) {
    BoxCollider2D& early = box({0.9f, 0}, {1, 1}, 0, 2);  // nearest edge at 0.4
    CircleCollider2D& a = circle({0, 0.9f}, 0.5f, 1);
    CircleCollider2D& b = circle({-0.3f, 0}, 0.1f, 2);
    circle({0, -1}, 0.5f, 1);  // exactly touching the probe: left out
    circle({3, 3}, 0.5f, 1);
    // Its centre is 0.583 from the probe's, just under the summed radii of 0.6.
    CircleCollider2D& last = circle({0.5f, 0.3f}, 0.1f, 4);

    std::vector<Collider2D*> out{&last, &last};  // stale contents are replaced
    EXPECT_EQ(physics.overlapCircle({0, 0}, 0.5f, out), 4);
    EXPECT_EQ(out, (std::vector<Collider2D*>{&early, &a, &b, &last}));
    // Layers 1 and 4 keep a and last in their order; early and b are on layer 2 and drop out.
    EXPECT_EQ(physics.overlapCircle({0, 0}, 0.5f, out, (1u << 1) | (1u << 4)), 2);
    EXPECT_EQ(out, (std::vector<Collider2D*>{&a, &last}));
    // An empty mask admits no layer at all, and the output is still cleared.
    EXPECT_EQ(physics.overlapCircle({0, 0}, 0.5f, out, 0), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(PhysicsQuery, ContactCountFollowsStepsAndUnregistration) {
    circle({0, 0}, 0.5f);
    CircleCollider2D& b = circle({0.5f, 0}, 0.5f);
    circle({-0.5f, 0}, 0.5f);  // touches b exactly: no contact with it
    EXPECT_EQ(physics.contactCount(), 0);  // nothing until a step ran
    tw.frame(0.02f);
    // The first circle meets each of the other two at distance 0.5, while those two are exactly 1
    // apart.
    EXPECT_EQ(physics.contactCount(), 2);
    EXPECT_EQ(physics.colliderCount(), 3);
    b.setEnabled(false);
    // No frame runs in between: disabling b drops its contact at once and leaves the one between
    // the first and third circles.
    EXPECT_EQ(physics.contactCount(), 1);
    EXPECT_EQ(physics.colliderCount(), 2);
}

}  // namespace
}  // namespace eng
