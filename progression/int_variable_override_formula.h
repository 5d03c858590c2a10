#pragma once
// The current value of an integer value asset; the input is ignored. Lets a
// table follow a number the game keeps elsewhere (the player's level, say).
#include "core/asset_refs.h"
#include "core/formula.h"
#include "core/int_variable.h"

namespace rs {

class IntVariableOverrideFormula : public Formula {
public:
    IntVariable* var = nullptr;

    // No value asset: 0, and the asset's load reported it.
    float GetValue(float /*x*/) const override { return var ? static_cast<float>(var->Value) : 0.0f; }
    void read(const eng::Json& fields, eng::AssetDb& db) override {
        var = readAssetRef<IntVariable>(fields, "var", db, name());
        if (!var) eng::Log::error("IntVariableOverrideFormula '" + name() + "' has no var");
    }
};

}  // namespace rs
