/*
 * Orders bounds by their minimum on the sweep axis, then scans them for overlapping pairs. Sorting
 * must come first, because the scan stops early on the strength of that order.
 */
#include "engine/physics/broadphase.h"

#include <algorithm>

namespace eng {
namespace {

bool bySweepMin(const SweepEntry& a, const SweepEntry& b) { return a.sweepMin < b.sweepMin; }

}  // namespace

void sortSweep(std::vector<SweepEntry>& entries, size_t sortedPrefix, std::vector<SweepEntry>& scratch) {
    // Insertion sort: near-linear for frame-to-frame movement.
    for (size_t i = 1; i < sortedPrefix; ++i) {
        if (!bySweepMin(entries[i], entries[i - 1])) continue;
        SweepEntry e = entries[i];
        size_t j = i;
        for (; j > 0 && bySweepMin(e, entries[j - 1]); --j) entries[j] = entries[j - 1];
        entries[j] = e;
    }
    if (sortedPrefix >= entries.size()) return;
    // Newcomers can land anywhere; inserting each one would cost O(n).
    auto mid = entries.begin() + static_cast<std::ptrdiff_t>(sortedPrefix);
    std::sort(mid, entries.end(), bySweepMin);
    scratch.resize(entries.size());
    std::merge(entries.begin(), mid, mid, entries.end(), scratch.begin(), bySweepMin);
    // The old storage goes to scratch for reuse by a later call.
    entries.swap(scratch);
}

void findCandidatePairs(const std::vector<SweepEntry>& entries, std::vector<ProxyPair>& out) {
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        const SweepEntry& p = entries[i];
        // Later entries start no lower, so the first one past sweepMax ends the scan: with p
        // spanning 0 to 2, starts of 1 and 2 are tested and 3 stops it.
        for (size_t j = i + 1; j < n && entries[j].sweepMin <= p.sweepMax; ++j) {
            const SweepEntry& q = entries[j];
            if (q.crossMin > p.crossMax || q.crossMax < p.crossMin) continue;
            // Only p's mask is read, and sort order decides which entry is p, so masks must agree
            // both ways.
            if (!(p.collidesWith & q.layerBit)) continue;
            out.push_back({p.proxy, q.proxy});
        }
    }
}

}  // namespace eng
