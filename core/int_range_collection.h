#pragma once
// Whole numbers by inclusive ranges.
#include "core/range_collection.h"

namespace rs {

using IntRangeNum = RangeNum<int>;

class IntRangeCollection : public RangeCollection<int, IntRangeNum> {
public:
    // "ranges": [{"min", "max", "value"}]
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
