#pragma once
// Sweep and prune along y within strips across x. The entry array persists
// between steps and stays almost sorted, so re-sorting is an insertion sort
// over little movement; colliders registered since the last step are sorted
// apart and merged in. y because the field is portrait: bounds overlap far
// less often along the long axis. The strips cut the sweep's run of
// neighbours to those near in x too: every entry joins the strips its bounds
// cross, keeping y order, and a pair is reported only by the strip holding
// the larger of its two left edges, so it comes out once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/proxy.h"

namespace eng {

// Sorts by sweepMin. The first `sortedPrefix` entries were sorted last step;
// `scratch` is a reused buffer.
void sortSweep(std::vector<SweepEntry>& entries, size_t sortedPrefix, std::vector<SweepEntry>& scratch);

// Reused working room of the pair search: the strips' entries column by
// column, each strip followed by a few padding entries so the sweep can read
// four at a time past its end.
struct StripScratch {
    std::vector<uint32_t> starts;  // strip s holds entries [starts[s], starts[s + 1])
    std::vector<float> minY, maxY, minX, maxX, centerX, centerY, radius;
    std::vector<uint32_t> layerBit, collidesWith, group, rank, proxy;
    void resize(size_t n);
    void reserve(size_t n);
};

// Writes every pair whose layers collide, of different groups, that
// overlaps, each once and in no particular order, at the front of `out`, and
// returns how many. Two circles are tested exactly here; a pair with a box,
// whose bounds overlap (touching counts), comes with RankedPair::kTestLater
// for the caller's exact test. `out` is working room: it grows when needed
// and is never shrunk. Entries must be sorted.
size_t findCandidatePairs(const std::vector<SweepEntry>& entries, StripScratch& scratch, std::vector<RankedPair>& out);

}  // namespace eng
