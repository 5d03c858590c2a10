#include "ui/int_extension.h"

#include <cmath>

#include "engine/services/format.h"

namespace rs {

// Worked in single precision, as the amounts have always been shown: the
// cut happens on the float quotient, so 2147483647 reads 2.14b.
std::string IntExtension::FormatToLetterNotation(int32_t value) {
    float f = static_cast<float>(value);
    if (value <= 1) return eng::formatGeneral(f);
    int64_t power = 1;
    int a = 0;
    float x = 0;
    for (int k = 1; k <= 10; ++k) {
        power *= 10;
        x = static_cast<float>(value) / static_cast<float>(power);
        if (x <= 1) {
            a = k;
            break;
        }
    }
    if (a <= 3) return eng::formatGeneral(f);
    switch (a % 3) {
        case 1: f = std::floor(x * 1000) / 100; break;  // 1.00 .. 10
        case 2: f = std::floor(x * 1000) / 10; break;   // 10.0 .. 100
        default: f = std::floor(x * 1000); break;       // 100 .. 1000
    }
    const int suffix = (a - 1) / 3 - 1;
    std::string text = eng::formatGeneral(f);
    if (suffix >= 0 && suffix < static_cast<int>(std::size(kSuffixes))) text += kSuffixes[suffix];
    return text;
}

}  // namespace rs
