#pragma once
// Payload of a gem drop: what is credited and how many icons fly.
#include <optional>
#include <string>
#include <string_view>

#include "core/payload_traits.h"
#include "engine/math/vec.h"

namespace rs {

struct GemDropData {
    int value = 0;      // gems credited
    int gemAmount = 0;  // gem icons to show
    eng::Vec3 position;
};

// "VALUE GEMAMOUNT [X Y [Z]]" in scripts.
std::optional<GemDropData> parseGemDropData(std::string_view text);
std::string gemDropDataText(const GemDropData& d);

template <>
struct PayloadTraits<GemDropData> {
    static std::string text(const GemDropData& d) { return gemDropDataText(d); }
    static std::optional<GemDropData> parse(std::string_view s, const eng::AssetDb&) { return parseGemDropData(s); }
};

}  // namespace rs
