#pragma once
// Adds a constant to the input.
#include "core/formula.h"
#include "engine/services/json.h"

namespace rs {

class AddFormula : public Formula {
public:
    float value = 0;
    float GetValue(float x) const override { return x + value; }
    void read(const eng::Json& fields, eng::AssetDb&) override { value = eng::jsonGet<float>(fields, "value", 0.0f); }
};

}  // namespace rs
