#pragma once
// The report's "stage" object: where the climb is, the boss, the run's
// takings and the saved balances.
#include <string>

#include "engine/services/json.h"

namespace eng {
class World;
}

namespace sw {

struct StageContent;

struct SessionCounters {
    int runs = 0;  // runs started this session
};

eng::Json stageReport(eng::World& world, const StageContent& content, const SessionCounters& counters);

}  // namespace sw
