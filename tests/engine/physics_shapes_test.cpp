// Narrow-phase table: two colliders placed through their transforms, one
// real frame with one physics step, then whether the pair is in contact.
// Each case has a near miss beside it, so a shape test that is too generous
// or too strict fails one of the two.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

struct Placed {
    bool box = false;
    Vec2 pos;
    float angle = 0;     // z rotation, degrees
    Vec3 scale{1, 1, 1};
    Vec2 offset;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec3 parentScale{1, 1, 1};  // scale of a parent at the origin

    Placed turned(float deg) const { return with([&](Placed& p) { p.angle = deg; }); }
    Placed scaled(Vec3 s) const { return with([&](Placed& p) { p.scale = s; }); }
    Placed shifted(Vec2 o) const { return with([&](Placed& p) { p.offset = o; }); }
    Placed sized(Vec2 s) const { return with([&](Placed& p) { p.size = s; }); }
    Placed parentScaled(Vec3 s) const { return with([&](Placed& p) { p.parentScale = s; }); }

private:
    template <class F>
    Placed with(F f) const {
        Placed p = *this;
        f(p);
        return p;
    }
};

Placed circleAt(float x, float y, float r = 0.5f) {
    Placed p;
    p.pos = {x, y};
    p.radius = r;
    return p;
}
Placed boxAt(float x, float y, float angle = 0) {
    Placed p;
    p.box = true;
    p.pos = {x, y};
    p.angle = angle;
    return p;
}

struct ShapeCase {
    const char* name;
    Placed a, b;
    bool overlap;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

Collider2D& place(World& world, const Placed& p) {
    SceneObject& o = world.create("shape");
    if (p.parentScale != Vec3::one()) {
        SceneObject& parent = world.create("parent");
        parent.transform().setLocalScale(p.parentScale);
        o.transform().setParent(&parent.transform(), false);
    }
    o.transform().setPosition(Vec3(p.pos));
    o.transform().setZAngle(p.angle);
    o.transform().setLocalScale(p.scale);
    Collider2D* c;
    if (p.box) {
        auto& b = o.addComponent<BoxCollider2D>();
        b.size = p.size;
        c = &b;
    } else {
        auto& s = o.addComponent<CircleCollider2D>();
        s.radius = p.radius;
        c = &s;
    }
    c->offset = p.offset;
    return *c;
}

class PhysicsShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PhysicsShapes, OverlapMatchesTheGeometry) {
    eng::testing::TestWorld tw;
    const ShapeCase& c = GetParam();
    place(tw.world(), c.a);
    place(tw.world(), c.b);
    tw.frame(0.02f);
    EXPECT_EQ(tw.world().physics().contactCount(), c.overlap ? 1 : 0);
}

