#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define RUNESTORM_SWEEP_AVX2 1  // a wider sweep where the processor has it, chosen at run time
#endif

namespace eng {
namespace {

constexpr int kMaxStrips = 64;
constexpr float kStripWidthPerExtent = 3.0f;  // strip width over the mean width of the bounds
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

constexpr size_t kPad = 7;  // entries after each strip, so eight can always be read

// The columns of a strip whose first entry is `at`.
struct Columns {
    const float *minY, *maxY, *minX, *maxX, *centerX, *centerY, *radius;
    const uint32_t *layerBit, *collidesWith, *group, *rank, *proxy;
};
Columns columns(const StripScratch& s, size_t at) {
    return {s.minY.data() + at,     s.maxY.data() + at,         s.minX.data() + at,  s.maxX.data() + at,
            s.centerX.data() + at,  s.centerY.data() + at,      s.radius.data() + at, s.layerBit.data() + at,
            s.collidesWith.data() + at, s.group.data() + at,    s.rank.data() + at,  s.proxy.data() + at};
}

// One sweep over a y-sorted strip of `n` entries from `at`. With several
// strips a pair is kept only by the strip of its larger left edge; an entry
// lying within this strip needs no such test, since that edge then lies
// within its own bounds. Pairs are written unconditionally and kept by
// advancing the count: no branch to mispredict. Two circles overlap when
// their centres are nearer than the sum of the radii, computed as
// Shape2D's test does, so the results are the same bits.
size_t sweepStrip(const StripScratch& s, size_t at, size_t n, const Strips& strips, int strip,
                  std::vector<RankedPair>& out, size_t count) {
    const auto [minY, maxY, minX, maxX, cx, cy, radius, layerBit, collidesWith, group, rank, proxy] = columns(s, at);
    for (size_t i = 0; i < n; ++i) {
        const float pMaxY = maxY[i], pMinX = minX[i], pMaxX = maxX[i];
        const float pX = cx[i], pY = cy[i], pR = radius[i];
        const uint32_t pCollides = collidesWith[i], pGroup = group[i], pRank = rank[i], pProxy = proxy[i];
        const bool spans = strips.count > 1 && (strips.of(pMinX) != strip || strips.of(pMaxX) != strip);
        // Room for every partner p could have, so the blocks need not ask.
        if (out.size() < count + (n - i) + 3) out.resize(2 * (count + (n - i) + 3));
#if defined(__SSE2__)
        const __m128 vMaxY = _mm_set1_ps(pMaxY), vMinX = _mm_set1_ps(pMinX), vMaxX = _mm_set1_ps(pMaxX);
        const __m128 vX = _mm_set1_ps(pX), vY = _mm_set1_ps(pY), vR = _mm_set1_ps(pR), none = _mm_setzero_ps();
        const __m128i vCollides = _mm_set1_epi32(static_cast<int>(pCollides)), vGroup = _mm_set1_epi32(static_cast<int>(pGroup));
        const __m128i vRank = _mm_set1_epi32(static_cast<int>(pRank)), vProxy = _mm_set1_epi32(static_cast<int>(pProxy));
        const __m128i zero = _mm_setzero_si128(), all = _mm_cmpeq_epi32(zero, zero);
        const __m128i testLater = _mm_set1_epi32(static_cast<int>(RankedPair::kTestLater));
        const __m128 left = _mm_set1_ps(strips.left), perUnit = _mm_set1_ps(strips.perUnit),
                     last = _mm_set1_ps(static_cast<float>(strips.count - 1));
        const __m128i here = _mm_set1_epi32(strip);
        const __m128 pCircle = _mm_cmpge_ps(vR, none);
        for (size_t j = i + 1; j < n; j += 4) {
            const __m128 qMinX = _mm_loadu_ps(minX + j);
            const __m128 inY = _mm_cmple_ps(_mm_loadu_ps(minY + j), vMaxY);
            const int ys = _mm_movemask_ps(inY);
            if (!ys) break;  // sorted along y: nothing further can reach p
            __m128 hit = _mm_and_ps(inY, _mm_and_ps(_mm_cmple_ps(qMinX, vMaxX), _mm_cmpge_ps(_mm_loadu_ps(maxX + j), vMinX)));
            const __m128i layers = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(layerBit + j)), vCollides);
            const __m128i sameGroup = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(group + j)), vGroup);
            hit = _mm_andnot_ps(_mm_castsi128_ps(_mm_or_si128(_mm_cmpeq_epi32(layers, zero), sameGroup)), hit);
            if (spans) {
                // The strip of max(left edges), clamped as Strips::of does.
                __m128 f = _mm_mul_ps(_mm_sub_ps(_mm_max_ps(qMinX, vMinX), left), perUnit);
                f = _mm_min_ps(_mm_max_ps(f, none), last);
                hit = _mm_and_ps(hit, _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_cvttps_epi32(f), here)));
            }
            // Two circles: the exact test; anything else waits for it.
            const __m128 qR = _mm_loadu_ps(radius + j);
            const __m128 circles = _mm_and_ps(pCircle, _mm_cmpge_ps(qR, none));
            const __m128 dx = _mm_sub_ps(_mm_loadu_ps(cx + j), vX), dy = _mm_sub_ps(_mm_loadu_ps(cy + j), vY);
            const __m128 r = _mm_add_ps(vR, qR);
            const __m128 near = _mm_cmplt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(r, r));
            hit = _mm_and_ps(hit, _mm_or_ps(_mm_andnot_ps(circles, _mm_castsi128_ps(all)), near));
            int bits = _mm_movemask_ps(hit);
            if (n - j < 4) bits &= (1 << (n - j)) - 1;  // past the strip: padding
            // The pairs, earlier collider first (ranks are below 2^31: signed compares serve).
            const __m128i qRank = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rank + j));
            const __m128i qProxy = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(proxy + j)),
                                                _mm_andnot_si128(_mm_castps_si128(circles), testLater));
            const __m128i qFirst = _mm_cmplt_epi32(qRank, vRank);
            auto pick = [qFirst](__m128i ifQ, __m128i ifP) {
                return _mm_or_si128(_mm_and_si128(qFirst, ifQ), _mm_andnot_si128(qFirst, ifP));
            };
            // The tag stays with the later slot's lane: the caller reads it off b either way.
            const __m128i tag = _mm_and_si128(qProxy, testLater);
            const __m128i qSlot = _mm_andnot_si128(testLater, qProxy);
            __m128 c0 = _mm_castsi128_ps(pick(qRank, vRank)), c1 = _mm_castsi128_ps(pick(vRank, qRank));
            __m128 c2 = _mm_castsi128_ps(pick(qSlot, vProxy)), c3 = _mm_castsi128_ps(_mm_or_si128(pick(vProxy, qSlot), tag));
            _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
            RankedPair* dst = out.data() + count;
            _mm_storeu_ps(reinterpret_cast<float*>(dst), c0);
            dst += bits & 1;
            _mm_storeu_ps(reinterpret_cast<float*>(dst), c1);
            dst += (bits >> 1) & 1;
            _mm_storeu_ps(reinterpret_cast<float*>(dst), c2);
            dst += (bits >> 2) & 1;
            _mm_storeu_ps(reinterpret_cast<float*>(dst), c3);
            dst += (bits >> 3) & 1;
            count = static_cast<size_t>(dst - out.data());
            if (ys != 0xF) break;
        }
