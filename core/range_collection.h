#pragma once
// Values by inclusive number ranges (a level, an upgrade level, a wave index).
// The first matching range wins; a miss falls back to the last range, so x
// below the first range or in a gap also answers the last one.
#include <string>
#include <vector>

#include "core/range_num.h"
#include "engine/assets/asset.h"

namespace rs {

template <class T, class R>
class RangeCollection : public eng::Asset {
public:
    std::vector<R> ranges;

    const R* GetRange(float numberInRange, bool lastIfNotFound) const {
        for (const R& r : ranges)
            if (r.Contains(numberInRange)) return &r;
        if (lastIfNotFound && !ranges.empty()) return &ranges.back();
        return nullptr;
    }
    // An empty table answers the kind's zero (nothing to fall back on).
    T GetValue(float numberInRange) const {
        const R* r = GetRange(numberInRange, true);
        return r ? r->value : T{};
    }
    T GetValue(float numberInRange, T defaultValueIfNotFound) const {
        const R* r = GetRange(numberInRange, false);
        return r ? r->value : defaultValueIfNotFound;
    }
    // The entry after `range`; nothing for the last one or one not in the list.
    const R* GetNextRange(const R* range) const {
        for (size_t i = 0; i + 1 < ranges.size(); ++i)
            if (&ranges[i] == range) return &ranges[i + 1];
        return nullptr;
    }
    float GetFirstMin() const { return ranges.empty() ? 0.0f : ranges.front().min; }
    float GetLastMax() const { return ranges.empty() ? 0.0f : ranges.back().max; }

    // Authoring: refresh every label.
    virtual void OnValidate() {
        for (R& r : ranges) r.UpdateName();
    }
};

}  // namespace rs
