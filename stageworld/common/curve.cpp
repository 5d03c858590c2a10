/*
 * Keeps keys sorted by time from construction on, so Evaluate can find the segment around t by
 * binary search and blend linearly inside it. One malformed or non-finite entry makes fromJson
 * give up the whole list for the default.
 */
#include "stageworld/common/curve.h"

#include <algorithm>
#include <cmath>

namespace sw {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so inner keys sharing a time keep their authored order and form a step whose last
    // key wins at that time.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Negated so that a NaN t also ends here.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    // The returns above put t strictly between the first and last times, so b and the key before
    // it both exist. Keys (0, 0) and (2, 10) at t = 0.5 give 10 * 0.25 = 2.5.
    const CurveKey& b = *it;
    const CurveKey& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * ((t - a.time) / span);
}

Curve Curve::fromJson(const eng::Json& j, Curve def) {
    if (j.is_number()) {
        float v = j.get<float>();
        return std::isfinite(v) ? constant(v) : def;
    }
    if (!j.is_array() || j.empty()) return def;
    std::vector<CurveKey> keys;
    for (const eng::Json& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return def;
        float t = k[0].get<float>(), v = k[1].get<float>();
        if (!std::isfinite(t) || !std::isfinite(v)) return def;
        keys.push_back({t, v});
    }
    return Curve(std::move(keys));
}

}  // namespace sw
