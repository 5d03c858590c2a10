/*
 * Loads range tables from JSON and, for tables of formulas, computes accumulated values and the
 * sample texts for authoring. Both read methods share one range parser, which leaves the value of
 * each entry to a callback. When sampling, isAccumulative chooses how formulas are applied: either
 * each level is the input of its own range's formula, or one running value passes through the
 * formula of level after level.
 */
#include <algorithm>
#include <cstdint>

#include "core/asset_refs.h"
#include "core/formula_range_collection.h"
#include "core/int_range_collection.h"
#include "core/number_text.h"
#include "core/saturate.h"
#include "engine/services/format.h"

namespace rs {
namespace {

template <class R, class ReadValue>
std::vector<R> readRanges(const eng::Json& fields, ReadValue readValue) {
    std::vector<R> out;
    auto it = fields.find("ranges");
    // A missing or non-array "ranges" gives an empty table, not a failure.
    if (it == fields.end() || !it->is_array()) return out;
    for (const eng::Json& item : *it) {
        R r;
        r.min = eng::jsonGet<float>(item, "min", 0.0f);
        r.max = eng::jsonGet<float>(item, "max", 0.0f);
        readValue(item, r);
        // The label contains the value, so it can only be built after readValue has filled it.
        r.UpdateName();
        out.push_back(std::move(r));
    }
    return out;
}

// Formula input/output of a missing formula: the running value passes unchanged.
float apply(const Formula* f, float x) { return f ? f->GetValue(x) : x; }

std::optional<int> parseTestInput(const std::string& text) {
    auto v = eng::parseIntStrict(text);
    // A number such as 2147483648 is refused here instead of being narrowed by the cast below.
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
        // If this is null the range still counts as a match: its label reads EMPTY and apply
        // passes its input through.
        r.value = readAssetRef<Formula>(item, "value", db, owner);
    });
    isAccumulative = eng::jsonGet<bool>(fields, "isAccumulative", false);
    isHardCap = eng::jsonGet<bool>(fields, "isHardCap", false);
    baseValue = eng::jsonGet<float>(fields, "baseValue", 0.0f);
    testInput = eng::jsonGet(fields, "testInput", "0");
    if (ranges.empty()) eng::Log::error("FormulaRangeCollection '" + owner + "' has no ranges");
}

// Starts from baseValue and applies one formula per level, from the first range's min through
// level. With baseValue 10, a first min of 1 and a formula that adds 2, level 3 gives 12, 14, then
// 16. A level below the first min returns baseValue, and levels past the last range keep using its
// formula.
float FormulaRangeCollection::GetValueAccumulative(int level) const {
    float v = baseValue;
    // 64-bit counter: a level of INT_MAX must end the loop, not overflow it.
    for (int64_t n = truncToIntSaturated(GetFirstMin()); n <= level; ++n) v = apply(GetValue(static_cast<float>(n)), v);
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
    for (int n = start; n <= std::min(end, kMaxSampleLevel); ++n) {
        float x = static_cast<float>(n);
        sample += generalText(apply(GetValue(x), x)) + "; ";
    }
    if (!ranges.empty()) {
        // Evaluated at the last range's own max, so it shows the end of the table even when the
        // loop above stopped at kMaxSampleLevel.
        float lastX = static_cast<float>(truncToIntSaturated(GetLastMax()));
        lastValue = generalText(apply(ranges.back().value, lastX));
    }
    if (auto t = parseTestInput(testInput)) {
        float x = static_cast<float>(*t);
        testOutput = generalText(apply(GetValue(x), x));
    }
}

void FormulaRangeCollection::UpdateAccumulativeSample(int start, int end, float previous) {
    sample.clear();
    float v = previous;
    for (int n = start; n <= std::min(end, kMaxSampleLevel); ++n) {
        v = apply(GetValue(static_cast<float>(n)), v);
        sample += generalText(v) + "; ";
    }
    // Computed afresh instead of reusing v, which may have stopped at kMaxSampleLevel, short of
    // the table's end.
    lastValue = generalText(GetValueAccumulative(truncToIntSaturated(GetLastMax())));
    if (auto t = parseTestInput(testInput)) testOutput = generalText(GetValueAccumulative(*t));
}

}  // namespace rs
