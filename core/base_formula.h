#pragma once
// A constant: the input is ignored.
#include "core/formula.h"
#include "engine/services/json.h"

namespace rs {

class BaseFormula : public Formula {
public:
    float value = 0;
    float GetValue(float /*x*/) const override { return value; }
    void read(const eng::Json& fields, eng::AssetDb&) override { value = eng::jsonGet<float>(fields, "value", 0.0f); }
};

}  // namespace rs
