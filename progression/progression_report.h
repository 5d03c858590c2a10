#pragma once
// The automation report's progression fields: every upgrade's level, price
// and values, and the heroes unlocked at the player's level.
#include "engine/services/json.h"

namespace eng {
class AssetDb;
}

namespace rs {

// Adds "upgrades" ({asset name: {"level", "price", "value",
// "valueAccumulative"}}, in declaration order) and "unlockedHeroes" (hero
// names in table order) to `run`.
void fillProgressionReport(eng::Json& run, const eng::AssetDb& db);

}  // namespace rs
