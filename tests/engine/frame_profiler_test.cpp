// The frame profiler only observes: its phases tile the frame, it counts
// frames and steps, and a profiled world evolves exactly like one without.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/physics/circle_collider2d.h"
#include "engine/routine/task.h"
#include "engine/scene/frame_profiler.h"
#include "engine/scene/world.h"
#include "engine/scene/world_hash.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

// Work in every phase: updates, steps, routines, triggers and destruction.
struct Busy : ComponentT<Busy> {
    int hits = 0;
    void onUpdate() override {
        // Drawn from the world's gameplay stream, so one extra draw anywhere would shift every
        // later position and show up in the state hash.
        const float r = world().random().gameplay.range(-1.0f, 1.0f);
        transform().translate({r * world().time().deltaTime, 0, 0});
    }
    void onPhysicsStep() override { transform().translate({0, 0.01f, 0}); }
    void onLateUpdate() override {
        // Each seventh frame makes an object and destroys it at once, which gives the destruction
        // pass something to do.
        if (world().time().frameCount % 7 == 0) world().destroy(world().create("spark"));
    }
    void onTriggerEnter(Collider2D&) override { ++hits; }
    // Never finishes: each pass waits 0.1 s, then nudges the object down, so the routine phase has
    // work throughout the run.
    Task tick() {
        for (;;) {
            co_await seconds(0.1f);
            transform().translate({0, -0.05f, 0});
        }
    }
    void onStart() override { startRoutine(tick()); }
};

void populate(World& world) {
    for (int i = 0; i < 40; ++i) {
        SceneObject& o = world.create("busy");
        o.transform().setPosition({0.1f * static_cast<float>(i % 8), 0.2f * static_cast<float>(i / 8), 0});
        o.addComponent<CircleCollider2D>().radius = 0.15f;
        o.addComponent<Busy>();
    }
}

TEST(FrameProfiler, PhasesTileTheFrameAndCountFramesAndSteps) {
    testing::TestWorld tw;
    populate(tw.world());
    FrameProfiler profiler;
    tw.world().setFrameProfiler(&profiler);
    uint64_t steps = 0;
    for (int i = 0; i < 30; ++i) {
        tw.frame();
        // The world's count covers one frame only, so it has to be added up after each frame to
        // match the profiler's running total.
        steps += static_cast<uint64_t>(tw.world().time().physicsStepsThisFrame);
    }
    EXPECT_EQ(profiler.frames, 30u);
    EXPECT_EQ(profiler.physicsSteps, steps);
    // Exact equality, not a tolerance: time counted twice or left between two phases would break
    // the sum.
    EXPECT_EQ(std::accumulate(profiler.nanos.begin(), profiler.nanos.end(), uint64_t{0}), profiler.frameNanos);

    tw.world().setFrameProfiler(nullptr);
    // The totals are copied after detaching, so the five frames that follow must leave them
    // unchanged.
    const FrameProfiler before = profiler;
    tw.frames(5);
    EXPECT_EQ(profiler.frames, before.frames);
    EXPECT_EQ(profiler.frameNanos, before.frameNanos);
}

TEST(FrameProfiler, AProfiledWorldEvolvesExactlyLikeAnUnprofiledOne) {
    testing::TestWorld plain, profiled;
    populate(plain.world());
    populate(profiled.world());
    FrameProfiler profiler;
    profiled.world().setFrameProfiler(&profiler);
    for (int i = 0; i < 120; ++i) {
        plain.frame();
        profiled.frame();
    }
    EXPECT_EQ(hashWorldState(plain.world()), hashWorldState(profiled.world()));
    EXPECT_EQ(profiler.frames, 120u);
}

TEST(FrameProfiler, EveryPhaseHasAName) {
    // A phase whose name comes back as "?" fails here, so names have to keep up with kPhaseCount.
    for (int p = 0; p < FrameProfiler::kPhaseCount; ++p)
        EXPECT_STRNE(FrameProfiler::name(static_cast<FrameProfiler::Phase>(p)), "?");
}

}  // namespace
}  // namespace eng
