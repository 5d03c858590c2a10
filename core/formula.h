#pragma once
// A number-to-number rule authored as a data asset. Range tables hold one per
// range; the concrete kinds are small and designer-composable.
#include "engine/assets/asset.h"

namespace rs {

class Formula : public eng::Asset {
public:
    virtual float GetValue(float x) const = 0;
};

}  // namespace rs
