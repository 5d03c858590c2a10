// The IP-geolocation answer comes from a server: any bytes must read as an
// area or be refused, never throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/sdk_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rs::AreaData area;
    rs::parseAreaData(std::string_view(reinterpret_cast<const char*>(data), size), area);
    return 0;
}
