// The interface's poses file is data anyone can edit: any bytes must be read
// or refused with an error, and what is read stays inside its bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/ui_poses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rs::UiPoses poses;
    std::string error;
    const bool ok = poses.parse(text, error);
    if (ok != error.empty() || (!ok && !poses.byElement.empty())) std::abort();
    for (const auto& [element, list] : poses.byElement)
        for (const auto& [state, p] : list)
            if (!(std::fabs(p.offset.x) <= rs::UiPoses::kMaxOffset) || !(std::fabs(p.offset.y) <= rs::UiPoses::kMaxOffset) ||
                !(p.alpha >= 0 && p.alpha <= 1) || !(p.scale >= 0 && p.scale <= rs::UiPoses::kMaxScale))
                std::abort();
    return 0;
}
