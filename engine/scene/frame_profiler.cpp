/*
 * Maps a phase value to a fixed text label, a plain lookup that reads no timing data.
 */
#include "engine/scene/frame_profiler.h"

namespace eng {

const char* FrameProfiler::name(Phase p) {
    switch (p) {
        case Scenes: return "scenes";
        case Input: return "input";
        case Starts: return "starts";
        case StepHooks: return "stepHooks";
        case StepRoutines: return "stepRoutines";
        case Overlaps: return "overlaps";
        case Update: return "update";
        case Routines: return "routines";
        case Tweens: return "tweens";
        case Animators: return "animators";
        case LateUpdate: return "lateUpdate";
        case EndOfFrame: return "endOfFrame";
        case Destroy: return "destroy";
        // The count is not a phase, so it shares the "?" given to values outside the enum.
        case kPhaseCount: break;
    }
    return "?";
}

}  // namespace eng
