/*
 * Checks tables that map number ranges to integers or to formulas: lookup, accumulation over
 * levels, labels and the sample text. Tables are declared as JSON that names its formulas, and
 * finish() must run before they are queried, since it loads them. Accumulation starts from a base
 * value and feeds it through the formula of one level after another. The fast version of that walk
 * is compared with a plain loop, and its work for huge levels is bounded by a formula that counts
 * its calls.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/add_formula.h"
#include "core/base_formula.h"
#include "core/formula_range_collection.h"
#include "core/int_range_collection.h"
#include "core/mul_formula.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

using eng::Json;

// Declares three formulas that the tables refer to by name: one adds 10, one doubles, and one
// gives 5 whatever its input.
struct Ranges : AssetFixture {
    Ranges() {
        make<AddFormula>("add10", {{"type", "AddFormula"}, {"value", 10}});
        make<MulFormula>("double", {{"type", "MulFormula"}, {"value", 2}});
        make<BaseFormula>("five", {{"type", "BaseFormula"}, {"value", 5}});
    }
    // The returned reference can be kept, but the table should be queried only after finish() has
    // loaded it.
    FormulaRangeCollection& table(const std::string& name, Json ranges, float base = 0) {
        return make<FormulaRangeCollection>(
            name, {{"type", "FormulaRangeCollection"}, {"baseValue", base}, {"ranges", std::move(ranges)}});
    }
};

TEST_F(Ranges, LookupIsInclusiveFirstMatchWinsAndMissesFallBackToTheLast) {
    auto& t = make<IntRangeCollection>(
        "ab", {{"type", "IntRangeCollection"},
               {"ranges", Json::array({{{"min", 1}, {"max", 10}, {"value", 1}}, {{"min", 10}, {"max", 20}, {"value", 2}},
                                       {{"min", 30}, {"max", 40}, {"value", 3}}})}});
    finish();
    struct Case {
        float x;
        int value;
        bool found;
    };
    // 10 lies in the first two ranges and takes the first one's value, 1, while 10.5 lies only in
    // the second. 25 sits in a gap, 0 is below and 41 above every range, so these three count as
    // not found and fall back to the last value, 3.
    for (Case c : std::vector<Case>{{1, 1, true},   {10, 1, true},  {10.5f, 2, true}, {20, 2, true},
                                    {25, 3, false}, {0, 3, false},  {41, 3, false},   {40, 3, true}}) {
        EXPECT_EQ(t.GetValue(c.x), c.value) << c.x;
        EXPECT_EQ(t.GetRange(c.x, false) != nullptr, c.found) << c.x;
        // With a default given, a miss returns that default and no longer the last range's value.
        EXPECT_EQ(t.GetValue(c.x, -1), c.found ? c.value : -1) << c.x;
    }
    EXPECT_EQ(t.GetNextRange(&t.ranges[0]), &t.ranges[1]);
    EXPECT_EQ(t.GetNextRange(&t.ranges[2]), nullptr);
    // A range that is not part of the table has no successor, just like the last one.
    IntRangeNum stranger;
    EXPECT_EQ(t.GetNextRange(&stranger), nullptr);
    EXPECT_FLOAT_EQ(t.GetFirstMin(), 1);
    EXPECT_FLOAT_EQ(t.GetLastMax(), 40);
}

TEST_F(Ranges, AnEmptyTableAnswersZeroesInsteadOfFailing) {
    eng::LogCapture log;
    auto& t = make<IntRangeCollection>("empty", {{"type", "IntRangeCollection"}});
    auto& f = table("emptyFormulas", Json::array(), 100);
    finish();
    // Even with the fallback asked for there is no last range to give, so callers have to expect
    // null.
    EXPECT_EQ(t.GetRange(3, true), nullptr);
    EXPECT_EQ(t.GetValue(3), 0);
    EXPECT_FLOAT_EQ(t.GetFirstMin(), 0);
    EXPECT_FLOAT_EQ(t.GetLastMax(), 0);
    // With no formula to apply, the base value comes back unchanged.
    EXPECT_FLOAT_EQ(f.GetValueAccumulative(5), 100);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "'emptyFormulas' has no ranges"));
}

TEST_F(Ranges, AccumulationAppliesEachWholeNumbersFormulaToTheRunningValue) {
    auto& add = table("add", Json::array({{{"min", 1}, {"max", 5}, {"value", "add10"}}}), 100);
    auto& mixed = table("mixed",
                        Json::array({{{"min", 1}, {"max", 3}, {"value", "add10"}}, {{"min", 4}, {"max", 6}, {"value", "double"}},
                                     {{"min", 7}, {"max", 9}, {"value", "five"}}}),
                        0);
    finish();
    struct Case {
        FormulaRangeCollection* t;
        int level;
        float expected;
    };
    // The add table starts at 100, so level 3 gives 100 + 3 * 10 = 130, and level 0 applies
    // nothing. The mixed table reaches 30 at level 3, doubles to 60 and 120 at levels 4 and 5 and
    // to 240 at 6. At level 7 the constant formula discards all of that and gives 5.
    for (Case c : std::vector<Case>{{&add, 3, 130},
                                    {&add, 0, 100},
                                    {&add, 7, 170},  // 6 and 7 fall back to the last range
                                    {&mixed, 3, 30},
                                    {&mixed, 5, 120},
                                    {&mixed, 6, 240},
                                    {&mixed, 7, 5},
                                    {&mixed, 8, 5}})
        EXPECT_FLOAT_EQ(c.t->GetValueAccumulative(c.level), c.expected) << c.t->name() << " " << c.level;
}

TEST_F(Ranges, LabelsShowTheRangePaddedAndTheValue) {
    finish();
    // The range part is padded to ten characters before the " > ": "1" gets nine spaces, "1 - 10"
    // gets four.
    IntRangeNum one{"", 1, 1, 5};
    one.UpdateName();
    EXPECT_EQ(one.name, "1" + std::string(9, ' ') + " > 5");
    IntRangeNum span{"", 1, 10, 7};
    span.UpdateName();
    EXPECT_EQ(span.name, "1 - 10" + std::string(4, ' ') + " > 7");
    // A range without a formula is labelled EMPTY instead of being dereferenced.
    FormulaRangeNum none{"", 2.5f, 300, nullptr};
    none.UpdateName();
    EXPECT_EQ(none.name, "2.5 - 300  > EMPTY");
    FormulaRangeNum named{"", 0, 0, tw.assets().get<Formula>("add10")};
    named.UpdateName();
    EXPECT_EQ(named.name, "0          > add10");
}

TEST_F(Ranges, SamplesStopAt300AndTheTestFieldsFollowTheMode) {
    eng::LogCapture log;  // the empty table is reported
    auto& plain = table("plain", Json::array({{{"min", 1}, {"max", 500}, {"value", "double"}}}), 1);
    auto& acc = table("acc", Json::array({{{"min", 1}, {"max", 4}, {"value", "add10"}}}), 1);
    auto& empty = table("none", Json::array(), 0);
    finish();
    plain.testInput = "7";
    plain.OnValidate();
    size_t entries = 0;
    // Every sample entry ends in "; ", so counting the separators counts the entries.
    for (size_t p = plain.sample.find("; "); p != std::string::npos; p = plain.sample.find("; ", p + 2)) ++entries;
    EXPECT_EQ(entries, 300u);
    EXPECT_EQ(plain.sample.substr(0, 9), "2; 4; 6; ");
    // The last value belongs to the end of the range, 500 * 2, although the sample text stops
    // after 300 entries.
    EXPECT_EQ(plain.lastValue, "1000");
    EXPECT_EQ(plain.testOutput, "14");

    acc.isAccumulative = true;
    acc.testInput = "2";
    acc.OnValidate();
    // In accumulative mode the base of 1 grows by 10 a level, so the input 2 answers 21.
    EXPECT_EQ(acc.sample, "11; 21; 31; 41; ");
    EXPECT_EQ(acc.lastValue, "41");
    EXPECT_EQ(acc.testOutput, "21");
    acc.testInput = "two";
    acc.OnValidate();
    EXPECT_EQ(acc.testOutput, "21");  // not a number: kept

    empty.OnValidate();
    EXPECT_EQ(empty.sample, "Range empty");
}

// One formula call per level, the way the walk was first written: the oracle
// for the walk that takes runs of levels at once.
float stepByStep(const FormulaRangeCollection& t, int level) {
    float v = t.baseValue;
    // The counter is 64 bits wide, so it can pass a level of INT32_MAX without overflowing.
    for (int64_t n = static_cast<int64_t>(t.GetFirstMin()); n <= level; ++n) {
        const Formula* f = t.GetValue(static_cast<float>(n));
        // A range with no formula leaves the running value as it is.
        v = f ? f->GetValue(v) : v;
    }
    return v;
}

// Counts its calls, so a test can bound the work of a walk.
class CountingAdd final : public Formula {
public:
    // Mutable because GetValue is const in the base class.
    mutable int64_t calls = 0;
    float step = 0.5f;
    float GetValue(float x) const override {
        // A walk that takes every one of 2^31 levels fails here instead of hanging.
        if (++calls > 4 * FormulaRangeCollection::kMaxWalkLevel) throw std::runtime_error("the walk does not end");
        return x + step;
    }
};

TEST_F(Ranges, WalkingRunsOfLevelsAtOnceGivesEveryValueAStepByStepWalkGives) {
    // Neither 0.1 nor 1.07 is exact in binary, so a shortcut such as adding n * 0.1 at once would
    // round differently and fail the exact comparison below.
    make<AddFormula>("addTenth", {{"type", "AddFormula"}, {"value", 0.1}});
    make<MulFormula>("grow", {{"type", "MulFormula"}, {"value", 1.07}});
    // Overlaps (the earlier range wins), gaps and a start above the first
    // level (misses fall back to the last range), fractional ends.
    const Json tables[] = {
        Json::array({{{"min", 1}, {"max", 1}, {"value", "five"}}, {{"min", 2}, {"max", 20}, {"value", "grow"}},
                     {{"min", 21}, {"max", 100000}, {"value", "add10"}}}),
        Json::array({{{"min", 10}, {"max", 20}, {"value", "double"}}, {{"min", 1}, {"max", 30}, {"value", "addTenth"}},
                     {{"min", 50}, {"max", 60}, {"value", "five"}}}),
        Json::array({{{"min", 3.5}, {"max", 7.2}, {"value", "grow"}}, {{"min", 12}, {"max", 11}, {"value", "five"}},
                     {{"min", 15}, {"max", 40}, {"value", nullptr}}, {{"min", 0}, {"max", 2}, {"value", "add10"}}}),
        Json::array({{{"min", 1}, {"max", 100000}, {"value", "addTenth"}}}),
    };
    std::vector<FormulaRangeCollection*> made;
    for (size_t i = 0; i < std::size(tables); ++i) made.push_back(&table("walk" + std::to_string(i), tables[i], 3));
    finish();
    // Levels -2 and -1 lie below every table's start and must return the base value, 3. ASSERT
    // stops at the first mismatch instead of reporting hundreds.
    for (size_t i = 0; i < made.size(); ++i)
        for (int level = -2; level <= 320; ++level)
            ASSERT_EQ(made[i]->GetValueAccumulative(level), stepByStep(*made[i], level))
                << "table " << i << ", level " << level;
}

TEST_F(Ranges, AStoredLevelNear2To31EndsItsWalkQuickly) {
    auto& counting = tw.assets().create<CountingAdd>("counting");
    auto& adds = table("adds", Json::array({{{"min", 1}, {"max", 10}, {"value", "counting"}},
                                            {{"min", 11}, {"max", 2e9}, {"value", "counting"}}}));
    // The base is 1 because doubling 0 would stay 0 and never reach infinity.
    auto& grows = table("grows", Json::array({{{"min", 1}, {"max", 1e9}, {"value", "double"}}}), 1);
    auto& fixed = table("fixed", Json::array({{{"min", 1}, {"max", 1e9}, {"value", "five"}}}));
    finish();
    // Levels beyond kMaxWalkLevel give the value at that limit.
    EXPECT_EQ(adds.GetValueAccumulative(INT32_MAX), adds.GetValueAccumulative(FormulaRangeCollection::kMaxWalkLevel));
    // The line above walks twice, so the bound is two full walks plus one call of slack for each.
    EXPECT_LE(counting.calls, 2 * FormulaRangeCollection::kMaxWalkLevel + 2);
    // Doubling from 1 passes the largest float after 128 steps, and infinity doubled remains
    // infinity.
    EXPECT_EQ(grows.GetValueAccumulative(INT32_MAX), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(fixed.GetValueAccumulative(INT32_MAX), 5);
}

}  // namespace
}  // namespace rs::testing
