// Animator controllers (data/animators/*.json): any document loads as a
// controller or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/services/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    std::string error;
    auto controller = eng::AnimatorController::fromJson(*doc, &error);
    if (!controller && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
