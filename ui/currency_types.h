#pragma once
// The currency kinds of the interface are the run's: Coin 0, Energy 1, Gem 2.
#include "player/powerups/currency_type.h"

namespace rs {

using CurrencyTypes = CurrencyType;

}  // namespace rs
