// The desktop host's script is a file anyone can write: any bytes must parse
// or be refused with a reason, and what parses keeps its lists non-empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/pell/desktop/pell_host_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto s = rs::parsePellHostScript(text, true, &error);
    if (!s) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (s->login.empty() || s->rewardedVideo.empty() || s->interstitialAnswers.empty()) std::abort();
    for (const auto& v : s->rewardedVideo)
        if (!(v.seconds >= 0 && v.delay >= 0 && v.closeAfter >= 0)) std::abort();
    return 0;
}
