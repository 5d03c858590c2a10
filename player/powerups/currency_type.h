#pragma once
// The three currencies, by their stable numbers.
namespace rs {

enum class CurrencyType { Coin = 0, Energy = 1, Gem = 2 };

}  // namespace rs
