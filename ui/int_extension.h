#pragma once
// Amounts in short letter notation: 1234 reads 1.23k, 1500000 reads 1.5m.
// Up to 1000 the number is written out; above, three significant digits,
// cut rather than rounded, so a balance never reads more than it holds.
#include <cstdint>
#include <string>

namespace rs {

struct IntExtension {
    static constexpr const char* kSuffixes[] = {"k", "m", "b", "t", "q"};

    static std::string FormatToLetterNotation(int32_t value);
};

}  // namespace rs
