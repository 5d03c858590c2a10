#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr int kMaxStrips = 64;
constexpr float kStripWidthPerExtent = 4.0f;  // strip width over the mean width of the bounds
constexpr size_t kMinEntriesForStrips = 64;   // below this one sweep is cheaper than the set-up

bool bySweepMin(const SweepEntry& a, const SweepEntry& b) { return a.sweepMin < b.sweepMin; }

// NaN bounds are parked with crossMin > crossMax: they overlap nothing.
bool usable(const SweepEntry& e) { return e.crossMin <= e.crossMax; }

struct Strips {
    float left = 0, perUnit = 0;
    int count = 1;

    int of(float x) const {
        // Clamped as a float (±inf must not reach the cast); these selects
        // compile to min/max instructions, no branches.
        float f = (x - left) * perUnit;
        f = f > 0.0f ? f : 0.0f;
        const float last = static_cast<float>(count - 1);
        return static_cast<int>(f < last ? f : last);
    }
};

Strips layOut(const std::vector<SweepEntry>& entries) {
    Strips s;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float lo = kInf, hi = -kInf;
    double widths = 0;
    size_t n = 0;
    for (const SweepEntry& e : entries) {
        if (!usable(e) || !std::isfinite(e.crossMin) || !std::isfinite(e.crossMax)) continue;
        lo = std::min(lo, e.crossMin);
        hi = std::max(hi, e.crossMax);
        widths += e.crossMax - e.crossMin;
        ++n;
    }
    if (n < kMinEntriesForStrips || !(hi > lo)) return s;
    const float span = hi - lo;
    const float mean = static_cast<float>(widths / static_cast<double>(n));
    const float width = std::max(mean * kStripWidthPerExtent, span / kMaxStrips);
    s.count = std::clamp(static_cast<int>(std::ceil(span / width)), 1, kMaxStrips);
    s.left = lo;
    s.perUnit = static_cast<float>(s.count) / span;
    return s;
}

// One sweep over a y-sorted run. With several strips a pair is kept only by
// the strip of its larger left edge; an entry lying within this strip needs
// no such test, since that edge then lies within its own bounds.
size_t sweepRun(const SweepEntry* run, size_t n, const Strips& strips, int strip, std::vector<ProxyPair>& out,
                size_t count) {
    for (size_t i = 0; i < n; ++i) {
        const SweepEntry p = run[i];
        size_t end = i + 1;
        while (end < n && run[end].sweepMin <= p.sweepMax) ++end;
        if (end == i + 1) continue;
        const bool spans = strips.count > 1 && (strips.of(p.crossMin) != strip || strips.of(p.crossMax) != strip);
        // Written unconditionally and kept by advancing: no branch to mispredict.
        if (out.size() < count + (end - i - 1)) out.resize(2 * (count + (end - i - 1)));
        ProxyPair* dst = out.data() + count;
        auto overlapping = [&p](const SweepEntry& q) {
            return !(q.crossMin > p.crossMax) & !(q.crossMax < p.crossMin) & ((p.collidesWith & q.layerBit) != 0);
        };
        if (spans) {
            for (size_t j = i + 1; j < end; ++j) {
                const SweepEntry& q = run[j];
                *dst = {p.proxy, q.proxy};
                dst += overlapping(q) & (strips.of(q.crossMin > p.crossMin ? q.crossMin : p.crossMin) == strip);
            }
        } else {
            for (size_t j = i + 1; j < end; ++j) {
                *dst = {p.proxy, run[j].proxy};
                dst += overlapping(run[j]);
            }
        }
        count = static_cast<size_t>(dst - out.data());
    }
    return count;
}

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
    entries.swap(scratch);
}

size_t findCandidatePairs(const std::vector<SweepEntry>& entries, StripScratch& scratch, std::vector<ProxyPair>& out) {
    const Strips strips = layOut(entries);
    if (strips.count == 1) return sweepRun(entries.data(), entries.size(), strips, 0, out, 0);
    // Counting sort into the strips; walking the entries in y order keeps
    // every strip sorted.
    std::vector<uint32_t>& starts = scratch.starts;
    starts.assign(static_cast<size_t>(strips.count) + 1, 0);
    for (const SweepEntry& e : entries) {
        if (!usable(e)) continue;
        for (int s = strips.of(e.crossMin), last = strips.of(e.crossMax); s <= last; ++s)
            ++starts[static_cast<size_t>(s) + 1];
    }
    for (size_t s = 1; s < starts.size(); ++s) starts[s] += starts[s - 1];
    scratch.entries.resize(starts.back());
    for (const SweepEntry& e : entries) {
        if (!usable(e)) continue;
        for (int s = strips.of(e.crossMin), last = strips.of(e.crossMax); s <= last; ++s)
            scratch.entries[starts[static_cast<size_t>(s)]++] = e;
    }
    // Each start has moved up to the next strip's; walk back down.
    size_t count = 0;
    for (int s = strips.count - 1; s >= 0; --s) {
        const size_t end = starts[static_cast<size_t>(s)];
        const size_t begin = s == 0 ? 0 : starts[static_cast<size_t>(s) - 1];
        count = sweepRun(scratch.entries.data() + begin, end - begin, strips, s, out, count);
    }
    return count;
}

}  // namespace eng
