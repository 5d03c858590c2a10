/*
 * Turns a level into a factor by dividing a constant by a linear plus logarithmic term.
 */
#include "progression/cadence_formula.h"

#include <algorithm>
#include <cmath>

#include "engine/services/json.h"

namespace rs {

float CadenceFormula::GetValue(float x) const {
    // NaN also reads as 1 (std::max keeps its first argument when unordered).
    const float level = std::max(1.0f, x);
    // At level 1 the two sums cancel, leaving additionalMul; with the defaults, level 10 gives
    // 1.0833 / (1 + 0.8333 + 1.8), about 0.298.
    return additionalMul * (1.0f + 1.0f / scalingGrowth) /
           (1.0f + level / scalingGrowth + lineLogScalingGrowth * std::log10(level));
}

void CadenceFormula::read(const eng::Json& fields, eng::AssetDb&) {
    scalingGrowth = eng::jsonGet<float>(fields, "scalingGrowth", 12.0f);
    lineLogScalingGrowth = eng::jsonGet<float>(fields, "lineLogScalingGrowth", 1.8f);
    additionalMul = eng::jsonGet<float>(fields, "additionalMul", 1.0f);
}

}  // namespace rs
