#pragma once
// The run scene as the executable builds it (art, the core data, hazards,
// the run scene), in a TestWorld with fixed 1/60 s frames, for benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/run_scene.h"
#include "engine/audio/clip_library.h"
#include "engine/scene/frame_profiler.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"

namespace benchmark {
class State;
}

namespace rs::bench {

inline std::string dataDir() { return RUNESTORM_DATA_DIR; }

// Drops every log line while it lives: a capture would allocate for each one
// and show up in the allocation counts.
class QuietLog {
public:
    QuietLog() : previous_(eng::Log::exchangeSink({})) {}
    ~QuietLog() { eng::Log::exchangeSink(std::move(previous_)); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    eng::LogSink previous_;
};

class RunWorld {
public:
    // Builds the scene and runs its first frame (every start has run).
    explicit RunWorld(int level = 1);

    eng::testing::TestWorld tw;
    RunScene scene;

    eng::World& world() { return tw.world(); }
    GameManager& game() { return *scene.game; }
    // A normal paid start with a finger held down: full speed, the hero firing.
    void startHoldingFinger();

private:
    eng::ClipLibrary clips_;
};

// The profiler's split as benchmark counters, in microseconds per frame.
void reportPhases(benchmark::State& state, const eng::FrameProfiler& profiler);

}  // namespace rs::bench
