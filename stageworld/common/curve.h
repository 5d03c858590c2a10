#pragma once
// An authored curve: keys (time, value) joined by straight lines, held flat
// before the first key and after the last. Read from JSON as [[t, v], ...]
// or a single number (a constant).
#include <vector>

#include "engine/services/json.h"

namespace sw {

struct CurveKey {
    float time = 0;
    float value = 0;
};

class Curve {
public:
    Curve() = default;
    static Curve constant(float v) { return Curve({{0, v}}); }
    explicit Curve(std::vector<CurveKey> keys);

    float Evaluate(float t) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& keys() const { return keys_; }

    // `def` when `j` is neither a number nor a list of [t, v] pairs; keys out
    // of time order are sorted.
    static Curve fromJson(const eng::Json& j, Curve def = {});

private:
    std::vector<CurveKey> keys_;
};

}  // namespace sw