const ShapeCase kCases[] = {
    // circle – circle; exact touching is no contact
    {"CirclesOverlap", circleAt(0, 0), circleAt(0.99f, 0), true},
    {"CirclesTouching", circleAt(0, 0), circleAt(1, 0), false},
    // world radius uses the larger |scale| component
    {"CircleScaledUp", circleAt(0, 0, 0.25f).scaled({2, 1, 1}), circleAt(0.9f, 0), true},
    {"CircleUnscaledMisses", circleAt(0, 0, 0.25f), circleAt(0.9f, 0), false},
    {"CircleNegativeScale", circleAt(0, 0, 0.25f).scaled({1, -2, 1}), circleAt(0.9f, 0), true},
    {"CircleParentScale", circleAt(0, 0, 0.25f).parentScaled({2, 2, 1}), circleAt(0.9f, 0), true},
    // offset lives in local space: scaled, mirrored and turned with the object
    {"OffsetReaches", circleAt(0, 0).shifted({0.5f, 0}), circleAt(1.4f, 0), true},
    {"OffsetMirroredByNegativeScale", circleAt(0, 0).scaled({-1, 1, 1}).shifted({0.5f, 0}), circleAt(1.4f, 0), false},
    {"OffsetTurnedWithObject", circleAt(0, 0, 0.2f).turned(90).shifted({1, 0}), circleAt(0, 1.4f, 0.3f), true},
    {"OffsetTurnedAwayMisses", circleAt(0, 0, 0.2f).turned(90).shifted({1, 0}), circleAt(1.4f, 0, 0.3f), false},
    // circle – box turned 45°: the corner reaches along x, the face recedes along the diagonal
    {"CircleMeetsTurnedBoxCorner", boxAt(0, 0, 45), circleAt(1.05f, 0, 0.4f), true},
    {"CircleMissesUpright", boxAt(0, 0), circleAt(1.05f, 0, 0.4f), false},
    {"CircleMissesTurnedBoxFace", boxAt(0, 0, 45), circleAt(0.6f, 0.6f, 0.2f), false},
    {"CircleMeetsUprightCorner", boxAt(0, 0), circleAt(0.6f, 0.6f, 0.2f), true},
    {"CircleInsideBox", boxAt(0, 0, 30), circleAt(0.1f, 0.1f, 0.05f), true},
    // box – box, separating axes
    {"TurnedBoxCornerReaches", boxAt(0, 0), boxAt(1.2f, 0, 45), true},
    {"UprightBoxesApart", boxAt(0, 0), boxAt(1.2f, 0), false},
    {"BoxesTouching", boxAt(0, 0), boxAt(1, 0), false},
    {"TurnedBoxesBoundsOverlapShapesDoNot", boxAt(0, 0, 45), boxAt(0.8f, 0.8f, 45), false},
    {"TurnedBoxesOverlap", boxAt(0, 0, 45), boxAt(0.6f, 0.6f, 45), true},
    {"OnlyTheTurnedBoxsAxesSeparate", boxAt(0, 0), boxAt(1.1f, 1.1f, 45), false},
    {"UprightAndTurnedBoxesOverlap", boxAt(0, 0), boxAt(0.8f, 0.8f, 45), true},
    {"BoxTurnedNinetyOnlyAlongItsLength", boxAt(0, 0, 90).sized({3, 0.2f}), circleAt(0, 1.6f, 0.2f), true},
    {"BoxTurnedNinetyNotAcross", boxAt(0, 0, 90).sized({3, 0.2f}), circleAt(1.6f, 0, 0.2f), false},
    // box size follows |lossyScale|
    {"BoxScaled", boxAt(0, 0).scaled({3, 1, 1}), circleAt(1.6f, 0, 0.2f), true},
    {"BoxNegativeScaled", boxAt(0, 0).scaled({-3, 1, 1}), circleAt(1.6f, 0, 0.2f), true},
    {"BoxUnscaledMisses", boxAt(0, 0), circleAt(1.6f, 0, 0.2f), false},
    {"BoxParentScale", boxAt(0, 0).parentScaled({2, 2, 1}), circleAt(1.3f, 0, 0.4f), true},
    {"BoxOffset", boxAt(0, 0).shifted({1, 0}), circleAt(1.8f, 0, 0.4f), true},
};

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsShapes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBounds, AreTheWorldAabbOfTheCurrentShape) {
    eng::testing::TestWorld tw;
    Collider2D& box = place(tw.world(), boxAt(1, 2, 45));
    Rect r = box.bounds();
    const float h = std::sqrt(0.5f);  // half diagonal of a unit square
    EXPECT_NEAR(r.x, 1 - h, 1e-5f);
    EXPECT_NEAR(r.y, 2 - h, 1e-5f);
    EXPECT_NEAR(r.width, 2 * h, 1e-5f);
    EXPECT_NEAR(r.height, 2 * h, 1e-5f);

    Collider2D& circle = place(tw.world(), circleAt(-1, 0).scaled({1, -3, 1}).shifted({0, 1}));
    r = circle.bounds();  // centre mirrored to (-1, -3), radius 1.5
    EXPECT_NEAR(r.x, -2.5f, 1e-5f);
    EXPECT_NEAR(r.y, -4.5f, 1e-5f);
    EXPECT_NEAR(r.width, 3, 1e-5f);
    EXPECT_NEAR(r.height, 3, 1e-5f);
}

}  // namespace
}  // namespace eng
