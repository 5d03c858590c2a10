// Frames of the run scene built from the shipped data.
//
// DenseFrame: a crowded fight held steady — 1,000 hero shots in flight from
// the main weapon's pool, 300 enemy shots from the enemy shot templates, 80
// enemies from the wave director and 200 pickups from the power-up manager.
// Between timed frames (timing paused) what left the field is replaced, so
// the counts hold; inside the frame the game runs as in a run: shots end on
// the destroyers, enemies wrap at the bottom, pickups scroll out. The field's
// hero shots pierce (as under the piercing power-up), so they cross it hitting
// the enemies on their way. The hero fires but cannot be touched (its trigger
// is off), and enemies have health enough never to die, so nothing but the
// counts above changes. Argument `shooters`: 0 for the four melee kinds, 1 to
// add the four shooting kinds, whose own shots are made during the frame.
//
// RunFrame: level 1 as shipped with a finger held down, frame after frame;
// the hero cannot die, so the run goes on through its waves.
//
// Both report the frame's split by phase (engine FrameProfiler) and heap
// allocations per frame (engine/testing/allocation_counter.h).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/game/dense_scene.h"
#include "bench/game/run_world.h"
#include "core/game_manager.h"
#include "enemies/new_enemy_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/services/log.h"
#include "engine/testing/allocation_counter.h"
#include "player/player_script.h"

namespace rs::bench {
namespace {

using benchmark::Counter;

void reportAllocations(benchmark::State& state, uint64_t allocations, int64_t framesAllocating) {
    if (!eng::testing::allocationCountingAvailable()) {
        state.SetLabel("allocation counting unavailable in this build");
        return;
    }
    state.counters["allocsPerFrame"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
    state.counters["framesAllocating"] = Counter(static_cast<double>(framesAllocating));
}

void BM_DenseFrame(benchmark::State& state) {
    QuietLog quiet;
    DenseRun fight(state.range(0) != 0);
    RunWorld& run = fight.run;
    DenseScene& dense = fight.dense;

    eng::FrameProfiler profiler;
    run.world().setFrameProfiler(&profiler);
    uint64_t allocations = 0;
    int64_t framesAllocating = 0, contacts = 0;
    for (auto _ : state) {
        eng::testing::AllocationScope scope;
        run.tw.frame();
        const uint64_t n = scope.count();
        state.PauseTiming();
        allocations += n;
        framesAllocating += n > 0;
        contacts += static_cast<int64_t>(run.world().physics().contactCount());
        dense.refill();
        state.ResumeTiming();
    }
    run.world().setFrameProfiler(nullptr);

    reportPhases(state, profiler);
    reportAllocations(state, allocations, framesAllocating);
    state.counters["contacts"] = Counter(static_cast<double>(contacts), Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(run.world().objectCount());
    // What the field held after the last refill: the counts the scene promises.
    state.counters["heroShots"] = dense.playerShots();
    state.counters["enemyShots"] = dense.enemyShots();
    state.counters["enemies"] = dense.enemies();
    state.counters["pickups"] = dense.pickups();
}
BENCHMARK(BM_DenseFrame)->ArgName("shooters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Level 1 from the start: a minute of play after a 2 s settle, a fixed
// stretch so every run times the same frames (waves spawn, enemies die,
// coins drop, new map tiles come in).
void BM_RunFrame(benchmark::State& state) {
    QuietLog quiet;
    RunWorld run(1);
    run.startHoldingFinger();
    run.game().player->deathAllowedFuncs.push_back([](PlayerScript&) { return false; });
    run.tw.advance(2);  // past the delayed pause and the music change of the start

    eng::FrameProfiler profiler;
    run.world().setFrameProfiler(&profiler);
    uint64_t allocations = 0;
    int64_t framesAllocating = 0;
    for (auto _ : state) {
        eng::testing::AllocationScope scope;
        run.tw.frame();
        const uint64_t n = scope.count();
        allocations += n;
        framesAllocating += n > 0;
    }
    run.world().setFrameProfiler(nullptr);

    reportPhases(state, profiler);
    reportAllocations(state, allocations, framesAllocating);
    state.counters["objects"] = static_cast<double>(run.world().objectCount());
    state.counters["enemiesKilled"] = run.game().enemyManager->enemiesKilled;
    state.counters["timeScale"] = run.world().timeScale();
}
BENCHMARK(BM_RunFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rs::bench
