#pragma once
// The wheel of fortune's rules, apart from its popup: the gauge that runs
// fill, the draw, the spin's steps and what a prize pays.
//
// A spin lights the slices one after another, 24 steps of a slowing rhythm
// (three full turns), so it stops on the slice it started from: the prize
// is the start slice, drawn uniformly from the first seven on the gameplay
// stream. The eighth slice is never a prize.
#include <vector>

#include "core/float_variable.h"
#include "progression/dailies/currency_events.h"
#include "progression/player_data_records.h"

namespace eng {
class Prefs;
class Random;
}  // namespace eng

namespace rs {

struct WheelOfFortune {
    static constexpr int kPrizeSlices = 7;
    static constexpr float kFirstWait = 0.04f;
    static constexpr float kWaitGrowth = 0.016f;
    static constexpr float kLastWait = 0.4f;
    static constexpr int kVideoMultiplier = 4;

    // The slice the wheel starts from, and so stops on.
    static int Draw(eng::Random& gameplay);
    // The wait before each step, in order: the growing waits, then the last 0.4 s.
    static std::vector<float> StepWaits();
    // The lit slice after `steps` steps from `start`.
    static int SliceAfter(int start, int steps);

    // One end of a run's gain, clamped to 1. True when the gauge is now full.
    static bool AddGauge(FloatVariable& gauge, float gain);
    static bool IsFull(const FloatVariable& gauge) { return gauge.Value >= 1.0f; }
};

struct WheelPayment {
    int type = 0;
    int amount = 0;
};

// What collecting the prize pays, in order: the prize (coins are the run's
// coins times the slice's number), twice when collected after the video,
// then for an energy or gem prize the run's coins. `multiplier` is 1 plain
// or 4 after the video (paid as two payments at 2).
std::vector<WheelPayment> WheelPayments(const WheelRewards& prize, int coinsRun, int multiplier);

// Pays every payment and empties the gauge, in one transaction. Returns the payments.
std::vector<WheelPayment> CollectWheelPrize(const WheelRewards& prize, int coinsRun, int multiplier,
                                            FloatVariable* gauge, const CurrencyEvents& pay, eng::Prefs* prefs);

}  // namespace rs
