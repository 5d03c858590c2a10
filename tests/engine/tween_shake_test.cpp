/*
 * Checks position shakes at two levels: as tweens running on a transform in a test world, and as
 * the bare list of offsets that shakePath draws from a random source. The tween tests step frames
 * of one fixed length and compare the transform with its resting position, with the same shake
 * alone in a twin world, or with movement that a component adds. The path tests need no world,
 * just a seeded Random whose results can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"
#include "engine/tween/shake.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// 1/64 has an exact binary form, so frame times add up without rounding: 32 frames make exactly
// 0.5 seconds.
constexpr float kShakeDt = 1.0f / 64;

class TweenShake : public ::testing::Test {
protected:
    testing::TestWorld tw;
    World& world = tw.world();
    // Members initialise in declaration order, and this one needs `world`, which in turn needs
    // `tw`, so the order must stay.
    Transform& tr = world.create("shaken").transform();

    // Rounds instead of truncating, so that a quotient just below a whole number does not lose a
    // frame; 0.25 seconds gives 16.
    void play(float seconds) { tw.frames(static_cast<int>(std::lround(seconds / kShakeDt)), kShakeDt); }
};

TEST_F(TweenShake, ReturnsExactlyToTheRestingPosition) {
    // Floats cannot hold 0.1 or -7.3 exactly, so rounding left behind by adding and removing
    // offsets has a chance to show in the last check.
    const Vec3 rest{0.1f, -7.3f, 2};
    tr.setLocalPosition(rest);
    Tween t = tween::shakePosition(tr, 0.5f, 0.7f);
    float farthest = 0;
    for (int i = 0; i < 32; ++i) {
        tw.frame(kShakeDt);
        farthest = std::max(farthest, (tr.localPosition() - rest).magnitude());
        EXPECT_EQ(tr.localPosition().z, rest.z);  // the plane only
    }
    EXPECT_GT(farthest, 0.2f);
    EXPECT_LE(farthest, 0.7f + 1e-5f);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(tr.localPosition(), rest);
}

struct Overlap {
    const char* name;
    bool shakeFirst;
    float shakeDuration, moveDuration;
};
// GoogleTest finds this by its signature and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const Overlap& o, std::ostream* os) { *os << o.name; }

class TweenShakeWithMove : public TweenShake, public ::testing::WithParamInterface<Overlap> {};

TEST_P(TweenShakeWithMove, AddsItsOffsetToTheMoveAndEndsWhereTheMoveEnds) {
    const Overlap& c = GetParam();
    // The same shake alone in a twin world (same seed, same path), and the
    // same move alone on a second object: the shaken mover must be their sum.
    testing::TestWorld twin;
    Transform& alone = twin.world().create("alone").transform();
    tween::shakePosition(alone, c.shakeDuration, 0.5f);
    Transform& plain = world.create("plain").transform();
    const Vec3 start{1, 1, 0}, end{4.3f, -2.1f, 0};
    tr.setPosition(start);
    plain.setPosition(start);
    tween::moveTo(plain, end, c.moveDuration);
    if (c.shakeFirst) tween::shakePosition(tr, c.shakeDuration, 0.5f);
    tween::moveTo(tr, end, c.moveDuration);
    if (!c.shakeFirst) tween::shakePosition(tr, c.shakeDuration, 0.5f);
    // Runs until the longer tween ends: in LongerShake the move stops after 32 of 64 frames and
    // the shake goes on around the end point.
    int frames = static_cast<int>(std::lround(std::max(c.shakeDuration, c.moveDuration) / kShakeDt));
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
        tw.frame(kShakeDt);
        twin.frame(kShakeDt);
        Vec3 offset = tr.position() - plain.position();
        EXPECT_NEAR(offset.x, alone.localPosition().x, 1e-5f) << "frame " << i;
        EXPECT_NEAR(offset.y, alone.localPosition().y, 1e-5f) << "frame " << i;
        largest = std::max(largest, offset.magnitude());
    }
    // Without this, a shake that did nothing in both worlds would pass the comparisons above.
    EXPECT_GT(largest, 0.1f);
    EXPECT_EQ(tr.position(), end);
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, TweenShakeWithMove,
                         ::testing::Values(Overlap{"ShakeFirstSameLength", true, 0.5f, 0.5f},
                                           Overlap{"MoveFirstSameLength", false, 0.5f, 0.5f},
                                           Overlap{"ShorterShake", true, 0.25f, 0.5f},
                                           Overlap{"LongerShake", false, 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Drifter : ComponentT<Drifter> {
    // Reads a position that already holds the shake's offset and writes it back moved, so the
    // shake has to add its change each frame; writing rest plus offset would wipe out the drift.
    void onUpdate() override { transform().setLocalPosition(transform().localPosition() + Vec3{0.125f, 0, 0}); }
};

TEST_F(TweenShake, ComposesWithMovementMadeOutsideTheTweens) {
    tr.sceneObject().addComponent<Drifter>();
    tween::shakePosition(tr, 0.5f, 0.5f);
    play(0.5f);
    EXPECT_FALSE(world.tweens().isTweening(tr.sceneObject().id()));
    EXPECT_NEAR(tr.localPosition().x, 32 * 0.125f, 1e-4f);
    EXPECT_NEAR(tr.localPosition().y, 0, 1e-4f);
}

TEST_F(TweenShake, KillingLeavesTheOffsetAndCompletingRemovesIt) {
    Tween kept = tween::shakePosition(tr, 1, 0.5f);
    play(0.25f);
    Vec3 shaken = tr.localPosition();
    // Stops here if nothing moved, since the equality after kill() would then prove nothing.
    ASSERT_NE(shaken, Vec3());
    kept.kill();
    play(0.25f);
    EXPECT_EQ(tr.localPosition(), shaken);
    tr.setLocalPosition({});
    Tween completed = tween::shakePosition(tr, 1, 0.5f);
    play(0.25f);
    completed.kill(true);
    EXPECT_EQ(tr.localPosition(), Vec3());
}

TEST_F(TweenShake, SnappingKeepsOffsetsWhole) {
    // These fractions are exact in binary, so subtracting them again leaves whole offsets with no
    // rounding.
    tr.setLocalPosition({0.5f, 0.25f, 0});
    tween::shakePosition(tr, 0.5f, 3, 10, 90, true);
    for (int i = 0; i < 32; ++i) {
        tw.frame(kShakeDt);
        Vec3 o = tr.localPosition() - Vec3{0.5f, 0.25f, 0};
        EXPECT_EQ(o.x, std::round(o.x));
        EXPECT_EQ(o.y, std::round(o.y));
    }
    EXPECT_EQ(tr.localPosition(), Vec3(0.5f, 0.25f, 0));
}

TEST(TweenShakePath, LengthsFadeLinearlyAndDirectionsTurnBackWithinTheRandomness) {
    struct Case {
        float duration;
        int vibrato;
        float randomness;
        bool fadeOut;
        size_t points;
    };
    // The point count is duration times vibrato, but at least 2: 2 * 7 gives 14, while 0.1 * 10
    // would give 1 and is raised to 2.
    const Case cases[] = {{1, 10, 30, true, 10}, {0.5f, 10, 0, false, 5}, {0.1f, 10, 90, true, 2},
                          {2, 7, 180, true, 14}};
    for (const Case& c : cases) {
        Random random(7);
        std::vector<Vec2> path;
        shakePath(random, c.duration, ShakeSettings{2, c.vibrato, c.randomness, false, c.fadeOut}, path);
        ASSERT_EQ(path.size(), c.points);
        for (size_t i = 0; i < path.size(); ++i) {
            float n = float(path.size());
            // With ten points the lengths run 2, 1.8, down to 0.2; the path itself never reaches
            // zero.
            float expected = c.fadeOut ? 2 * (n - float(i)) / n : 2;
            EXPECT_NEAR(path[i].magnitude(), expected, 1e-4f) << "point " << i;
            if (i > 0) {
                // Measured from the reverse of the previous offset: randomness 0 demands a
                // straight swing back, while 180 permits every direction.
                float turn = std::fabs(mathf::signedAngle(-path[i - 1], path[i]));
                EXPECT_LE(turn, c.randomness + 1e-2f) << "point " << i;
            }
        }
    }
}

TEST(TweenShakePath, SameSeedSamePath) {
    std::vector<Vec2> a, b, c;
    // One generator per path, because drawing from a shared one would advance it and make equal
    // seeds meaningless.
    Random r1(3), r2(3), r3(4);
    shakePath(r1, 1, {}, a);
    shakePath(r2, 1, {}, b);
    shakePath(r3, 1, {}, c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace eng
