#pragma once
// Sweep and prune along y. The entry array persists between steps and stays
// almost sorted, so re-sorting is an insertion sort over little movement;
// colliders registered since the last step are sorted apart and merged in.
// y because the field is portrait: bounds overlap far less often along the
// long axis, so fewer candidate pairs survive the sweep.
#include <cstddef>
#include <vector>

#include "engine/physics/proxy.h"

namespace eng {

// Sorts by sweepMin. The first `sortedPrefix` entries were sorted last step;
// `scratch` is a reused buffer.
void sortSweep(std::vector<SweepEntry>& entries, size_t sortedPrefix, std::vector<SweepEntry>& scratch);

// Appends every pair whose bounds overlap (touching counts, the exact test
// decides) and whose layers collide. Entries must be sorted.
void findCandidatePairs(const std::vector<SweepEntry>& entries, std::vector<ProxyPair>& out);

}  // namespace eng
