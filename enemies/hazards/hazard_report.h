#pragma once
// The hazards' part of the run report: {"spawned": N, "byKind": {"meteorStrike": n, ...}}.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

eng::Json hazardReport(const eng::World& world);

}  // namespace rs
