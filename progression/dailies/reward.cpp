/*
 * Computes what a reward pays, scaling coins by the coin value and rounding without leaving the
 * int range.
 */
#include "progression/dailies/reward.h"

#include <cmath>
#include <limits>

#include "engine/services/data_check.h"

namespace rs {

int roundHalfEvenSaturated(double value) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}

int Reward::GetAmount(float coinValue) const {
    if (currencyType != static_cast<int>(CurrencyType::Coin)) return amount;
    // Multiplied as doubles so large amounts cannot overflow: 3 × 2.5 = 7.5 pays 8, while 5 × 0.5
    // = 2.5 pays 2.
    return roundHalfEvenSaturated(double(amount) * double(coinValue));
}

void Reward::read(const eng::Json& fields, eng::AssetDb&) {
    const eng::DataReader in(fields);
    currencyType = in.get<int>("currencyType", 0, 0, 2);
    amount = in.get<int>("amount", 0, 0, kMaxAmount);
}

}  // namespace rs
