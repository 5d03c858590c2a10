#pragma once
// The power-ups' part of the automation report: what runs and for how long,
// the timer rows shown, and the pickups made and taken.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

class PowerUpManager;

// {"active": [{"name", "timeLeft"}], "timersShown", "pickupsSpawned", "pickupsTaken", "pickupsAlive"}
eng::Json powerupReport(const eng::World& world, const PowerUpManager* manager);

}  // namespace rs
