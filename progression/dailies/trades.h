#pragma once
// The shop's currency trades: gems for coins or energy at fixed ratios, and
// coins or energy for a rewarded advert under a daily limit (the shop's
// daily free gifts, put back each day). Every trade checks what it needs
// again when it runs, and what it takes and gives is one transaction.
#include <functional>
#include <string>

#include "core/int_variable.h"
#include "core/game_event.h"
#include "sdk/ads/reward_keys.h"

namespace eng {
class Prefs;
}

namespace rs {

class Config;
class UpgradeData;

// Reward keys of the advert trades, and what the energy advert gives.
constexpr int kCoinTradeKey = RewardKey::CoinTrade;
constexpr int kEnergyTradeKey = RewardKey::EnergyTrade;
constexpr int kEnergyAdvertAmount = RewardKey::kEnergyTradeAmount;

enum class TradeKind { CoinsForAdvert, EnergyForAdvert, GemsForCoins, GemsForEnergy };

const char* tradeKindName(TradeKind kind);

struct TradeWallet {
    IntVariable* coins = nullptr;
    IntVariable* energy = nullptr;
    IntVariable* gems = nullptr;
    const Config* config = nullptr;
    const UpgradeData* coinValue = nullptr;  // the coin-value upgrade
    eng::Prefs* prefs = nullptr;
};

struct Trade {
    TradeKind kind = TradeKind::GemsForCoins;
    int howManyGemsTrade = 0;         // gem trades
    IntVariable* dailyLimit = nullptr;  // advert trades: adverts left today (its default is the daily maximum)
    GameEvent* usedEvent = nullptr;     // counted by the missions, raised when the trade pays

    bool isAdvert() const { return kind == TradeKind::CoinsForAdvert || kind == TradeKind::EnergyForAdvert; }
    bool givesCoins() const { return kind == TradeKind::CoinsForAdvert || kind == TradeKind::GemsForCoins; }
};

// The label's gain: gem trades use the integer part of the ratio.
int TradeShownGain(const Trade& t, const TradeWallet& w);
// What the trade gives: gem trades round ratio × gems (× coin value) to the nearest, halves to even.
int TradeGrantedGain(const Trade& t, const TradeWallet& w);
// Adverts left today (advert trades); false when none or too few gems.
bool CanTrade(const Trade& t, const TradeWallet& w);
int AdvertsLeft(const Trade& t);
int AdvertsPerDay(const Trade& t);

// A gem trade: takes the gems, gives the gain. The amount given, 0 when refused.
int DoGemTrade(const Trade& t, const TradeWallet& w);

// Asks for the advert of an advert trade. `showVideo(key, onWatched)` asks
// the advert layer; onWatched runs only for a video watched to the end.
// The coin trade pays its coins there; the energy trade's energy is the
// advert layer's reward of its key, so here it only takes from the limit.
using ShowRewardedVideo = std::function<void(int key, std::function<void()> onWatched)>;
bool RequestAdvertTrade(const Trade& t, const TradeWallet& w, const ShowRewardedVideo& showVideo,
                        std::function<void(int given)> done = {});

// The popup's exchange: `input` gems for the rounded ratio × input. Refused
// (0) when input is 0 or above the gems owned.
float ExchangeRatio(bool forCoins, const TradeWallet& w);
int ExchangeOutput(bool forCoins, int input, const TradeWallet& w);
int DoGemExchange(bool forCoins, int input, const TradeWallet& w);

}  // namespace rs
