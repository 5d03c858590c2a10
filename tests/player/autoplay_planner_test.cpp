// The autoplay bot's choice of course on hand-made fields: it gets out of the
// way of what would hit it, lines up under enemies, takes pickups only when
// the way is clear, and measures distances to the shapes it dodges.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "player/autoplay_planner.h"

namespace rs::testing {
namespace {

using eng::Shape2D;
using eng::Vec2;

// Distances are positive outside a shape and negative inside, where they measure the depth to the
// nearest edge.
TEST(AutoplayPlanner, SignedDistanceToCirclesAndBoxes) {
    struct Case {
        Shape2D shape;
        Vec2 p;
        float expected;
    };
    const Shape2D circle = Shape2D::circle({1, 1}, 1);
    // The second argument holds half extents: the box spans x -1 to 1 and y -0.5 to 0.5. From (2,
    // 1.5) the corner is 1 away on both axes, hence the square root of 2; at (0.8, 0) the right
    // side is nearest, hence -0.2.
    const Shape2D box = Shape2D::box({0, 0}, {1, 0.5f});
    const Shape2D upright = Shape2D::box({0, 0}, {1, 0.5f}, {0, 1});  // its long side along world y
    const Case cases[] = {
        {circle, {3, 1}, 1},          {circle, {1, 1}, -1},        {box, {3, 0}, 2},
        {box, {0, 1.5f}, 1},          {box, {2, 1.5f}, std::sqrt(2.0f)}, {box, {0, 0}, -0.5f},
        {box, {0.8f, 0}, -0.2f},      {upright, {0, 3}, 2},        {upright, {2, 0}, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(signedDistance(c.shape, c.p), c.expected, 1e-5f) << c.p.x << "," << c.p.y;
}

// The hero on its home row of the shipped field, nothing around.
AutoplayView field() {
    AutoplayView v;
    v.hero = {0, -3.6f};
    v.heroRadius = 0.28f;
    v.boundsMin = {-2.6f, -6.4f};
    v.boundsMax = {2.6f, 6.4f};
    v.steerShare = 0.1f;
    return v;
}

// Fields not set here keep their defaults; the grip case changes weight afterwards.
AutoplayThreat moving(Shape2D shape, Vec2 velocity, float spread = 0) {
    AutoplayThreat t;
    t.shape = shape;
    t.velocity = velocity;
    t.spreadPerSecond = spread;
    return t;
}

AutoplayTarget enemy(Vec2 at) {
    AutoplayTarget t;
    // A fixed id that a test can compare with the plan's focus. A field with several targets would
    // need different ids.
    t.id = 7;
    t.pos = at;
    return t;
}

// Each case builds a field, plans once, and checks the plan against it.
struct Case {
    const char* name;
    std::function<void(AutoplayView&)> build;
    // Gets the view and the planner after planning, so a check can evaluate other courses, such as
    // standing still, against the chosen one.
    std::function<void(const AutoplayView&, const AutoplayPlan&, AutoplayPlanner&)> check;
};

TEST(AutoplayPlanner, Decisions) {
    const Case cases[] = {
        {"a shot falling onto the hero is dodged",
         [](AutoplayView& v) { v.threats.push_back(moving(Shape2D::circle({0, -1.8f}, 0.08f), {0, -4.5f})); },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             // The shot has 1.8 units to fall at 4.5 per second and touches the hero after about
             // 0.32 s, when the gap equals both radii, 0.08 + 0.28 = 0.36.
             EXPECT_TRUE(p.threatened) << "standing still is hit";
             EXPECT_FALSE(p.hit);
             EXPECT_FALSE(planner.evaluate(v, p.target).hit);
             // More than those 0.36 to the side, so the target is clear of the shot's straight
             // path.
             EXPECT_GT(std::fabs(p.target.x), 0.4f);
         }},
        {"an enemy coming down onto the hero is stepped round",
         [](AutoplayView& v) {
             // The same enemy is both threat and target, so the wish to line up under it pulls
             // against the need to get away. Even without the spread it reaches the hero in about
             // 0.54 s.
             v.threats.push_back(moving(Shape2D::circle({0.1f, -1.2f}, 0.3f), {0, -3.4f}, 0.6f));
             v.targets.push_back(enemy({0.1f, -1.2f}));
         },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             EXPECT_TRUE(p.threatened);
             EXPECT_FALSE(planner.evaluate(v, p.target).hit);
         }},
        {"an enemy far above is lined up under",
         [](AutoplayView& v) { v.targets.push_back(enemy({1.5f, 4})); },
         [](const AutoplayView&, const AutoplayPlan& p, AutoplayPlanner&) {
             EXPECT_FALSE(p.threatened);
             EXPECT_TRUE(p.calm);
             EXPECT_EQ(p.focus, 7u);
             EXPECT_NEAR(p.target.x, 1.5f, 0.2f);
         }},
        {"the spot a strike has marked is left at once",
         [](AutoplayView& v) { v.threats.push_back(moving(Shape2D::circle({0.2f, -3.6f}, 0.75f), {})); },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             const AutoplayPlanner::Course still = planner.evaluate(v, v.hero);
             const AutoplayPlanner::Course chosen = planner.evaluate(v, p.target);
             // The hero starts 0.2 from the centre of the mark, well inside, so no course is free
             // of hits at first. The test therefore asks for less than half the hits of standing
             // still, not for none.
             EXPECT_LT(chosen.hitLooks, still.hitLooks * 0.5f);
             // The end point must lie outside the mark by the hero's full radius: more than 1.03
             // from its centre.
             EXPECT_GT((p.target - Vec2{0.2f, -3.6f}).magnitude(), 0.75f + 0.28f);
         }},
        {"a pickup drifting past is taken when the way is clear",
         [](AutoplayView& v) { v.pickups.push_back({{1.2f, -1.0f}, {0, -3}, 0.3f}); },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             EXPECT_TRUE(p.chasingPickup);
             EXPECT_EQ(planner.evaluate(v, p.target).pickupsTouched, 1);
         }},
        {"a pickup behind a wall of danger is let go",
         [](AutoplayView& v) {
             v.pickups.push_back({{1.2f, -1.0f}, {0, -3}, 0.3f});
             // The box covers x 0.5 to 1.9 and y -6 to 0, so the pickup starts inside it and falls
             // down its middle; reaching it means entering the danger.
             v.threats.push_back(moving(Shape2D::box({1.2f, -3}, {0.7f, 3}), {}));
         },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             EXPECT_FALSE(p.chasingPickup);
             EXPECT_FALSE(planner.evaluate(v, p.target).hit);
         }},
        {"a slowing grip is gone round, not through",
         [](AutoplayView& v) {
             AutoplayThreat grip = moving(Shape2D::circle({0, -3.6f}, 1.6f), {});
             // The hero stands at the centre of this circle, yet the lower weight keeps it from
             // counting as a hit. What the check compares is near, which has to be lower at the
             // target than at home.
             grip.weight = 0.3f;
             v.threats.push_back(grip);
         },
         [](const AutoplayView& v, const AutoplayPlan& p, AutoplayPlanner& planner) {
             EXPECT_FALSE(p.hit) << "a grip does not kill";
             EXPECT_LT(planner.evaluate(v, p.target).near, planner.evaluate(v, v.hero).near);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoplayView v = field();
        c.build(v);
        // A new planner for each case, because it remembers its last course and would carry it
        // into the next field.
        AutoplayPlanner planner;
        const AutoplayPlan p = planner.plan(v);
        c.check(v, p, planner);
    }
}

TEST(AutoplayPlanner, KeepsItsCourseWhenNothingChanges) {
    AutoplayView v = field();
    v.targets.push_back(enemy({-1, 3}));
    AutoplayPlanner planner;
    planner.plan(v);  // the first plan is measured from the hero; later ones from the course taken
    const AutoplayPlan first = planner.plan(v);
    // Compared with the same first plan throughout, not with the one before, so a slow drift adds
    // up and is caught as well as a jump between equally good courses.
    for (int i = 0; i < 10; ++i) {
        const AutoplayPlan again = planner.plan(v);
        EXPECT_NEAR((again.target - first.target).magnitude(), 0, 1e-4f) << "frame " << i;
    }
}

}  // namespace
}  // namespace rs::testing
