// Drawing the dense fight of DenseFrame (bench/game/dense_scene.h) with
// SDL's software renderer into a 540 × 960 frame, as a headless screenshot
// is drawn. Time is Renderer::renderWorld: collecting the renderables,
// sorting and batching them, and the software rasteriser filling the frame.
// Counters per frame: the sprites (quads) submitted, the batches (one
// SDL_RenderGeometry call each) and texture uploads; the world advances a
// frame, untimed, between draws.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/game/dense_scene.h"
#include "bench/game/run_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/renderer.h"

namespace rs::bench {
namespace {

using benchmark::Counter;

void BM_DrawDenseFrame(benchmark::State& state) {
    QuietLog quiet;
    DenseRun fight(state.range(0) != 0);
    RunWorld& run = fight.run;
    DenseScene& dense = fight.dense;
    eng::HeadlessPlatform platform(540, 960);
    if (!platform.ok()) throw std::runtime_error("no software renderer");
    eng::Renderer renderer(platform.sdlRenderer());
    renderer.renderWorld(run.world());  // the first draw uploads the atlas pages

    double sprites = 0, batches = 0, uploads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.tw.frame();
        dense.refill();
        state.ResumeTiming();
        renderer.renderWorld(run.world());
        const eng::RenderStats& s = renderer.stats();
        sprites += static_cast<double>(s.items);
        batches += static_cast<double>(s.batches);
        uploads += static_cast<double>(s.uploads);
    }
    state.counters["sprites"] = Counter(sprites, Counter::kAvgIterations);
    state.counters["batches"] = Counter(batches, Counter::kAvgIterations);
    state.counters["uploads"] = Counter(uploads, Counter::kAvgIterations);
}
BENCHMARK(BM_DrawDenseFrame)->ArgName("shooters")->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rs::bench
