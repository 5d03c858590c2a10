#pragma once
// The frame clock. Game code reads `deltaTime` (scaled) unless it needs real
// time; inside a physics-step hook `deltaTime` equals `fixedDeltaTime`.
#include <cmath>
#include <cstdint>

namespace eng {

struct Time {
    float deltaTime = 0;            // scaled frame time (the fixed step inside physics hooks)
    float unscaledDeltaTime = 0;    // real frame time, capped at maximumDeltaTime
    float fixedDeltaTime = 0.02f;   // physics step length
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxStepsPerFrame = 10;      // catch-up cap; time beyond it is dropped
    float timeScale = 1;            // read at frame start; changes apply from the next frame
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;        // real seconds since start (capped deltas)
    double fixedTime = 0;           // scaled seconds consumed by physics steps
    int64_t frameCount = 0;
    int physicsStepsThisFrame = 0;
    bool inPhysicsStep = false;
    float frameDeltaTime = 0;       // scaled frame time, also valid inside physics hooks
};

// Splits scaled frame time into whole physics steps. The accumulator is
// double so that 50 steps of 0.02 s happen in exactly one scaled second.
class StepAccumulator {
public:
    // Returns how many steps to run for this frame's scaled delta.
    int advance(double scaledDelta, double step, int maxSteps) {
        acc_ += scaledDelta;
        int n = 0;
        // A hair of tolerance so 0.02 summed from float deltas still lands on a step.
        while (acc_ + 1e-7 >= step && n < maxSteps) {
            acc_ -= step;
            ++n;
        }
        if (n == maxSteps && acc_ >= step) acc_ = std::fmod(acc_, step);  // drop time rather than spiral
        if (acc_ < 0) acc_ = 0;
        return n;
    }
    double pending() const { return acc_; }
    void reset() { acc_ = 0; }

private:
    double acc_ = 0;
};

}  // namespace eng
