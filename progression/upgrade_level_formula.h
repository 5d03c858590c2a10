#pragma once
// The effective level of another upgrade; the input is ignored. Used as a
// level override, it makes one upgrade follow another.
#include "core/asset_refs.h"
#include "core/formula.h"
#include "progression/upgrade_data.h"

namespace rs {

class UpgradeLevelFormula : public Formula {
public:
    UpgradeData* data = nullptr;

    float GetValue(float /*x*/) const override { return data ? static_cast<float>(data->currentLevel()) : 0.0f; }
    void read(const eng::Json& fields, eng::AssetDb& db) override {
        data = readAssetRef<UpgradeData>(fields, "data", db, name());
        if (!data) eng::Log::error("UpgradeLevelFormula '" + name() + "' has no data");
    }
};

}  // namespace rs
