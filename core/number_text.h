#pragma once
// The general text form of numbers in authoring labels: shortest round-trip,
// no trailing ".0" (1 reads "1", 2.5 reads "2.5").
#include <charconv>
#include <string>

namespace rs {

inline std::string generalText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace rs
