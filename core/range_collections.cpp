/*
 * Loads range tables from JSON and evaluates tables whose values are formulas. A plain lookup
 * picks one formula for a number, while the accumulative walk starts from baseValue and feeds each
 * level's result into the next. The walk handles runs of levels that share a range together, yet
 * has to pick the same range for each level as a level-by-level lookup would. OnValidate fills the
 * authoring texts from the same evaluation helpers.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/asset_refs.h"
#include "core/formula_range_collection.h"
#include "core/int_range_collection.h"
#include "core/number_text.h"
#include "core/saturate.h"
#include "engine/services/format.h"

namespace rs {
namespace {

// The bounds are read here for both kinds of table; readValue fills in only the value, whose type
// differs.
template <class R, class ReadValue>
std::vector<R> readRanges(const eng::Json& fields, ReadValue readValue) {
    std::vector<R> out;
    auto it = fields.find("ranges");
    if (it == fields.end() || !it->is_array()) return out;
    for (const eng::Json& item : *it) {
        R r;
        r.min = eng::jsonGet<float>(item, "min", 0.0f);
        r.max = eng::jsonGet<float>(item, "max", 0.0f);
        readValue(item, r);
        // The label contains the value, so it is built after readValue has set it.
        r.UpdateName();
        out.push_back(std::move(r));
    }
    return out;
}

// Formula input/output of a missing formula: the running value passes unchanged.
float apply(const Formula* f, float x) { return f ? f->GetValue(x) : x; }

// The formula applied `count` times. Once a step gives back exactly its input
// every later step would too (formulas are pure), so the walk stops there:
// constant formulas cost two steps, runaway products stop at infinity.
float applyRepeated(const Formula* f, float v, int64_t count) {
    if (!f) return v;
    for (int64_t i = 0; i < count; ++i) {
        const float next = f->GetValue(v);
        // Comparing bits lets a repeated NaN end the loop; with == a NaN never equals itself and
        // the walk would run through the whole count.
        if (std::bit_cast<uint32_t>(next) == std::bit_cast<uint32_t>(v)) break;
        v = next;
    }
    return v;
}

std::optional<int> parseTestInput(const std::string& text) {
    auto v = eng::parseIntStrict(text);
    // The check comes before the cast, so text outside the int range gives no input instead of a
    // wrapped number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

void IntRangeCollection::read(const eng::Json& fields, eng::AssetDb&) {
    ranges = readRanges<IntRangeNum>(fields, [](const eng::Json& item, IntRangeNum& r) {
        r.value = eng::jsonGet<int>(item, "value", 0);
    });
}

void FormulaRangeCollection::read(const eng::Json& fields, eng::AssetDb& db) {
    const std::string owner = name();
    ranges = readRanges<FormulaRangeNum>(fields, [&](const eng::Json& item, FormulaRangeNum& r) {
        r.value = readAssetRef<Formula>(item, "value", db, owner);
    });
    isAccumulative = eng::jsonGet<bool>(fields, "isAccumulative", false);
    isHardCap = eng::jsonGet<bool>(fields, "isHardCap", false);
    baseValue = eng::jsonGet<float>(fields, "baseValue", 0.0f);
    testInput = eng::jsonGet(fields, "testInput", "0");
    // Loading still goes on: the accumulative value of an empty table is simply baseValue.
    if (ranges.empty()) eng::Log::error("FormulaRangeCollection '" + owner + "' has no ranges");
}

// Example: baseValue 10, levels 1-3 add 2, levels 4-6 double. For level 5 the first run covers 1-3
// and gives 16, the second covers 4-5 and gives 64. A level below the first min runs no step and
// returns baseValue.
float FormulaRangeCollection::GetValueAccumulative(int level) const {
    float v = baseValue;
    if (ranges.empty()) return v;
    // 64-bit counters leave room for the final end + 1 even when the level is the largest int.
    const int64_t last = std::min<int64_t>(level, kMaxWalkLevel);
    int64_t n = truncToIntSaturated(GetFirstMin());
    // Whole runs of levels that share a range take one formula call chain each.
    while (n <= last) {
        const float x = static_cast<float>(n);
        size_t match = ranges.size();
        for (size_t i = 0; i < ranges.size(); ++i)
            if (ranges[i].Contains(x)) {
                match = i;
                break;
            }
        int64_t end = last;
        // A max of 3.5 ends the run at 3, the last whole level inside it.
        if (match < ranges.size()) end = std::min<int64_t>(end, static_cast<int64_t>(std::floor(ranges[match].max)));
        // An earlier range (or, for a miss, any range) that starts further on takes over there.
        const size_t earlier = match < ranges.size() ? match : ranges.size();
        for (size_t j = 0; j < earlier; ++j) {
            const FormulaRangeNum& r = ranges[j];
            // Ranges that start at or before x already failed to match it, so they cannot take
            // over later. Inverted ranges match nothing and are skipped too.
            if (!(r.min > x) || !(r.max >= r.min)) continue;
            // An earlier range 4.5-6 takes over at 5, so the run stops at 4. One from 4.2 to 4.8
            // holds no whole level and changes nothing.
            const double start = std::ceil(double(r.min));
            if (start <= double(r.max)) end = std::min<int64_t>(end, static_cast<int64_t>(start) - 1);
        }
        // A miss uses the last range, as GetValue does.
        const Formula* f = match < ranges.size() ? ranges[match].value : ranges.back().value;
        v = applyRepeated(f, v, end - n + 1);
        n = end + 1;
    }
    return v;
}

void FormulaRangeCollection::OnValidate() {
    RangeCollection::OnValidate();
    if (ranges.empty()) {
        sample = "Range empty";
        return;
    }
    const int start = truncToIntSaturated(GetFirstMin());
    const int end = truncToIntSaturated(GetLastMax());
    if (isAccumulative)
        UpdateAccumulativeSample(start, end, baseValue);
    else
        UpdateSample(start, end);
}

void FormulaRangeCollection::UpdateSample(int start, int end) {
    sample.clear();
    // The cap limits only the sample text; lastValue below is still computed at the table's real
    // end.
    for (int n = start; n <= std::min(end, kMaxSampleLevel); ++n) {
        float x = static_cast<float>(n);
        sample += generalText(apply(GetValue(x), x)) + "; ";
    }
    if (!ranges.empty()) {
        float lastX = static_cast<float>(truncToIntSaturated(GetLastMax()));
        lastValue = generalText(apply(ranges.back().value, lastX));
    }
    // Text that is not a whole number leaves the previous testOutput in place.
    if (auto t = parseTestInput(testInput)) {
        float x = static_cast<float>(*t);
        testOutput = generalText(apply(GetValue(x), x));
    }
}

void FormulaRangeCollection::UpdateAccumulativeSample(int start, int end, float previous) {
    sample.clear();
    float v = previous;
    for (int n = start; n <= std::min(end, kMaxSampleLevel); ++n) {
        // Every intermediate value is printed, so this goes level by level instead of in runs.
        v = apply(GetValue(static_cast<float>(n)), v);
        sample += generalText(v) + "; ";
    }
    lastValue = generalText(GetValueAccumulative(truncToIntSaturated(GetLastMax())));
    if (auto t = parseTestInput(testInput)) testOutput = generalText(GetValueAccumulative(*t));
}

}  // namespace rs