#else
        size_t end = i + 1;
        while (end < n && minY[end] <= pMaxY) ++end;
        RankedPair* dst = out.data() + count;
        for (size_t j = i + 1; j < end; ++j) {
            bool hit = !(minX[j] > pMaxX) & !(maxX[j] < pMinX) & ((pCollides & layerBit[j]) != 0) & (pGroup != group[j]);
            if (spans) hit = hit & (strips.of(minX[j] > pMinX ? minX[j] : pMinX) == strip);
            const bool circles = pR >= 0 && radius[j] >= 0;
            if (circles) {
                const float dx = cx[j] - pX, dy = cy[j] - pY, r = pR + radius[j];
                hit = hit & (dx * dx + dy * dy < r * r);
            }
            const uint32_t tag = circles ? 0u : RankedPair::kTestLater;
            *dst = rank[j] < pRank ? RankedPair{rank[j], pRank, proxy[j], pProxy | tag}
                                   : RankedPair{pRank, rank[j], pProxy, proxy[j] | tag};
            dst += hit;
        }
        count = static_cast<size_t>(dst - out.data());
#endif
    }
    return count;
}

#if RUNESTORM_SWEEP_AVX2
// For each 8-bit mask, the lanes that are set, first to last, three bits each.
struct Compaction {
    uint32_t lanes[256];
    constexpr Compaction() : lanes() {
        for (int m = 0; m < 256; ++m) {
            uint32_t packed = 0;
            int k = 0;
            for (int lane = 0; lane < 8; ++lane)
                if (m & (1 << lane)) packed |= static_cast<uint32_t>(lane) << (3 * k++);
            lanes[m] = packed;
        }
    }
};
constexpr Compaction kCompaction;

