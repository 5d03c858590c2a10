// The "Date" header comes from any server the game asks: any bytes must be
// read as a valid moment or refused, and a moment read must lie within the
// four-digit years the forms can write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "sdk/net/http_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<int64_t> s = rs::parseHttpDate(text);
    // Year 0000 to 9999 (two-digit years land in 1970..2069).
    if (s && (*s < rs::daysFromCivil(0, 1, 1) * 86400 || *s > rs::daysFromCivil(10000, 1, 1) * 86400)) std::abort();
    return 0;
}
