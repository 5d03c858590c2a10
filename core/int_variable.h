#pragma once
// A whole-number value asset; stored as an integer entry.
#include "core/typed_events.h"
#include "core/value_asset.h"

namespace rs {

class IntVariable : public ValueAsset<int, int, IntEvent> {
public:
    // Adds (a negative amount subtracts) and announces. No bounds, but the sum
    // saturates at the int range instead of overflowing.
    void ApplyChange(int amount);
    void ApplyChange(const IntVariable& other) { ApplyChange(other.Value); }
    void SetDefaultValue() { SetValue(DefaultValue); }

protected:
    int defaultAsValue() const override { return DefaultValue; }
    int readDefault(const eng::Json& fields) const override;
    void writeEntry(eng::Prefs& prefs, const int& value) const override { prefs.setInt(prefsName, value); }
    int readEntry(const eng::Prefs& prefs) const override { return prefs.getInt(prefsName, DefaultValue); }
};

}  // namespace rs
