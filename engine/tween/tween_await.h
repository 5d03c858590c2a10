#pragma once
// Waiting for a tween inside a routine:
//
//   co_await eng::waitFor(eng::tween::moveTo(transform(), target, 0.4f));
//
// Resumes in the first routine pass after the tween finished or was killed
// (routines run before tweens in a frame, so that is the next frame).
#include "engine/routine/task.h"
#include "engine/tween/tween.h"

namespace eng {

inline WaitAwaitable waitFor(Tween t) {
    return until([t] { return !t.active(); });
}

}  // namespace eng
