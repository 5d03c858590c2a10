/*
 * Works out where the wheel stops, how long each step lasts and what a slice pays. The spin ends
 * on its start slice only while the number of waits is a multiple of the slice count.
 * CollectWheelPrize fixes the amounts through WheelPayments first, then empties the gauge and pays
 * inside one transaction.
 */
#include "progression/dailies/wheel_of_fortune.h"

#include <algorithm>

#include "engine/services/prefs.h"
#include "engine/services/random.h"

namespace rs {

int WheelOfFortune::Draw(eng::Random& gameplay) { return gameplay.range(0, kPrizeSlices); }

// 0.04, 0.056 and so on up to 0.392 make 23 waits, and the final 0.4 makes 24, three turns of
// eight slices. Changing a constant can change that count.
std::vector<float> WheelOfFortune::StepWaits() {
    std::vector<float> waits;
    // Summed in float, as the spin's own timer is, so the count of steps is exact.
    for (float t = kFirstWait; t < kLastWait; t += kWaitGrowth) waits.push_back(t);
    waits.push_back(kLastWait);
    return waits;
}

int WheelOfFortune::SliceAfter(int start, int steps) {
    const int n = WheelRewards::kSlices;
    // The remainder keeps its sign in C++, so adding n turns -1 into 7.
    return ((start + steps) % n + n) % n;
}

bool WheelOfFortune::AddGauge(FloatVariable& gauge, float gain) {
    gauge.SetValue(std::clamp(gauge.Value + gain, 0.0f, 1.0f));
    return IsFull(gauge);
}

std::vector<WheelPayment> WheelPayments(const WheelRewards& prize, int coinsRun, int multiplier) {
    const int type = prize.wheelRewardTypes;
    if (type < 0 || type > 2) return {};
    const bool doubled = multiplier > 1;
    const int m = doubled ? multiplier / 2 : 1;
    const int n = prize.wheelRewardsNumbers;
    const int coin = static_cast<int>(CurrencyType::Coin);
    // Gems numbered 5 with 100 run coins at multiplier 4: m is 2, so 10 gems twice, then 200
    // coins.
    const WheelPayment first =
        type == coin ? WheelPayment{coin, mulSaturated(mulSaturated(m, n), coinsRun)} : WheelPayment{type, mulSaturated(m, n)};
    std::vector<WheelPayment> out{first};
    if (doubled) out.push_back(first);
    // A coin prize already holds the run's coins.
    if (type != coin) out.push_back({coin, mulSaturated(coinsRun, m)});
    return out;
}

std::vector<WheelPayment> CollectWheelPrize(const WheelRewards& prize, int coinsRun, int multiplier,
                                            FloatVariable* gauge, const CurrencyEvents& pay, eng::Prefs* prefs) {
    const std::vector<WheelPayment> payments = WheelPayments(prize, coinsRun, multiplier);
    eng::PrefsTransaction collect(prefs);
    if (gauge) gauge->SetValue(0.0f);
    for (const WheelPayment& p : payments) pay.Pay(p.type, p.amount);
    collect.commit();
    return payments;
}

}  // namespace rs