// sweepStrip eight lanes at a time; the same tests in the same order, so the
// same pairs. The lanes that hit are packed to the front and written as
// whole pairs, earlier collider first.
__attribute__((target("avx2"))) size_t sweepStripWide(const StripScratch& s, size_t at, size_t n,
                                                       const Strips& strips, int strip, std::vector<RankedPair>& out,
                                                       size_t count) {
    const auto [minY, maxY, minX, maxX, cx, cy, radius, layerBit, collidesWith, group, rank, proxy] = columns(s, at);
    const __m256i shifts = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21), seven = _mm256_set1_epi32(7);
    const __m256i zero = _mm256_setzero_si256(), all = _mm256_cmpeq_epi32(zero, zero);
    const __m256i testLater = _mm256_set1_epi32(static_cast<int>(RankedPair::kTestLater));
    const __m256 none = _mm256_setzero_ps(), left = _mm256_set1_ps(strips.left), perUnit = _mm256_set1_ps(strips.perUnit),
                 last = _mm256_set1_ps(static_cast<float>(strips.count - 1));
    const __m256i here = _mm256_set1_epi32(strip);
    for (size_t i = 0; i < n; ++i) {
        const float pMinX = minX[i], pMaxX = maxX[i], pR = radius[i];
        const bool spans = strips.count > 1 && (strips.of(pMinX) != strip || strips.of(pMaxX) != strip);
        if (out.size() < count + (n - i) + 8) out.resize(2 * (count + (n - i) + 8));
        const __m256 vMaxY = _mm256_set1_ps(maxY[i]), vMinX = _mm256_set1_ps(pMinX), vMaxX = _mm256_set1_ps(pMaxX);
        const __m256 vX = _mm256_set1_ps(cx[i]), vY = _mm256_set1_ps(cy[i]), vR = _mm256_set1_ps(pR);
        const __m256i vCollides = _mm256_set1_epi32(static_cast<int>(collidesWith[i]));
        const __m256i vGroup = _mm256_set1_epi32(static_cast<int>(group[i]));
        const __m256i vRank = _mm256_set1_epi32(static_cast<int>(rank[i])), vProxy = _mm256_set1_epi32(static_cast<int>(proxy[i]));
        const __m256 pCircle = _mm256_cmp_ps(vR, none, _CMP_GE_OQ);
        for (size_t j = i + 1; j < n; j += 8) {
            const __m256 qMinX = _mm256_loadu_ps(minX + j);
            const __m256 inY = _mm256_cmp_ps(_mm256_loadu_ps(minY + j), vMaxY, _CMP_LE_OQ);
            const int ys = _mm256_movemask_ps(inY);
            if (!ys) break;
            __m256 hit = _mm256_and_ps(inY, _mm256_and_ps(_mm256_cmp_ps(qMinX, vMaxX, _CMP_LE_OQ),
                                                          _mm256_cmp_ps(_mm256_loadu_ps(maxX + j), vMinX, _CMP_GE_OQ)));
            const __m256i layers = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(layerBit + j)), vCollides);
            const __m256i sameGroup = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(group + j)), vGroup);
            hit = _mm256_andnot_ps(_mm256_castsi256_ps(_mm256_or_si256(_mm256_cmpeq_epi32(layers, zero), sameGroup)), hit);
            if (spans) {
                __m256 f = _mm256_mul_ps(_mm256_sub_ps(_mm256_max_ps(qMinX, vMinX), left), perUnit);
                f = _mm256_min_ps(_mm256_max_ps(f, none), last);
                hit = _mm256_and_ps(hit, _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_cvttps_epi32(f), here)));
            }
            const __m256 qR = _mm256_loadu_ps(radius + j);
            const __m256 circles = _mm256_and_ps(pCircle, _mm256_cmp_ps(qR, none, _CMP_GE_OQ));
            const __m256 dx = _mm256_sub_ps(_mm256_loadu_ps(cx + j), vX), dy = _mm256_sub_ps(_mm256_loadu_ps(cy + j), vY);
            const __m256 r = _mm256_add_ps(vR, qR);
            const __m256 near = _mm256_cmp_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)),
                                              _mm256_mul_ps(r, r), _CMP_LT_OQ);
            hit = _mm256_and_ps(hit, _mm256_or_ps(_mm256_andnot_ps(circles, _mm256_castsi256_ps(all)), near));
            int bits = _mm256_movemask_ps(hit);
            if (n - j < 8) bits &= (1 << (n - j)) - 1;  // past the strip: padding
            if (bits) {
                // The hit lanes to the front, then whole pairs for all eight:
                // those past the hits are overwritten by the next ones.
                const __m256i order = _mm256_and_si256(
                    _mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int>(kCompaction.lanes[bits])), shifts), seven);
                const __m256i qRank = _mm256_permutevar8x32_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rank + j)), order);
                const __m256i qProxy = _mm256_permutevar8x32_epi32(
                    _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(proxy + j)),
                                    _mm256_andnot_si256(_mm256_castps_si256(circles), testLater)),
                    order);
                const __m256i qFirst = _mm256_cmpgt_epi32(vRank, qRank);  // ranks stay below 2^31
                const __m256i tag = _mm256_and_si256(qProxy, testLater);
                const __m256i qSlot = _mm256_andnot_si256(testLater, qProxy);
                const __m256i first = _mm256_min_epu32(qRank, vRank), second = _mm256_max_epu32(qRank, vRank);
                const __m256i a = _mm256_blendv_epi8(vProxy, qSlot, qFirst);
                const __m256i b = _mm256_or_si256(_mm256_blendv_epi8(qSlot, vProxy, qFirst), tag);
                const __m256i t0 = _mm256_unpacklo_epi32(first, second), t1 = _mm256_unpackhi_epi32(first, second);
                const __m256i t2 = _mm256_unpacklo_epi32(a, b), t3 = _mm256_unpackhi_epi32(a, b);
                const __m256i r0 = _mm256_unpacklo_epi64(t0, t2), r1 = _mm256_unpackhi_epi64(t0, t2);
                const __m256i r2 = _mm256_unpacklo_epi64(t1, t3), r3 = _mm256_unpackhi_epi64(t1, t3);
                __m256i* dst = reinterpret_cast<__m256i*>(out.data() + count);
                _mm256_storeu_si256(dst, _mm256_permute2x128_si256(r0, r1, 0x20));
                _mm256_storeu_si256(dst + 1, _mm256_permute2x128_si256(r2, r3, 0x20));
                _mm256_storeu_si256(dst + 2, _mm256_permute2x128_si256(r0, r1, 0x31));
                _mm256_storeu_si256(dst + 3, _mm256_permute2x128_si256(r2, r3, 0x31));
                count += static_cast<size_t>(__builtin_popcount(static_cast<unsigned>(bits)));
            }
            if (ys != 0xFF) break;
        }
    }
    return count;
}
#endif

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

