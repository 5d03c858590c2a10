// Art descriptions (data/art/*.json): any document draws its sprites or is
// refused with errors; sizes and counts stay within their bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/art/art_builder.h"
#include "engine/services/data_check.h"
#include "engine/services/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    eng::DataCheck check;
    eng::art::ArtBuilder builder;
    builder.addDocument(*doc, "fuzz.json");
    for (const eng::SpriteImage& img : builder.takeImages()) {
        const eng::Image picture = img.picture();  // painted here, as its atlas page would paint it
        if (picture.width != img.pixelWidth() || picture.height != img.pixelHeight()) __builtin_trap();
        if (picture.width > 1024 * 8 || picture.height > 1024 * 8) __builtin_trap();
    }
    check.release();
    return 0;
}
