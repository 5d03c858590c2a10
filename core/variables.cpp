/*
 * Gives the numeric value assets their whole-number handling: authored defaults are read as whole
 * numbers, and a relative change saturates at the int limits before it is announced.
 */
#include <limits>

#include "core/float_variable.h"
#include "core/int_variable.h"

namespace rs {
namespace {

// Whole-number defaults: a fraction or an out-of-range number is an authoring
// error, reported and read as 0.
int readWholeDefault(const eng::Json& fields, const std::string& owner) {
    auto it = fields.find("DefaultValue");
    // A missing or null default is no error and silently reads as 0.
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
    // The sum is taken in 64 bits so that it cannot wrap: 2147483600 plus 100 ends at 2147483647,
    // not at a negative number.
    int64_t sum = int64_t(Value) + amount;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    Value = static_cast<int>(sum);
    announce();
}

int IntVariable::readDefault(const eng::Json& fields) const { return readWholeDefault(fields, name()); }
int FloatVariable::readDefault(const eng::Json& fields) const { return readWholeDefault(fields, name()); }

}  // namespace rs
