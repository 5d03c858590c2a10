#pragma once
// A whole-number value asset; stored as an integer entry.
#include <limits>

#include "core/typed_events.h"
#include "core/value_asset.h"

namespace rs {

class IntVariable : public ValueAsset<int, int, IntEvent> {
public:
    // The range a stored value must lie in ("minValue", "maxValue"; the whole
    // int range when not authored). A value read from the store outside it
    // is clamped into it, with one warning: stored files can be damaged or
    // edited. Changes in play are not bounded by it.
    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();

    void read(const eng::Json& fields, eng::AssetDb& db) override;

    // Adds (a negative amount subtracts) and announces. No bounds, but the sum
    // saturates at the int range instead of overflowing.
    void ApplyChange(int amount);
    void ApplyChange(const IntVariable& other) { ApplyChange(other.Value); }
    void SetDefaultValue() { SetValue(DefaultValue); }

protected:
    int defaultAsValue() const override { return DefaultValue; }
    int readDefault(const eng::Json& fields) const override;
    void writeEntry(eng::Prefs& prefs, const int& value) const override { prefs.setInt(prefsName, value); }
    int readEntry(const eng::Prefs& prefs) const override;
};

}  // namespace rs
