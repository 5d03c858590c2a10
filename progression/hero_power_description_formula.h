#pragma once
// A straight line, mul × x + add: accumulated level by level it makes the
// hero's displayed power grow by a steady share plus a step.
#include "core/formula.h"
#include "engine/services/json.h"

namespace rs {

class HeroPowerDescriptionFormula : public Formula {
public:
    float mul = 1.06f;
    float add = 1;

    float GetValue(float x) const override { return mul * x + add; }
    void read(const eng::Json& fields, eng::AssetDb&) override {
        mul = eng::jsonGet<float>(fields, "mul", 1.06f);
        add = eng::jsonGet<float>(fields, "add", 1.0f);
    }
};

}  // namespace rs
