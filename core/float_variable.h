/*
 * Adds float arithmetic, the widening of the whole-number default and the preference access to the
 * shared value asset.
 */
#pragma once
// A float value asset. Its default is authored as a whole number.
#include "core/typed_events.h"
#include "core/value_asset.h"

namespace rs {

class FloatVariable : public ValueAsset<float, int, FloatEvent> {
public:
    void ApplyChange(float amount) {
        // The value changes before the announcement, so receivers that read it back see the new
        // number.
        Value += amount;
        announce();
    }
    void ApplyChange(const FloatVariable& other) { ApplyChange(other.Value); }

protected:
    float defaultAsValue() const override { return static_cast<float>(DefaultValue); }
    int readDefault(const eng::Json& fields) const override;
    void writeEntry(eng::Prefs& prefs, const float& value) const override { prefs.setFloat(prefsName, value); }
    // The default goes along as the fallback for a missing entry.
    float readEntry(const eng::Prefs& prefs) const override { return prefs.getFloat(prefsName, defaultAsValue()); }
};

}  // namespace rs
