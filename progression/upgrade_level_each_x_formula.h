#pragma once
// A step every few levels of another upgrade: addEnd plus the whole number
// of times eachXLevels fits into (addToLevel + that upgrade's level). With 0,
// 5 and 1 it gives 1 for levels 0..4, 2 for 5..9 and so on.
#include "core/formula.h"
#include "progression/upgrade_data.h"

namespace rs {

class UpgradeLevelEachXFormula : public Formula {
public:
    UpgradeData* data = nullptr;
    int addToLevel = 0;
    int eachXLevels = 1;  // 0 or less reads as 1: there is no step of zero levels
    float addEnd = 1;

    float GetValue(float x) const override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
