// Sound descriptions (data/audio/*.json): any clip document renders its clips
// or refuses them; no description writes outside its buffer or asks for more
// than its bounded length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/clip_library.h"
#include "engine/services/data_check.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    auto doc = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    eng::DataCheck check;
    eng::ClipLibrary clips;
    clips.addDocument(*doc, "fuzz.json");
    check.release();
    return 0;
}
