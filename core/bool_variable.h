#pragma once
// A bool value asset; stored as an integer entry, 1 for true and 0 for false.
// Only a stored 1 reads as true.
#include "core/typed_events.h"
#include "core/value_asset.h"

namespace rs {

class BoolVariable : public ValueAsset<bool, bool, BoolEvent> {
protected:
    bool defaultAsValue() const override { return DefaultValue; }
    bool readDefault(const eng::Json& fields) const override {
        return eng::jsonGet<bool>(fields, "DefaultValue", false);
    }
    void writeEntry(eng::Prefs& prefs, const bool& value) const override { prefs.setInt(prefsName, value ? 1 : 0); }
    bool readEntry(const eng::Prefs& prefs) const override {
        return prefs.getInt(prefsName, DefaultValue ? 1 : 0) == 1;
    }
};

}  // namespace rs
