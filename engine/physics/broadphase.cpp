#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr size_t kPad = 3;  // entries after each strip, so four can always be read

// One sweep over a y-sorted strip of `n` entries from `at`. With several
// strips a pair is kept only by the strip of its larger left edge; an entry
// lying within this strip needs no such test, since that edge then lies
// within its own bounds. Candidates are written unconditionally and kept by
// advancing the count: no branch to mispredict.
size_t sweepStrip(const StripScratch& s, size_t at, size_t n, const Strips& strips, int strip,
                  std::vector<ProxyPair>& out, size_t count) {
    const float* minY = s.minY.data() + at;
    const float* minX = s.minX.data() + at;
    const float* maxX = s.maxX.data() + at;
    const uint32_t* layerBit = s.layerBit.data() + at;
    const uint32_t* proxy = s.proxy.data() + at;
    for (size_t i = 0; i < n; ++i) {
        const float pMaxY = s.maxY[at + i], pMinX = minX[i], pMaxX = maxX[i];
        const uint32_t pCollides = s.collidesWith[at + i], pProxy = proxy[i];
        const bool spans = strips.count > 1 && (strips.of(pMinX) != strip || strips.of(pMaxX) != strip);
#if defined(__SSE2__)
        const __m128 vMaxY = _mm_set1_ps(pMaxY), vMinX = _mm_set1_ps(pMinX), vMaxX = _mm_set1_ps(pMaxX);
        const __m128i vCollides = _mm_set1_epi32(static_cast<int>(pCollides)), zero = _mm_setzero_si128();
        const __m128 left = _mm_set1_ps(strips.left), perUnit = _mm_set1_ps(strips.perUnit),
                     last = _mm_set1_ps(static_cast<float>(strips.count - 1)), none = _mm_setzero_ps();
        const __m128i here = _mm_set1_epi32(strip);
        for (size_t j = i + 1; j < n; j += 4) {
            const __m128 qMinX = _mm_loadu_ps(minX + j);
            const __m128 inY = _mm_cmple_ps(_mm_loadu_ps(minY + j), vMaxY);
            const int ys = _mm_movemask_ps(inY);
            if (!ys) break;  // sorted along y: nothing further can reach p
            __m128 hit = _mm_and_ps(inY, _mm_and_ps(_mm_cmple_ps(qMinX, vMaxX), _mm_cmpge_ps(_mm_loadu_ps(maxX + j), vMinX)));
            const __m128i layers = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(layerBit + j)), vCollides);
            hit = _mm_andnot_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(layers, zero)), hit);
            if (spans) {
                // The strip of max(left edges), clamped as Strips::of does.
                __m128 f = _mm_mul_ps(_mm_sub_ps(_mm_max_ps(qMinX, vMinX), left), perUnit);
                f = _mm_min_ps(_mm_max_ps(f, none), last);
                hit = _mm_and_ps(hit, _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_cvttps_epi32(f), here)));
            }
            int bits = _mm_movemask_ps(hit);
            if (n - j < 4) bits &= (1 << (n - j)) - 1;  // past the strip: padding
            if (out.size() < count + 4) out.resize(2 * (count + 4));
            ProxyPair* dst = out.data() + count;
            dst[0] = {pProxy, proxy[j]};
            dst += bits & 1;
            dst[0] = {pProxy, proxy[j + 1]};
            dst += (bits >> 1) & 1;
            dst[0] = {pProxy, proxy[j + 2]};
            dst += (bits >> 2) & 1;
            dst[0] = {pProxy, proxy[j + 3]};
            dst += (bits >> 3) & 1;
            count = static_cast<size_t>(dst - out.data());
            if (ys != 0xF) break;
        }
#else
        size_t end = i + 1;
        while (end < n && minY[end] <= pMaxY) ++end;
        if (out.size() < count + (end - i - 1)) out.resize(2 * (count + (end - i - 1)));
        ProxyPair* dst = out.data() + count;
        for (size_t j = i + 1; j < end; ++j) {
            bool hit = !(minX[j] > pMaxX) & !(maxX[j] < pMinX) & ((pCollides & layerBit[j]) != 0);
            if (spans) hit = hit & (strips.of(minX[j] > pMinX ? minX[j] : pMinX) == strip);
            *dst = {pProxy, proxy[j]};
            dst += hit;
        }
        count = static_cast<size_t>(dst - out.data());
#endif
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

void StripScratch::resize(size_t n) {
    for (auto* v : {&minY, &maxY, &minX, &maxX}) v->resize(n);
    for (auto* v : {&layerBit, &collidesWith, &proxy}) v->resize(n);
}

void StripScratch::reserve(size_t n) {
    n += kMaxStrips * kPad;
    for (auto* v : {&minY, &maxY, &minX, &maxX}) v->reserve(n);
    for (auto* v : {&layerBit, &collidesWith, &proxy}) v->reserve(n);
}

size_t findCandidatePairs(const std::vector<SweepEntry>& entries, StripScratch& scratch, std::vector<ProxyPair>& out) {
    const Strips strips = layOut(entries);
    // Counting sort into the strips; walking the entries in y order keeps
    // every strip sorted. Entries that overlap nothing stay out.
    std::vector<uint32_t>& starts = scratch.starts;
    starts.assign(static_cast<size_t>(strips.count) + 1, 0);
    for (const SweepEntry& e : entries) {
        if (!usable(e)) continue;
        for (int s = strips.of(e.crossMin), last = strips.of(e.crossMax); s <= last; ++s)
            ++starts[static_cast<size_t>(s) + 1];
    }
    for (size_t s = 1; s < starts.size(); ++s) starts[s] += starts[s - 1] + kPad;
    scratch.resize(starts.back());
    for (const SweepEntry& e : entries) {
        if (!usable(e)) continue;
        for (int s = strips.of(e.crossMin), last = strips.of(e.crossMax); s <= last; ++s) {
            const size_t k = starts[static_cast<size_t>(s)]++;
            scratch.minY[k] = e.sweepMin;
            scratch.maxY[k] = e.sweepMax;
            scratch.minX[k] = e.crossMin;
            scratch.maxX[k] = e.crossMax;
            scratch.layerBit[k] = e.layerBit;
            scratch.collidesWith[k] = e.collidesWith;
            scratch.proxy[k] = e.proxy;
        }
    }
    // Each start has moved up to its strip's end; the next strip begins kPad later.
    size_t count = 0, begin = 0;
    for (int s = 0; s < strips.count; ++s) {
        const size_t end = starts[static_cast<size_t>(s)];
        count = sweepStrip(scratch, begin, end - begin, strips, s, out, count);
        begin = end + kPad;
    }
    return count;
}

}  // namespace eng
