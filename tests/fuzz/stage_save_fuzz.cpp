// "product.sav" is read from disk at every start: any bytes must decode or be
// refused, and what decodes must encode to a file that decodes to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "stageworld/shell/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto r = sw::save_codec::decode(std::span<const std::uint8_t>(data, size));
    if (!r.datas) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    auto again = sw::save_codec::decode(sw::save_codec::encode(*r.datas));
    if (!again.datas || !(*again.datas == *r.datas)) std::abort();
    return 0;
}
