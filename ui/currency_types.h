#pragma once
// The currency kinds every screen and reward uses, by their stored values.
#include <cstdint>

namespace rs {

enum class CurrencyTypes : int32_t { Coin = 0, Energy = 1, Gem = 2 };

}  // namespace rs
