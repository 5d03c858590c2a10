#pragma once
// A text value asset; stored as a string entry. The default is empty text.
#include <string>

#include "core/typed_events.h"
#include "core/value_asset.h"

namespace rs {

class StringVariable : public ValueAsset<std::string, std::string, StringEvent> {
protected:
    std::string defaultAsValue() const override { return DefaultValue; }
    std::string readDefault(const eng::Json& fields) const override { return eng::jsonGet(fields, "DefaultValue", ""); }
    void writeEntry(eng::Prefs& prefs, const std::string& value) const override { prefs.setString(prefsName, value); }
    std::string readEntry(const eng::Prefs& prefs) const override { return prefs.getString(prefsName, DefaultValue); }
};

}  // namespace rs
