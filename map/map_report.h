#pragma once
// The map's fields of the automation report: the biome on screen and the
// barrels and chests created and destroyed since launch.
#include "engine/services/json.h"

namespace rs {

void fillMapReport(eng::Json& out);

}  // namespace rs
