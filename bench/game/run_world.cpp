/*
 * Builds a playable run scene for benchmarks and turns profiler totals into per-frame counters.
 * Construction loads the art, fills the asset database, installs hazards, picks the level, and
 * only then builds the scene from them; a failed step throws. Starting play with a held finger is
 * a separate call on the finished world.
 */
#include "bench/game/run_world.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "core/automation.h"
#include "core/core_data.h"
#include "core/events.h"
#include "core/game_event.h"
#include "enemies/hazards/hazard_templates.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/sprite_library.h"
#include "engine/services/log.h"

namespace rs::bench {
namespace {

// Art is process-wide content, as in the executable.
void loadArtOnce() {
    // The static initialiser runs once per process, so later worlds reuse the shared sprites.
    static const bool loaded = [] {
        eng::art::loadArtDirectory(dataDir() + "/art", eng::SpriteLibrary::shared());
        return true;
    }();
    (void)loaded;
}

}  // namespace

RunWorld::RunWorld(int level) {
    loadArtOnce();
    // Silent pieces under the names the run scene asks for.
    for (const char* name : {"music_menu", "music_game", "music_boss"})
        clips_.add(std::make_shared<eng::AudioClip>(name, 8000, std::vector<float>(8000, 0.0f)));
    eng::AssetDb& db = tw.assets();
    if (!loadCoreData(db, dataDir(), &tw.prefs(), &tw.clock())) throw std::runtime_error("core data did not load");
    if (!installHazards(world(), dataDir())) throw std::runtime_error("hazards did not install");
    if (!setCurrentLevelForRun(db, level)) throw std::runtime_error("no level " + std::to_string(level));
    RunSceneOptions options;
    // The scene gets a pointer to the member, not to a local that would end with this constructor.
    options.clips = &clips_;
    options.dataDir = dataDir();
    scene = buildRunScene(world(), db, options);
    if (!scene.game) throw std::runtime_error("the run scene did not build");
    tw.frame();
}

void RunWorld::startHoldingFinger() {
    scene.events->onUIStartGame->Raise();
    // The touch follows the start event and is not released here, so the finger stays down in
    // later frames.
    tw.touchDown(0, {0.5f, 0.8f});
    tw.frame();
}

void reportPhases(benchmark::State& state, const eng::FrameProfiler& p) {
    using benchmark::Counter;
    // Without frames the averages would divide by zero, so no counters are set.
    if (p.frames == 0) return;
    const double frames = static_cast<double>(p.frames);
    // Totals become microseconds per frame: 6,000,000 ns over 3,000 frames gives 2.
    auto us = [&](uint64_t nanos) { return static_cast<double>(nanos) / 1000.0 / frames; };
    using P = eng::FrameProfiler;
    // Update, the physics steps (their hooks, routines and overlap pass) and
    // the frame's routine passes; then every phase on its own.
    state.counters["update_us"] = us(p[P::Update]);
    state.counters["physics_us"] = us(p[P::StepHooks] + p[P::StepRoutines] + p[P::Overlaps]);
    state.counters["routines_us"] = us(p[P::Routines] + p[P::EndOfFrame]);
    // These repeat the phases summed above, so adding both sets would count time twice.
    for (int i = 0; i < P::kPhaseCount; ++i) {
        const auto phase = static_cast<P::Phase>(i);
        state.counters[std::string("phase.") + P::name(phase) + "_us"] = us(p[phase]);
    }
    state.counters["frame_us"] = us(p.frameNanos);
    state.counters["stepsPerFrame"] = static_cast<double>(p.physicsSteps) / frames;
}

}  // namespace rs::bench
