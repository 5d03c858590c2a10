#pragma once
// Stand-in for an upgrade: a level and a value table, enough for the coin
// value. No price, persistence or override formula.
#include "core/asset_refs.h"
#include "core/formula_range_collection.h"
#include "engine/assets/asset.h"

namespace rs::standin {

class UpgradeData : public eng::Asset {
public:
    int currentLevel = 1;
    int defaultLevel = 1;
    FormulaRangeCollection* valueFormulas = nullptr;

    void read(const eng::Json& fields, eng::AssetDb& db) override {
        defaultLevel = eng::jsonGet<int>(fields, "defaultLevel", 1);
        currentLevel = defaultLevel;
        valueFormulas = readAssetRef<FormulaRangeCollection>(fields, "valueFormulas", db, name());
    }
};

}  // namespace rs::standin

namespace rs {
using UpgradeData = standin::UpgradeData;
}
