// Particles: bursts, rate, lifetimes to the frame, stop and clear, children,
// and randomness drawn only from the visual stream.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/services/random.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

// Steps particle systems through whole frames and checks how many particles live, where they are
// and whether the system still plays. Most tests start from make(), adjust the settings, and only
// then run the first frame, because play-on-awake takes effect there. At time scale 1 a frame
// lasts 1/60 s, so times in seconds convert directly to frame counts. Tests that compare runs or
// need a fresh clock build a second world.
struct Fixture : ::testing::Test {
    testing::TestWorld tw;
    // Continuous emission is switched off, so particles appear only from the bursts or rate a test
    // adds.
    ParticleSystem& make(float lifetime = 0.5f, bool looping = false) {
        SceneObject& o = tw.world().create("fx");
        auto& ps = o.addComponent<ParticleSystem>();
        ps.main.startLifetime = lifetime;
        ps.main.looping = looping;
        ps.main.duration = 1;
        ps.emission.rateOverTime = 0;
        return ps;
    }
};

using render_ParticleSystem = Fixture;

TEST_F(render_ParticleSystem, BurstAtZeroFiresOnTheFirstFrame) {
    auto& ps = make();
    ps.setBurst(0, 0, 10);
    ps.setBurst(1, 0.26f, 5);  // inside frame 16's span [15/60, 16/60)
    tw.frame();
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
    EXPECT_EQ(ps.particleCount(), 10);
    // Fifteen frames have now run, covering time up to 0.25 s, so the burst at 0.26 s is still
    // due. The first ten live for 30 frames and are still there when it adds five.
    tw.frames(14);
    EXPECT_EQ(ps.particleCount(), 10);
    tw.frame();
    EXPECT_EQ(ps.particleCount(), 15);
}

TEST_F(render_ParticleSystem, ParticlesDieInTheFrameTheirLifetimeRunsOut) {
    struct Case {
        float lifetime;
        int lastFrameAlive;  // frames counted from the emitting one, which is frame 1
    };
    for (Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{0.1f, 6}}) {
        // A fresh world per case makes its first frame the emitting one, so frame numbers can be
        // compared with the table.
        testing::TestWorld world;
        auto& ps = world.world().create("fx").addComponent<ParticleSystem>();
        ps.main.startLifetime = c.lifetime;
        ps.main.looping = false;
        ps.emission.rateOverTime = 0;
        ps.setBurst(0, 0, 3);
        world.frames(c.lastFrameAlive);
        EXPECT_EQ(ps.particleCount(), 3) << "lifetime " << c.lifetime;
        // The emitting frame does not age a particle. With a lifetime of 0.5 s it has 30/60 left
        // after frame 1 and 1/60 after frame 30; frame 31 uses that up.
        EXPECT_NEAR(ps.particles()[0].remainingLifetime, 1.0f / 60.0f, 1e-4f);
        world.frame();
        EXPECT_EQ(ps.particleCount(), 0) << "lifetime " << c.lifetime;
    }
}

