#pragma once
// The enemy side's fields of the automation report (under "run").
#include "engine/services/json.h"

namespace rs {

// enemiesSpawned, enemiesKilled (since launch), enemiesAlive (counting for
// the level now), wavesDone, wavesLeft; nulls without a run.
void fillEnemyReport(eng::Json& run);

}  // namespace rs
