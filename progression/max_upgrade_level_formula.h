#pragma once
// The best effective level of fullUpgrade among the heroes unlocked at the
// player's current level; 1 when none is. The input is ignored. A weapon
// every hero carries can follow it, so it keeps the best hero's strength.
#include "core/formula.h"

namespace rs {

class AppData;

class MaxUpgradeLevelFormula : public Formula {
public:
    AppData* appData = nullptr;

    float GetValue(float x) const override;
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
