/*
 * Loads and changes the numeric value assets. The int and float kinds share one whole-number
 * reader for DefaultValue; IntVariable adds a minValue..maxValue range from the data, which
 * readEntry later applies to a stored preference. Bad data is reported and loading carries on with
 * a usable value.
 */
#include <algorithm>
#include <limits>

#include "core/float_variable.h"
#include "core/int_variable.h"
#include "engine/services/data_check.h"

namespace rs {
namespace {

// Whole-number defaults: a fraction or an out-of-range number is an authoring
// error, reported and read as 0.
int readWholeDefault(const eng::Json& fields, const std::string& owner) {
    auto it = fields.find("DefaultValue");
    // A missing or null default counts as "none given" and gives 0 without a report.
    if (it == fields.end() || it->is_null()) return 0;
    if (it->is_number_integer()) {
        auto v = it->get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    eng::Log::error("Value asset '" + owner + "': DefaultValue must be a whole number");
    return 0;
}

}  // namespace

void IntVariable::ApplyChange(int amount) {
    // The sum is taken in 64 bits, where two ints cannot overflow, then stopped at the limits of
    // int: 2147483000 + 1000 gives 2147483647 instead of wrapping.
    int64_t sum = int64_t(Value) + amount;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    Value = static_cast<int>(sum);
    announce();
}

int IntVariable::readDefault(const eng::Json& fields) const { return readWholeDefault(fields, name()); }

void IntVariable::read(const eng::Json& fields, eng::AssetDb& db) {
    ValueAsset::read(fields, db);
    eng::DataField field(name());
    const eng::DataReader in(fields);
    minValue = in.get<int>("minValue", std::numeric_limits<int>::min());
    maxValue = in.get<int>("maxValue", std::numeric_limits<int>::max());
    // minValue 10 with maxValue 5 becomes the range 10..10. readEntry relies on this, since
    // std::clamp requires a lower bound that is not above the upper one.
    if (minValue > maxValue) {
        in.issue("maxValue", "a maximum not below minValue " + std::to_string(minValue));
        maxValue = minValue;
    }
    if (DefaultValue < minValue || DefaultValue > maxValue)
        in.issue("DefaultValue", "a default in " + std::to_string(minValue) + ".." + std::to_string(maxValue));
}

int IntVariable::readEntry(const eng::Prefs& prefs) const {
    const int stored = prefs.getInt(prefsName, DefaultValue);
    // With a range of 0..100, a stored 150 is read as 100 and logged; the preference itself is
    // left as it was.
    if (stored >= minValue && stored <= maxValue) return stored;
    const int clamped = std::clamp(stored, minValue, maxValue);
    eng::Log::warn("Value asset '" + name() + "': stored " + std::to_string(stored) + " is outside " +
                   std::to_string(minValue) + ".." + std::to_string(maxValue) + "; read as " + std::to_string(clamped));
    return clamped;
}
int FloatVariable::readDefault(const eng::Json& fields) const { return readWholeDefault(fields, name()); }

}  // namespace rs
