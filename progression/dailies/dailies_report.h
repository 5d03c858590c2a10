#pragma once
// The report's `dailies` object: missions, calendar, wheel, idle earnings,
// energy refill and trades, as the player could read them now.
#include "engine/services/json.h"

namespace eng {
class AssetDb;
class World;
}  // namespace eng

namespace rs {

eng::Json dailiesReport(const eng::World& world, const eng::AssetDb& db);

}  // namespace rs
