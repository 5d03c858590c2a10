#pragma once
// Paying the player: through the interface's add-currency events, which the
// run controller answers by adding to the balances.
#include "core/typed_events.h"
#include "player/powerups/currency_type.h"

namespace eng {
class AssetDb;
}

namespace rs {

struct CurrencyEvents {
    IntEvent* addCoin = nullptr;
    IntEvent* addEnergy = nullptr;
    IntEvent* addGem = nullptr;

    // The game's events, by their asset names.
    static CurrencyEvents From(const eng::AssetDb& db);
    // False (and nothing raised) for a kind that is not a currency.
    bool Pay(int currencyType, int amount) const;
};

// a × b saturated at the int range.
int mulSaturated(int a, int b);

}  // namespace rs
