// Trigger physics under a bullet-hell load: 2,000 circles on a portrait
// field, nudged by code every step like scripted movers, every one of them
// listening for triggers. Reports time per step, contacts and trigger calls
// per step, and heap allocations per step (must be 0 after warm-up).
//
// Allocations are counted by the replaced global operator new in
// engine/testing/allocation_counter.cpp (linked through engine_testing); a
// second replacement here would clash with it at link time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/services/random.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace {

using namespace eng;

constexpr int kCircles = 2000;
constexpr int kTags = 10;
constexpr float kWidth = 8, kHeight = 20;
constexpr float kStep = 0.02f;

struct HitCounter : ComponentT<HitCounter> {
    int64_t* calls = nullptr;
    void onTriggerEnter(Collider2D&) override { ++*calls; }
    void onTriggerStay(Collider2D&) override { ++*calls; }
    void onTriggerExit(Collider2D&) override { ++*calls; }
};

struct Mover {
    Transform* transform;
    Vec2 position, velocity;
};

// Straight lines, bouncing off the field's edges.
void moveAll(std::vector<Mover>& movers, float height) {
    for (Mover& m : movers) {
        m.position += m.velocity * kStep;
        if (m.position.x < 0 || m.position.x > kWidth) m.velocity.x = -m.velocity.x;
        if (m.position.y < 0 || m.position.y > height) m.velocity.y = -m.velocity.y;
        m.transform->setPosition(Vec3(m.position));
    }
}

// `count` circles on an 8-unit-wide field whose height keeps the density of
// 2,000 circles on 8 × 20.
void runMovingCircles(benchmark::State& state, int count) {
    const float height = kHeight * static_cast<float>(count) / 2000.0f;
    eng::testing::TestWorld tw;
    World& world = tw.world();
    PhysicsWorld& physics = world.physics();
    Random rng(2024);
    std::vector<Tag> tags;
    for (int t = 0; t < kTags; ++t) tags.emplace_back("bench" + std::to_string(t));

    int64_t calls = 0;
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.create("circle");
        o.setTag(tags[static_cast<size_t>(i % kTags)]);
        Vec2 p{rng.range(0.0f, kWidth), rng.range(0.0f, height)};
        o.transform().setPosition(Vec3(p));
        o.addComponent<CircleCollider2D>().radius = rng.range(0.1f, 0.5f);
        o.addComponent<HitCounter>().calls = &calls;
        movers.push_back({&o.transform(), p, rng.insideUnitCircle() * 2.0f});
    }
    for (int i = 0; i < 100; ++i) {  // warm-up: buffers reach their working size
        moveAll(movers, height);
        physics.step(kStep);
    }

    uint64_t allocations = 0;
    int64_t contacts = 0;
    calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveAll(movers, height);
        state.ResumeTiming();
        eng::testing::AllocationScope scope;
        physics.step(kStep);
        allocations += scope.count();
        contacts += physics.contactCount();
    }
    using benchmark::Counter;
    state.counters["contactsPerStep"] = Counter(double(contacts), Counter::kAvgIterations);
    state.counters["callsPerStep"] = Counter(double(calls), Counter::kAvgIterations);
    if (eng::testing::allocationCountingAvailable())
        state.counters["allocsPerStep"] = Counter(double(allocations), Counter::kAvgIterations);
    else
        state.SetLabel("allocation counting unavailable in this build");
}

void BM_PhysicsStep_2000MovingCircles(benchmark::State& state) { runMovingCircles(state, kCircles); }
BENCHMARK(BM_PhysicsStep_2000MovingCircles)->Unit(benchmark::kMicrosecond);

// Same density, growing field: time per circle should stay flat.
void BM_PhysicsStep_MovingCirclesScaling(benchmark::State& state) {
    runMovingCircles(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PhysicsStep_MovingCirclesScaling)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
