// Transforms: world and local values through parents, rotation, negative scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::Vec3;

// For results that go through rotation, where rounding makes exact equality too strict.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Bit for bit, but any NaN matches any NaN: which NaN an operation makes
// depends on the instructions chosen, not on the formula.
bool sameBits(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }
// Compares each component on its own, so a NaN in x does not hide a difference in y. Unlike ==,
// this tells 0 from -0.
bool sameBits(Vec3 a, Vec3 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }
bool sameBits(eng::Quat a, eng::Quat b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) && sameBits(a.w, b.w);
}

// Unturned, unscaled parents are skipped through as a plain translation; the
// result must keep the exact bits of the full composition (rotate, scale,
// translate), -0 and non-finite parts included.
TEST(Transform, UnturnedUnscaledParentsGiveTheBitsOfTheFullComposition) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec3> values{{1.5f, -2.25f, 0},   {-0.0f, 3, 0},      {0, -0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f},
                                   {1e-38f, -1e30f, 7}, {inf, 1, 0},        {2, -inf, 0},      {nan, 0, 0},
                                   {0, 0, 0},           {0.1f, 0.2f, 0.3f}};
    const eng::Quat id = eng::Quat::identity();
    // Each value serves both as the parent's position and as the local one, giving 100 pairs.
    for (Vec3 parentPos : values)
        for (Vec3 local : values) {
            eng::testing::TestWorld tw;
            auto& parent = tw.world().create("p").transform();
            auto& child = tw.world().create("c", &parent).transform();
            parent.setLocalPosition(parentPos);
            child.setLocalPosition(local);
            // Written out in full because even an identity rotation can change bits: its zero
            // parts can turn infinity into NaN, and -0 + 0 is +0. A shortcut that merely adds the
            // positions must reproduce such effects.
            const Vec3 full = id * eng::scaleMul({1, 1, 1}, local) + parentPos;
            EXPECT_TRUE(sameBits(child.position(), full)) << local.x << " " << local.y << " " << local.z;
            EXPECT_TRUE(sameBits(parent.transformPoint(local), full));
            const Vec3 d = local - parentPos;
            const Vec3 back = id.inverse() * d;  // then ÷ 1 per axis
            // The inverse undoes the steps in reverse order: subtract the position, undo the
            // rotation, then divide by the scale.
            EXPECT_TRUE(sameBits(parent.inverseTransformPoint(local), Vec3{back.x / 1, back.y / 1, back.z / 1}));
        }
    // An unturned child's world rotation is its parent's, -0 parts included.
    for (float degrees : {0.0f, -0.0f, 90.0f, 45.0f, -1e-20f, 180.0f}) {
        eng::testing::TestWorld tw;
        auto& parent = tw.world().create("p").transform();
        auto& child = tw.world().create("c", &parent).transform();
        parent.setLocalRotation(eng::Quat::fromZ(degrees));
        // The product with the identity is spelled out, since comparing with the parent's rotation
        // alone could miss a change from -0 to +0.
        EXPECT_TRUE(sameBits(child.rotation(), parent.rotation() * id)) << degrees;
    }
}

TEST(Transform, WorldPositionComposesParentRotationAndScale) {
    eng::testing::TestWorld tw;
    auto& parent = tw.world().create("p").transform();
    auto& child = tw.world().create("c", &parent).transform();
    parent.setPosition({10, 0, 0});
    parent.setZAngle(90);
    parent.setLocalScale({2, 2, 1});
    child.setLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns by 90
    // degrees to (0, 2, 0), and moves to (10, 2, 0).
    expectNear(child.position(), {10, 2, 0});
    EXPECT_NEAR(child.zAngle(), 90, 1e-3f);

    child.setPosition({0, 0, 0});
    // Setting a world position runs the same steps backwards: (0, 0, 0) minus the parent's
    // position is (-10, 0, 0), turned back it is (0, 10, 0), and halved it is (0, 5, 0).
    expectNear(child.localPosition(), {0, 5, 0});
}

TEST(Transform, NegativeScaleMirrorsChildren) {
    eng::testing::TestWorld tw;
    auto& boss = tw.world().create("boss").transform();
    auto& hand = tw.world().create("hand", &boss).transform();
    hand.setLocalPosition({1.5f, 0, 0});
    // The scale is set after the child was placed, so the child's world position must follow a
    // later change of its parent.
    boss.setLocalScale({-1, 1, 1});
    expectNear(hand.position(), {-1.5f, 0, 0});
    EXPECT_FLOAT_EQ(hand.lossyScale().x, -1);
}

TEST(Transform, ReparentKeepsWorldValuesWhenAsked) {
    eng::testing::TestWorld tw;
    auto& a = tw.world().create("a").transform();
    auto& b = tw.world().create("b").transform();
    auto& x = tw.world().create("x").transform();
    a.setPosition({3, 4, 0});
    b.setPosition({-1, 0, 0});
    b.setLocalScale({0.5f, 0.5f, 1});
    // Passing false keeps the local values instead of the world ones. With the local position set
    // below, x ends up at (4, 4, 0) in the world.
    x.setParent(&a, false);
    x.setLocalPosition({1, 0, 0});
    x.setParent(&b, true);
    expectNear(x.position(), {4, 4, 0});
    // The world position stays (4, 4, 0), so the new local one is (4 + 1) / 0.5 = 10 and 4 / 0.5 =
    // 8.
    expectNear(x.localPosition(), {10, 8, 0});
    x.setParent(&x, true);  // refused, no cycle
    EXPECT_EQ(x.parent(), &b);
}

TEST(Transform, EulerAnglesRoundTripAndUpDirection) {
    eng::testing::TestWorld tw;
    auto& t = tw.world().create("t").transform();
    t.setEulerAngles({30, 180, 45});
    eng::Vec3 e = t.eulerAngles();
    // Different Euler angles can describe the same rotation, so the angles are turned back into a
    // quaternion and compared there rather than with 30, 180 and 45.
    eng::Quat q = eng::Quat::euler(e);
    EXPECT_TRUE(q.approxEqual(t.rotation()));
    t.setUp({1, 0, 0});
    // Turning up from +y to +x is a clockwise quarter turn, -90 degrees, which is reported as 270.
    EXPECT_NEAR(t.zAngle(), 270, 1e-3f);
    expectNear(t.up(), {1, 0, 0});
}

TEST(Transform, ChildQueriesIncludeInactiveOnRequest) {
    eng::testing::TestWorld tw;
    struct Tagged : eng::ComponentT<Tagged> {};
    auto& root = tw.world().create("root");
    auto& off = tw.world().create("off", &root.transform());
    off.addComponent<Tagged>();
    off.setActive(false);
    EXPECT_EQ(root.getComponentsInChildren<Tagged>().size(), 0u);
    EXPECT_EQ(root.getComponentsInChildren<Tagged>(true).size(), 1u);
    // The search towards the parents starts at the object itself: the component sits on this
    // object, and its parent has none.
    EXPECT_EQ(off.getComponentInParent<Tagged>(), nullptr) << "inactive objects are skipped unless asked";
    EXPECT_NE(off.getComponentInParent<Tagged>(true), nullptr);
    // Looking up a child by name finds it even while it is inactive.
    EXPECT_EQ(root.transform().find("off"), &off.transform());
}

}  // namespace
