/*
 * Turns a world's hazard tally into JSON; a world without a tally gives the same shape with every
 * count at zero, so readers find the same keys.
 */
#include "enemies/hazards/hazard_report.h"

#include <string>

#include "enemies/hazards/hazard_tally.h"

namespace rs {

eng::Json hazardReport(const eng::World& world) {
    const HazardTally* tally = findHazardTally(world);
    eng::Json byKind = eng::Json::object();
    for (int k = 0; k < kHazardKindCount; ++k)
        byKind[std::string(hazardKindName(HazardKind(k)))] = tally ? tally->byKind[size_t(k)] : 0;
    eng::Json out = eng::Json::object();
    out["spawned"] = tally ? tally->spawned : 0;
    out["byKind"] = std::move(byKind);
    return out;
}

}  // namespace rs
