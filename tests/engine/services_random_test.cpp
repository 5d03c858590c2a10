/*
 * Pins down the engine's random generator: its exact output words, how those become floats,
 * ranges, chances and circle points, and how one seed feeds separate gameplay and visual streams.
 * Each draw advances the state of its generator, so the order of calls within a test is part of
 * the expected result. The sampling tests run from fixed seeds, so their statistical bounds give
 * the same verdict on each run. Tests of the static conversions pass in bits or a unit value
 * directly, which reaches end points that sampling would rarely hit.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace eng {
namespace {

// Takes the generator by reference, so a second call continues the sequence where the first
// stopped.
std::vector<uint32_t> draws(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.nextU32());
    return out;
}

TEST(services_Random, MatchesThePublishedPcg32Sequence) {
    // First outputs of the PCG32 reference demo, seed 42 / stream 54.
    Random r(42, 54);
    EXPECT_EQ(draws(r, 6),
              (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e}));
}

TEST(services_Random, FixedSeedGivesFixedValues) {
    // Golden values recorded once from this implementation.
    Random r;
    r.seed(2024);
    EXPECT_EQ(draws(r, 3), (std::vector<uint32_t>{427616121u, 3665066611u, 3435280166u}));
    // These calls carry on from the state left by the three draws above. Adding, removing or
    // reordering a call here changes the expectations after it.
    EXPECT_EQ(r.value(), 0.164194122f);
    EXPECT_EQ(r.range(0, 100), 68);
    EXPECT_EQ(r.range(-10.0f, 10.0f), 2.71310425f);
}

TEST(services_Random, ReseedingRestartsTheSequence) {
    Random r(99);
    std::vector<uint32_t> first = draws(r, 8);
    r.seed(99);
    EXPECT_EQ(draws(r, 8), first);
    r.seed(100);
    EXPECT_NE(draws(r, 8), first);
}

TEST(services_Random, FloatFromBitsCoversBothEnds) {
    struct Case {
        uint32_t bits;
        float value;
    };
    // The values follow from dropping the low 8 bits and dividing by 2^24 - 1. For 0x80000000 that
    // is 8388608 / 16777215, just over one half, and all bits set gives exactly 1.
    const Case cases[] = {
        {0u, 0.0f},
        {0x000000FFu, 0.0f},  // the low 8 bits are not used
        {0xFFFFFFFFu, 1.0f},
        {0xFFFFFF00u, 1.0f},
        {0x00000100u, 1.0f / 16777215.0f},
        {0x80000000u, 8388608.0f / 16777215.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(Random::floatFromBits(c.bits), c.value) << std::hex << c.bits;
}

TEST(services_Random, RangeHitsTheExactEndsInEitherOrder) {
    const float top = Random::floatFromBits(0xFFFFFFFFu);
    int naiveMisses = 0;
    for (int i = 1; i < 200; ++i) {
        float a = float(i) * 0.37f - 20.0f;
        float b = float(i) * 1.91f + 0.13f;
        // Adds 1 when the plain formula misses b, proving that the pairs exercise the rounding
        // problem.
        naiveMisses += a + (b - a) * top != b;
        EXPECT_EQ(Random::rangeFromUnit(a, b, top), b);
        EXPECT_EQ(Random::rangeFromUnit(b, a, top), a);
        EXPECT_EQ(Random::rangeFromUnit(a, b, 0.0f), a);
        EXPECT_EQ(Random::rangeFromUnit(b, a, 0.0f), b);
    }
    // The pairs include some where a + (b - a) * 1 misses b.
    EXPECT_GT(naiveMisses, 0);
    // Here b - a would be 6e38, beyond the largest float of about 3.4e38, so a formula built on
    // the difference would give infinity instead of the midpoint 0.
    EXPECT_EQ(Random::rangeFromUnit(-3.0e38f, 3.0e38f, 0.5f), 0.0f);
    EXPECT_EQ(Random::rangeFromUnit(7.1f, 7.1f, 0.3f), 7.1f);
}

TEST(services_Random, FloatDrawsStayInsideTheirBounds) {
    Random r(5);
    for (int i = 0; i < 20000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The float range takes its bounds in either order, and both ends may be returned.
        float x = r.range(3.0f, -2.0f);
        ASSERT_GE(x, -2.0f);
        ASSERT_LE(x, 3.0f);
    }
}

TEST(services_Random, IntRangeExcludesTheUpperBoundAndCoversEveryValue) {
    struct Case {
        int a, b;
    };
    // The widest span is 10 values, so 2000 draws miss a given one with a chance of 0.9^2000,
    // which is practically zero.
    const Case cases[] = {{0, 6}, {-3, 3}, {10, 11}, {-100, -90}, {0, 2}};
    Random r(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        // All values seen lie in [a, b), so a count of b - a means that none was left out. For
        // {10, 11} the single possible value is 10.
        EXPECT_EQ(int(seen.size()), c.b - c.a) << c.a << ".." << c.b;
    }
}

TEST(services_Random, IntRangeWithEmptySpanReturnsTheLowerBound) {
    // Unlike the float range, reversed int bounds are not swapped: (5, 2) gives 5. For INT_MAX and
    // INT_MIN the difference does not even fit in an int.
    const std::pair<int, int> cases[] = {{5, 5}, {5, 2}, {INT_MAX, INT_MIN}, {-1, -7}};
    Random r(3);
    for (auto [a, b] : cases) EXPECT_EQ(r.range(a, b), a);
}

TEST(services_Random, IntRangeHasNoModuloBias) {
    // A span of 3 * 2^30: plain `r % span` would land in the first third half
    // of the time instead of a third.
    Random r(8);
    const int lo = INT_MIN;
    // Computed in 64 bits because 3 * 2^30 does not fit in an int. The sum is 2^30, which does.
    const int hi = int(int64_t(INT_MIN) + (int64_t(3) << 30));
    int firstThird = 0;
    const int n = 30000;
    for (int i = 0; i < n; ++i) {
        int v = r.range(lo, hi);
        ASSERT_LT(v, hi);
        firstThird += v < INT_MIN + (1 << 30);
    }
    // The standard deviation of this share is about 0.003, so 0.02 leaves ample room for chance
    // while a biased share of one half still fails.
    EXPECT_NEAR(double(firstThird) / n, 1.0 / 3.0, 0.02);
    // The widest span an int range can have, 2^32 - 1 values, which overflows if computed as a
    // signed int.
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(services_Random, CircleSamples) {
    Random r(21);
    int quadrants[4] = {};
    for (int i = 0; i < 4000; ++i) {
        Vec2 in = r.insideUnitCircle();
        ASSERT_LE(in.sqrMagnitude(), 1.0f);
        // A negative x adds 2 and a negative y adds 1, so (-0.5, 0.5) is counted at index 2. Even
        // coverage puts about 1000 samples in each quadrant.
        quadrants[(in.x < 0) * 2 + (in.y < 0)]++;
        Vec2 on = r.onUnitCircle();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-6f);
    }
    for (int q : quadrants) EXPECT_GT(q, 800);
}

TEST(services_Random, ChanceExtremesAndRate) {
    Random r(4);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_FALSE(r.chance(0.0f));
        ASSERT_TRUE(r.chance(1.0f));
        hits += r.chance(0.25f);
    }
    EXPECT_NEAR(hits / 10000.0, 0.25, 0.02);
}

// Certain outcomes must use up a draw as well. Otherwise changing a probability to 0 or 1 would
// shift all later draws from the same generator.
TEST(services_Random, ChanceConsumesOneDrawWhateverTheProbability) {
    Random a(17), b(17), c(17);
    a.chance(0.0f);
    b.chance(1.0f);
    c.nextU32();
    uint32_t next = c.nextU32();
    EXPECT_EQ(a.nextU32(), next);
    EXPECT_EQ(b.nextU32(), next);
}

TEST(services_Random, ScrambleSeedIsSplitMix64) {
    // The first outputs of SplitMix64 started from state 0, as published with it:
    // the n-th output is the finaliser applied to n times its increment.
    EXPECT_EQ(scrambleSeed(0), 0xe220a8397b1dcdafull);
    // The argument is the state before the increment is added. Passing one increment therefore
    // gives the second output, and passing two gives the third.
    EXPECT_EQ(scrambleSeed(0x9e3779b97f4a7c15ull), 0x6e789e6aa1b965f4ull);
    EXPECT_EQ(scrambleSeed(0x3c6ef372fe94f82aull), 0x06c45d188009454full);
}

TEST(services_RandomStreams, VisualDrawsNeverShiftGameplay) {
    RandomStreams quiet, busy;
    quiet.seed(77);
    busy.seed(77);
    std::vector<uint32_t> expected, actual;
    for (int frame = 0; frame < 50; ++frame) {
        expected.push_back(quiet.gameplay.nextU32());
        // Between 0 and 6 extra visual draws per frame, so the visual stream advances unevenly
        // while gameplay must still match the quiet run.
        for (int p = 0; p < frame % 7; ++p) busy.visual.onUnitCircle();
        actual.push_back(busy.gameplay.nextU32());
    }
    EXPECT_EQ(actual, expected);
}

TEST(services_RandomStreams, StreamsDifferFromEachOtherAndAcrossSeeds) {
    RandomStreams s;
    s.seed(77);
    std::vector<uint32_t> gameplay = draws(s.gameplay, 8);
    std::vector<uint32_t> visual = draws(s.visual, 8);
    EXPECT_NE(gameplay, visual);
    s.seed(78);
    EXPECT_NE(draws(s.gameplay, 8), gameplay);
    EXPECT_NE(draws(s.visual, 8), visual);
    s.seed(77);
    // Seeding restarts the visual stream even though other seeds and draws came in between.
    EXPECT_EQ(draws(s.visual, 8), visual);
}

}  // namespace
}  // namespace eng
