#pragma once
// Float to int toward zero without undefined behaviour: out-of-range values
// clamp to the int range and NaN reads 0. Rewards and counts truncate.
#include <cmath>
#include <limits>

namespace rs {

inline int truncToIntSaturated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// a × b clamped to the int range (a reward times its multiplier).
inline int saturatingMul(int a, int b) {
    const long long p = static_cast<long long>(a) * b;
    if (p > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (p < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(p);
}

}  // namespace rs
