#pragma once
// The boss of the run for the automation report: its kind, life and phase,
// or null while no boss is on the field.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

void fillBossReport(eng::Json& run, const eng::World& world);

}  // namespace rs
