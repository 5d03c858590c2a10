#pragma once
// The desktop's haptic output: every request is logged, and played as a
// rumble on the first game controller when one is plugged in. Windowed runs
// only; headless runs have no SDL subsystem to ask.
#include "util/vibration_manager.h"

namespace rs {

// Logs; rumbles when `rumble` is set and a controller answers.
VibrationManager::Output desktopVibrationOutput(bool rumble);

}  // namespace rs
