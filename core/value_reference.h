#pragma once
// A component field that is either a constant or a value asset, chosen per
// field when authoring.
#include <string>

#include "core/bool_variable.h"
#include "core/float_variable.h"
#include "core/int_variable.h"
#include "core/string_variable.h"

namespace rs {

template <class T, class V>
struct ValueReference {
    bool UseConstant = true;
    T ConstantValue{};
    V* Variable = nullptr;

    ValueReference() = default;
    ValueReference(T value) : ConstantValue(std::move(value)) {}
    static ValueReference Of(V* variable) {
        ValueReference r;
        r.UseConstant = false;
        r.Variable = variable;
        return r;
    }

    // A reference to a missing asset reads as the kind's zero rather than crashing.
    T Value() const { return UseConstant ? ConstantValue : (Variable ? Variable->Value : T{}); }
    operator T() const { return Value(); }
};

using IntReference = ValueReference<int, IntVariable>;
using FloatReference = ValueReference<float, FloatVariable>;
using StringReference = ValueReference<std::string, StringVariable>;
using BoolReference = ValueReference<bool, BoolVariable>;

}  // namespace rs
