#pragma once
// One inclusive range of a range table: every x with min <= x <= max maps to value.
#include <string>
#include <type_traits>

#include "core/number_text.h"
#include "engine/assets/asset.h"

namespace rs {

template <class T>
struct RangeNum {
    std::string name;  // authoring label, see UpdateName
    float min = 0;
    float max = 0;
    T value{};

    bool Contains(float x) const { return min <= x && x <= max; }

    // "min[ - max]" padded to 10 characters, then " > " and the value.
    void UpdateName() {
        std::string label = generalText(min);
        if (min != max) label += " - " + generalText(max);
        if (label.size() < 10) label.append(10 - label.size(), ' ');
        name = label + " > " + valueText();
    }

private:
    std::string valueText() const {
        if constexpr (std::is_pointer_v<T>) {
            return value ? value->name() : "EMPTY";
        } else if constexpr (std::is_floating_point_v<T>) {
            return generalText(value);
        } else {
            return std::to_string(value);
        }
    }
};

}  // namespace rs
