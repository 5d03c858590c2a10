/*
 * Prices and carries out the shop's trades against a wallet of shared variables. Gem trades and
 * the popup's exchange check the balance, compute the gain, then change both currencies inside one
 * preferences transaction. Advert trades take two steps: a request that starts the video, and a
 * callback that does the paying. Labels and payouts are computed separately, so a change to one
 * formula needs a look at the other.
 */
#include "progression/dailies/trades.h"

#include <cmath>

#include "core/config.h"
#include "engine/services/prefs.h"
#include "progression/dailies/currency_events.h"
#include "progression/dailies/reward.h"
#include "progression/upgrade_data.h"

namespace rs {
namespace {

// Without the upgrade coins are worth 1, which leaves products unchanged.
int coinValueOf(const TradeWallet& w) { return w.coinValue ? w.coinValue->valueAccumulative() : 1; }
int gemsOf(const TradeWallet& w) { return w.gems ? w.gems->Value : 0; }

}  // namespace

// These names become keys in the dailies report, so changing one changes its output.
const char* tradeKindName(TradeKind kind) {
    switch (kind) {
        case TradeKind::CoinsForAdvert: return "coinsForAdvert";
        case TradeKind::EnergyForAdvert: return "energyForAdvert";
        case TradeKind::GemsForCoins: return "gemsForCoins";
        case TradeKind::GemsForEnergy: return "gemsForEnergy";
    }
    return "unknown";
}

int TradeShownGain(const Trade& t, const TradeWallet& w) {
    if (!w.config) return 0;
    switch (t.kind) {
        case TradeKind::CoinsForAdvert: return mulSaturated(w.config->defaultCoinOfferRV, coinValueOf(w));
        // The label says what the advert really gives.
        case TradeKind::EnergyForAdvert: return kEnergyAdvertAmount;
        case TradeKind::GemsForCoins:
            // The ratio is cut to an integer before multiplying: 3 gems at ratio 2.5 and coin
            // value 1 show 3 × 2 = 6.
            return mulSaturated(mulSaturated(t.howManyGemsTrade, coinValueOf(w)),
                                static_cast<int>(w.config->ratioGemToCoin));
        case TradeKind::GemsForEnergy:
            return mulSaturated(t.howManyGemsTrade, static_cast<int>(w.config->ratioGemToEnergy));
    }
    return 0;
}

int TradeGrantedGain(const Trade& t, const TradeWallet& w) {
    if (!w.config) return 0;
    switch (t.kind) {
        case TradeKind::CoinsForAdvert:
        case TradeKind::EnergyForAdvert: return TradeShownGain(t, w);
        case TradeKind::GemsForCoins:
            // The full ratio is used and only the product is rounded: the same 3 gems at 2.5 make
            // 7.5 and give 8.
            return roundHalfEvenSaturated(double(w.config->ratioGemToCoin) * t.howManyGemsTrade * coinValueOf(w));
        case TradeKind::GemsForEnergy:
            return roundHalfEvenSaturated(double(w.config->ratioGemToEnergy) * t.howManyGemsTrade);
    }
    return 0;
}

int AdvertsLeft(const Trade& t) { return t.dailyLimit ? t.dailyLimit->Value : 0; }
int AdvertsPerDay(const Trade& t) { return t.dailyLimit ? t.dailyLimit->DefaultValue : 0; }

bool CanTrade(const Trade& t, const TradeWallet& w) {
    // An advert trade with no limit variable is unlimited, although AdvertsLeft reports 0 for it.
    if (t.isAdvert()) return !t.dailyLimit || t.dailyLimit->Value > 0;
    return t.howManyGemsTrade > 0 && gemsOf(w) >= t.howManyGemsTrade;
}

int DoGemTrade(const Trade& t, const TradeWallet& w) {
    if (t.isAdvert() || !CanTrade(t, w) || !w.gems) return 0;
    // The target is checked before anything changes, so gems are not taken when there is nowhere
    // to put the gain.
    IntVariable* target = t.givesCoins() ? w.coins : w.energy;
    if (!target) return 0;
    const int output = TradeGrantedGain(t, w);
    eng::PrefsTransaction trade(w.prefs);
    w.gems->ApplyChange(-t.howManyGemsTrade);
    target->ApplyChange(output);
    trade.commit();
    return output;
}

bool RequestAdvertTrade(const Trade& t, const TradeWallet& w, const ShowRewardedVideo& showVideo,
                        std::function<void(int given)> done) {
    if (!t.isAdvert() || !CanTrade(t, w) || !showVideo) return false;
    const bool coins = t.kind == TradeKind::CoinsForAdvert;
    // Fixed at the request, so a coin value that changes during the video does not alter this
    // payout.
    const int output = TradeGrantedGain(t, w);
    // The callback may run after this function has returned, so it holds copies of the trade and
    // wallet. Those copies still point at the shared variables, which must outlive the video.
    showVideo(coins ? kCoinTradeKey : kEnergyTradeKey, [t, w, coins, output, done = std::move(done)] {
        // Checked again: two videos asked before either ended pay once per advert left.
        if (!CanTrade(t, w)) return;
        eng::PrefsTransaction trade(w.prefs);
        if (t.dailyLimit) t.dailyLimit->ApplyChange(-1);
        if (coins && w.coins) w.coins->ApplyChange(output);
        trade.commit();
        // Counted once the advert paid, not when it was asked for.
        raiseIfSet(t.usedEvent);
        // An energy trade reports its amount here too, although this callback adds no energy
        // itself.
        if (done) done(output);
    });
    // True means the video was asked for, not that anything was paid.
    return true;
}

float ExchangeRatio(bool forCoins, const TradeWallet& w) {
    if (!w.config) return 0;
    // For coins the ratio already includes the coin value, so callers must not multiply by it
    // again.
    return forCoins ? w.config->ratioGemToCoin * float(coinValueOf(w)) : w.config->ratioGemToEnergy;
}

int ExchangeOutput(bool forCoins, int input, const TradeWallet& w) {
    return roundHalfEvenSaturated(double(ExchangeRatio(forCoins, w)) * input);
}

int DoGemExchange(bool forCoins, int input, const TradeWallet& w) {
    IntVariable* target = forCoins ? w.coins : w.energy;
    // The input comes from the caller, so it is checked against the gems owned at this moment;
    // spending exactly all of them is allowed.
    if (input <= 0 || input > gemsOf(w) || !w.gems || !target) return 0;
    const int output = ExchangeOutput(forCoins, input, w);
    eng::PrefsTransaction exchange(w.prefs);
    w.gems->ApplyChange(-input);
    target->ApplyChange(output);
    exchange.commit();
    return output;
}

}  // namespace rs