void StripScratch::resize(size_t n) {
    for (auto* v : {&minY, &maxY, &minX, &maxX, &centerX, &centerY, &radius}) v->resize(n);
    for (auto* v : {&layerBit, &collidesWith, &group, &rank, &proxy}) v->resize(n);
}

void StripScratch::reserve(size_t n) {
    n += kMaxStrips * kPad;
    for (auto* v : {&minY, &maxY, &minX, &maxX, &centerX, &centerY, &radius}) v->reserve(n);
    for (auto* v : {&layerBit, &collidesWith, &group, &rank, &proxy}) v->reserve(n);
}

size_t findCandidatePairs(const std::vector<SweepEntry>& entries, StripScratch& scratch, std::vector<RankedPair>& out) {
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
            scratch.centerX[k] = e.centerX;
            scratch.centerY[k] = e.centerY;
            scratch.radius[k] = e.radius;
            scratch.layerBit[k] = e.layerBit;
            scratch.collidesWith[k] = e.collidesWith;
            scratch.group[k] = e.group;
            scratch.rank[k] = e.rank;
            scratch.proxy[k] = e.proxy;
        }
    }
    // Each start has moved up to its strip's end; the next strip begins kPad later.
    size_t count = 0, begin = 0;
    for (int s = 0; s < strips.count; ++s) {
        const size_t end = starts[static_cast<size_t>(s)];
#if RUNESTORM_SWEEP_AVX2
        static const bool wide = __builtin_cpu_supports("avx2");
        if (wide) {
            count = sweepStripWide(scratch, begin, end - begin, strips, s, out, count);
            begin = end + kPad;
            continue;
        }
#endif
        count = sweepStrip(scratch, begin, end - begin, strips, s, out, count);
        begin = end + kPad;
    }
    return count;
}

}  // namespace eng
