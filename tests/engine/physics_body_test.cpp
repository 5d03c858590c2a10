// Body2D integration through real frames: 0.02 s frames give one step each.
#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/physics_world.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

constexpr float kStep = 0.02f;

// One row of the table; steps is also the number of frames run, since each frame lasts one step.
struct Motion {
    const char* name;
    Vec2 velocity;
    float gravityScale;
    Vec2 gravity;
    int steps;
};

class PhysicsBody : public ::testing::TestWithParam<Motion> {};

// Semi-implicit Euler: after n steps v = v0 + n·g·dt and
// p = p0 + n·v0·dt + g·dt²·n(n+1)/2 (the first step already moves with the new velocity).
TEST_P(PhysicsBody, PositionAfterNStepsFollowsSemiImplicitEuler) {
    const Motion& m = GetParam();
    eng::testing::TestWorld tw;
    tw.world().physics().setGravity(m.gravity);
    SceneObject& o = tw.world().create("body");
    // The start is off the origin and z is non-zero, so a step that reset or wrote z would be
    // noticed.
    o.transform().setPosition({1, 2, 5});
    Body2D& body = o.addComponent<Body2D>();
    body.velocity = m.velocity;
    body.gravityScale = m.gravityScale;
    tw.frames(m.steps, kStep);

    // The expected values are worked out in double, which keeps their own rounding far below the
    // 1e-4 tolerance.
    const double n = m.steps, dt = kStep;
    const double gx = double(m.gravity.x) * m.gravityScale, gy = double(m.gravity.y) * m.gravityScale;
    // SidewaysGravity gives 1 + 4 × 0.0004 × 20 × 21 / 2 = 1.336. Moving with the old velocity
    // first would use n(n-1)/2 and give 1.304, well outside the tolerance.
    const double x = 1 + n * m.velocity.x * dt + gx * dt * dt * n * (n + 1) / 2;
    const double y = 2 + n * m.velocity.y * dt + gy * dt * dt * n * (n + 1) / 2;
    Vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
    EXPECT_EQ(p.z, 5);  // z is left alone
    EXPECT_NEAR(body.velocity.x, m.velocity.x + n * gx * dt, 1e-4);
    EXPECT_NEAR(body.velocity.y, m.velocity.y + n * gy * dt, 1e-4);
}

// Row names become test name suffixes, so they must be unique and free of spaces. ConstantVelocity
// keeps gravity on with a scale of 0, so it also checks that the scale can switch gravity off.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsBody,
    ::testing::Values(Motion{"ConstantVelocity", {3, -1}, 0, {0, -9.81f}, 50},
                      Motion{"DefaultGravity", {0, 0}, 1, {0, -9.81f}, 50},
                      Motion{"ScaledGravityWithVelocity", {2, 4}, 2.5f, {0, -9.81f}, 37},
                      Motion{"SidewaysGravity", {0, 1}, 1, {4, 0}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBody, OneStepOfGravityFromRest) {
    // Exact float arithmetic of a single step: v = g·dt, then p = v·dt.
    eng::testing::TestWorld tw;
    // No setGravity call here, so the test also relies on the world's default gravity of -9.81
    // along y.
    SceneObject& o = tw.world().create("body");
    Body2D& body = o.addComponent<Body2D>();
    body.gravityScale = 1;
    tw.frame(kStep);
    // Multiplied in float because the comparisons below are exact: another order of operations or
    // a wider type could change the last bit.
    const float v = -9.81f * 1.0f * kStep;
    EXPECT_EQ(body.velocity.y, v);
    EXPECT_EQ(o.transform().position().y, v * kStep);
}

TEST(PhysicsBody, StepsFollowScaledTime) {
    eng::testing::TestWorld tw;
    SceneObject& o = tw.world().create("body");
    o.addComponent<Body2D>().velocity = {1, 0};
    // A scale of 0 adds no scaled time, so no step runs in these ten frames and x stays exactly 0.
    tw.world().setTimeScale(0);
    tw.frames(10, kStep);
    EXPECT_EQ(o.transform().position().x, 0);
    tw.world().setTimeScale(0.5f);
    tw.frames(10, kStep);  // 0.1 scaled seconds: 5 steps
    EXPECT_NEAR(o.transform().position().x, 5 * kStep, 1e-6);
}

TEST(PhysicsBody, UnsimulatedDisabledAndInactiveBodiesStayPut) {
    eng::testing::TestWorld tw;
    World& w = tw.world();
    // Each body gets both a velocity and gravity, so a single stray step would change its position
    // and its velocity.
    auto make = [&](const char* name) -> Body2D& {
        Body2D& b = w.create(name).addComponent<Body2D>();
        b.velocity = {1, 1};
        b.gravityScale = 1;
        return b;
    };
    Body2D& frozen = make("frozen");
    frozen.simulated = false;
    Body2D& disabled = make("disabled");
    disabled.setEnabled(false);
    Body2D& inactive = make("inactive");
    inactive.sceneObject().setActive(false);
    Body2D& moving = make("moving");
    tw.frames(5, kStep);
    for (Body2D* b : {&frozen, &disabled, &inactive}) {
        EXPECT_EQ(b->transform().position(), Vec3(0, 0, 0)) << b->sceneObject().name();
        // Gravity must not build up while a body is held, or it would leap when it resumes.
        EXPECT_EQ(b->velocity, Vec2(1, 1)) << b->sceneObject().name();
    }
    // Five steps of 0.02 give 0.1; the bound leaves room for rounding.
    EXPECT_GT(moving.transform().position().x, 0.09f);

    inactive.sceneObject().setActive(true);  // resumes from where it was
    tw.frames(1, kStep);
    // One step's worth only: catching up on the five missed steps would give 0.12.
    EXPECT_NEAR(inactive.transform().position().x, kStep, 1e-6);
}

TEST(PhysicsBody, ChildBodyMovesInWorldSpaceOnTopOfItsParent) {
    eng::testing::TestWorld tw;
    World& w = tw.world();
    SceneObject& parent = w.create("parent");
    parent.transform().setZAngle(90);
    parent.transform().setLocalScale({2, 2, 1});
    parent.addComponent<Body2D>().velocity = {0, 1};
    SceneObject& child = w.create("child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});  // world (0, 2)
    child.addComponent<Body2D>().velocity = {1, 0};
    tw.frames(10, kStep);
    // Velocity is in world units whatever the parent's rotation and scale.
    EXPECT_NEAR(parent.transform().position().y, 0.2f, 1e-5);
    // Its own velocity adds 0.2 along x, while the parent carries it from y = 2 to 2.2. A velocity
    // read in the parent's space would be turned by 90° and doubled, moving it along y instead.
    EXPECT_NEAR(child.transform().position().x, 0.2f, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 2.2f, 1e-5);
}

}  // namespace
}  // namespace eng
