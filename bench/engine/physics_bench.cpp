// Trigger physics under a bullet-hell load: 2,000 circles on a portrait
// field, nudged by code every step like scripted movers, every one of them
// listening for triggers (bench/engine/moving_circles.h). Reports time per
// step, contacts and trigger calls per step, and heap allocations per step
// (must be 0 after warm-up).
//
// Allocations are counted by the replaced global operator new in
// engine/testing/allocation_counter.cpp (linked through engine_testing); a
// second replacement here would clash with it at link time.
#include <benchmark/benchmark.h>

#include "bench/engine/moving_circles.h"
#include "engine/testing/allocation_counter.h"

namespace {

using eng::bench::MovingCircles;

void runMovingCircles(benchmark::State& state, int count) {
    MovingCircles scene(count);
    for (int i = 0; i < 100; ++i) {  // warm-up: buffers reach their working size
        scene.move();
        scene.step();
    }

    uint64_t allocations = 0;
    int64_t contacts = 0;
    scene.calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.move();
        state.ResumeTiming();
        eng::testing::AllocationScope scope;
        scene.step();
        allocations += scope.count();
        contacts += scene.contacts();
    }
    using benchmark::Counter;
    state.counters["contactsPerStep"] = Counter(double(contacts), Counter::kAvgIterations);
    state.counters["callsPerStep"] = Counter(double(scene.calls), Counter::kAvgIterations);
    if (eng::testing::allocationCountingAvailable())
        state.counters["allocsPerStep"] = Counter(double(allocations), Counter::kAvgIterations);
    else
        state.SetLabel("allocation counting unavailable in this build");
}

void BM_PhysicsStep_2000MovingCircles(benchmark::State& state) {
    runMovingCircles(state, eng::bench::kDenseCircles);
}
BENCHMARK(BM_PhysicsStep_2000MovingCircles)->Unit(benchmark::kMicrosecond);

// Same density, growing field: time per circle should stay flat.
void BM_PhysicsStep_MovingCirclesScaling(benchmark::State& state) {
    runMovingCircles(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PhysicsStep_MovingCirclesScaling)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
