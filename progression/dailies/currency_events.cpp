/*
 * Maps a currency kind to the event that adds it and raises that event with the amount; the
 * saturating product keeps scaled amounts inside int.
 */
#include "progression/dailies/currency_events.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/asset_db.h"

namespace rs {

CurrencyEvents CurrencyEvents::From(const eng::AssetDb& db) {
    return {db.get<IntEvent>("addCoinFromUIEvent"), db.get<IntEvent>("addEnergyFromUIEvent"),
            db.get<IntEvent>("addGemFromUIEvent")};
}

bool CurrencyEvents::Pay(int currencyType, int amount) const {
    IntEvent* e = nullptr;
    switch (static_cast<CurrencyType>(currencyType)) {
        case CurrencyType::Coin: e = addCoin; break;
        case CurrencyType::Energy: e = addEnergy; break;
        case CurrencyType::Gem: e = addGem; break;
        default: return false;
    }
    // An event that is not set gives false, like an unknown kind, so the caller can tell that
    // nothing was raised.
    if (e) e->Raise(amount);
    return e != nullptr;
}

int mulSaturated(int a, int b) {
    // Multiplied in 64 bits, where two 32-bit ints cannot overflow: 100000 × 100000 ends at the
    // int maximum instead of wrapping.
    const int64_t p = int64_t(a) * int64_t(b);
    return static_cast<int>(
        std::clamp<int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace rs
