/*
 * Records each enabled request, then scales the pulse tuned for its force and passes it to the
 * installed callback.
 */
#include "util/vibration_manager.h"

#include <algorithm>

namespace rs {
namespace {

VibrationManager::Output& output() {
    static VibrationManager::Output out;
    return out;
}

}  // namespace

const char* VibrationManager::forceName(Force force) {
    switch (force) {
        case Force::Light: return "Light";
        case Force::Medium: return "Medium";
        case Force::Heavy: return "Heavy";
    }
    return "?";
}

void VibrationManager::setOutput(Output o) { output() = std::move(o); }

void VibrationManager::Vibrate(Force force, float androidMul) {
    if (!isVibrationEnable) return;
    ++requests;
    lastForce = force;
    lastMultiplier = androidMul;
    const size_t i = static_cast<size_t>(force);
    // An out-of-range force has been counted by now but produces no pulse.
    if (i >= pulses.size() || !output()) return;
    Pulse p = pulses[i];
    // Strength 0.5 times 3 is 1.5, clamped to 1. p is a copy, so the table stays unscaled.
    p.strength = std::clamp(p.strength * androidMul, 0.0f, 1.0f);
    output()(force, androidMul, p);
}

}  // namespace rs
