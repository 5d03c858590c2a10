#pragma once
// A formula per inclusive range. The accumulative evaluation applies, for
// every whole number from the first range's start up to the level, that
// number's formula to a running value that starts at baseValue: constant,
// add and multiply formulas make piecewise constant, arithmetic and
// geometric series.
#include <string>

#include "core/formula.h"
#include "core/range_collection.h"

namespace rs {

using FormulaRangeNum = RangeNum<Formula*>;

class FormulaRangeCollection : public RangeCollection<Formula*, FormulaRangeNum> {
public:
    // Samples stop here however far the ranges reach.
    static constexpr int kMaxSampleLevel = 300;
    // Accumulation stops here: a higher level answers this level's value.
    static constexpr int kMaxWalkLevel = 1'000'000;

    bool isAccumulative = false;  // authoring samples use the accumulative evaluation
    bool isHardCap = false;       // read by nothing
    float baseValue = 0;
    std::string sample;
    std::string lastValue;
    std::string testInput = "0";
    std::string testOutput;

    // Walks a run of levels that share a formula in one go and stops early
    // once the value no longer changes (constant formulas, infinity), so a
    // level near 2^31 costs no more than kMaxWalkLevel steps, and usually a
    // handful.
    float GetValueAccumulative(int level) const;

    // Authoring (when the asset is edited, not in play).
    void OnValidate() override;
    void UpdateSample(int start, int end);
    void UpdateAccumulativeSample(int start, int end, float previous);

    // "ranges": [{"min", "max", "value": formula name}], plus the fields above.
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
