#pragma once
// Wall time spent in each phase of World::frame, summed over frames, for
// benchmarks and profiling hosts. The world reads the clock only while a
// profiler is set, and nothing read here feeds back into the simulation.
//
// Phases are laps: each one ends where the next begins, so the phases of a
// frame add up exactly to `frameNanos`.
#include <array>
#include <cstdint>

namespace eng {

struct FrameProfiler {
    enum Phase : uint8_t {
        Scenes,         // clocks and scene loads (a scene activating is built here)
        Input,          // queued events applied
        Starts,         // every onStart flush of the frame, inside steps too
        StepHooks,      // onPhysicsStep
        StepRoutines,   // routines waiting for a step
        Overlaps,       // the physics world: bodies, overlaps and the trigger calls they raise
        Update,         // onUpdate
        Routines,       // the frame's routine pass
        Tweens,
        Animators,      // advance and animation events
        LateUpdate,     // onLateUpdate
        EndOfFrame,     // routines waiting for the end of the frame
        Destroy,        // delayed destroys, the destruction pass, scene unloads
        kPhaseCount
    };

    std::array<uint64_t, kPhaseCount> nanos{};
    uint64_t frameNanos = 0;
    uint64_t frames = 0;
    uint64_t physicsSteps = 0;

    static const char* name(Phase p);

    uint64_t operator[](Phase p) const { return nanos[p]; }
    void reset() { *this = FrameProfiler{}; }
};

}  // namespace eng
