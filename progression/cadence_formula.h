#pragma once
// The fire-rate curve: a factor on a weapon's shot interval, 1 at level 1,
// falling ever more slowly as the level grows.
#include "core/formula.h"

namespace rs {

class CadenceFormula : public Formula {
public:
    float scalingGrowth = 12;
    float lineLogScalingGrowth = 1.8f;
    float additionalMul = 1;

    // Inputs below 1 read as 1: log10 of 0 would give a zero interval.
    float GetValue(float x) const override;
    void read(const eng::Json& fields, eng::AssetDb&) override;
};

}  // namespace rs
