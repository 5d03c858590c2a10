#pragma once
// What a mission pays: an amount of one currency. Coin amounts scale with
// the coin value the player has bought.
#include "engine/assets/asset.h"
#include "player/powerups/currency_type.h"

namespace rs {

class Reward : public eng::Asset {
public:
    static constexpr int kMaxAmount = 1'000'000'000;

    int currencyType = 0;  // 0 coin, 1 energy, 2 gem
    int amount = 0;

    // Energy and gems: `amount`. Coins: amount × coinValue to the nearest
    // whole number, halves to the even one, saturated at the int range.
    int GetAmount(float coinValue) const;

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

// Nearest integer, halves to even, saturated (never undefined for a huge product).
int roundHalfEvenSaturated(double value);

}  // namespace rs