TEST_F(render_ParticleSystem, RateOverTimeAndNoEmissionAfterStop) {
    // A ten-second lifetime outlasts the whole test, so the count changes only through emission or
    // clearing.
    auto& ps = make(10, true);
    ps.emission.rateOverTime = 30;  // one every other frame at 60 Hz
    tw.frames(60);
    // One particle of slack allows for rounding in the accumulated emission time.
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    int before = ps.particleCount();
    tw.frames(60);
    EXPECT_EQ(ps.particleCount(), before) << "stopped: the living stay, nothing new";
    // The first argument includes children, the second also removes living particles.
    ps.stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.play();
    tw.frames(2);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(render_ParticleSystem, LoopingRefiresBurstsEachCycleAndOneShotsEnd) {
    auto& loop = make(0.2f, true);
    loop.main.duration = 0.5f;
    // Bursts fall at 0.1, 0.6, 1.1 and 1.6 s. Each group lives 0.2 s and is gone before the next
    // one, so every burst shows as a rise in the count.
    loop.setBurst(0, 0.1f, 4);
    auto& once = make(0.2f, false);
    once.main.duration = 0.5f;
    once.setBurst(0, 0.1f, 4);
    int loopBursts = 0, onceBursts = 0, prevLoop = 0, prevOnce = 0;
    for (int f = 0; f < 120; ++f) {  // two seconds: four cycles
        tw.frame();
        if (loop.particleCount() > prevLoop) ++loopBursts;
        if (once.particleCount() > prevOnce) ++onceBursts;
        prevLoop = loop.particleCount();
        prevOnce = once.particleCount();
    }
    EXPECT_EQ(loopBursts, 4);
    EXPECT_EQ(onceBursts, 1);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_FALSE(once.isPlaying()) << "a finished one-shot with no particles left stops";
}

TEST_F(render_ParticleSystem, PlayAndStopWithChildren) {
    auto& parent = make(5, true);
    // Set after the component is added but before the first frame, which is early enough to keep
    // it from starting.
    parent.main.playOnAwake = false;
    SceneObject& child = tw.world().create("child", &parent.transform());
    auto& kid = child.addComponent<ParticleSystem>();
    kid.main.playOnAwake = false;
    kid.emission.rateOverTime = 60;
    tw.frame();
    EXPECT_FALSE(kid.isPlaying());
    parent.play(false);
    EXPECT_FALSE(kid.isPlaying());
    parent.play(true);
    EXPECT_TRUE(kid.isPlaying());
    tw.frames(10);
    EXPECT_GT(kid.particleCount(), 0);
    parent.stop(true, true);
    EXPECT_FALSE(kid.isPlaying());
    EXPECT_EQ(kid.particleCount(), 0);
}

TEST_F(render_ParticleSystem, MovesWithGravityOnScaledTime) {
    auto& ps = make(10);
    // Without a start speed, gravity is the only thing that can move the particle.
    ps.main.startSpeed = 0;
    ps.main.gravityModifier = 1;
    ps.setBurst(0, 0, 1);
    tw.frame();
    tw.world().setTimeScale(0);
    tw.frames(30);
    EXPECT_EQ(ps.particles()[0].position.y, 0.0f) << "frozen at time scale 0";
    tw.world().setTimeScale(1);
    tw.frames(60);
    // Sixty frames at normal speed add one second of gravity. One frame contributes about 0.16, so
    // the tolerance absorbs being off by a single step.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f * 60 / 60.0f, 0.2f);
    EXPECT_LT(ps.particles()[0].position.y, -4.0f);
}

TEST_F(render_ParticleSystem, DrawsOnlyFromTheVisualStream) {
    auto& ps = make(1, true);
    ps.emission.rateOverTime = 120;
    ps.shape.kind = EmitShape::Circle;
    // A copy of the generator keeps its present state. If emission drew from the gameplay stream,
    // the next numbers of the copy and the original would part.
    Random gameplayBefore = tw.world().random().gameplay;
    tw.frames(30);
    EXPECT_EQ(tw.world().random().gameplay.nextU32(), gameplayBefore.nextU32()) << "gameplay stream untouched";

    // Same seed, same particles.
    testing::TestWorld other;
    auto& twin = other.world().create("fx").addComponent<ParticleSystem>();
    // Settings are copied before the twin's first frame, so both systems emit from the same start.
    // Positions are then compared exactly, without tolerance.
    twin.main = ps.main;
    twin.emission = ps.emission;
    twin.shape = ps.shape;
    other.frames(30);
    ASSERT_EQ(twin.particleCount(), ps.particleCount());
    for (int i = 0; i < ps.particleCount(); ++i) EXPECT_EQ(twin.particles()[size_t(i)].position, ps.particles()[size_t(i)].position);
}

TEST_F(render_ParticleSystem, PoolCapacityBoundsTheCountAndFramesDoNotAllocate) {
    auto& ps = make(10, true);
    ps.main.maxParticles = 50;
    // Ten particles per frame would make 300 in 30 frames, so the limit of 50 is reached early.
    // Their ten-second lifetime keeps the pool full during the allocation count.
    ps.emission.rateOverTime = 600;
    tw.frames(30);
    EXPECT_EQ(ps.particleCount(), 50);
    if (!testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    testing::AllocationScope scope;
    tw.frames(60);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace eng
