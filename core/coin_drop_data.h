#pragma once
// Payload of a coin drop: what is credited and how many icons fly.
#include <optional>
#include <string>
#include <string_view>

#include "core/payload_traits.h"
#include "engine/math/vec.h"

namespace rs {

struct CoinDropData {
    int value = 0;        // coins credited
    int coinsAmount = 0;  // coin icons to show
    eng::Vec3 position;   // world position of the drop
};

// "VALUE COINSAMOUNT [X Y [Z]]" in scripts.
std::optional<CoinDropData> parseCoinDropData(std::string_view text);
std::string coinDropDataText(const CoinDropData& d);

template <>
struct PayloadTraits<CoinDropData> {
    static std::string text(const CoinDropData& d) { return coinDropDataText(d); }
    static std::optional<CoinDropData> parse(std::string_view s, const eng::AssetDb&) { return parseCoinDropData(s); }
};

}  // namespace rs
