// Currency trades: ratios, what the labels show against what is given,
// the adverts' daily limits, and refusals that must not move a balance.
#include "core/config.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "progression/dailies/trades.h"
#include "progression/game_data.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

// Runs currency trades on the shipped data: gems for coins or energy, adverts for coins or energy,
// and the free-amount exchange. A test sets the balances, passes a Trade and a TradeWallet to the
// trade functions, and compares the returned amount with what the balances did. Video plays the
// advert layer and splits asking from watching, so a test decides if and when the reward callback
// runs. Ratios are read from the config, so tests that depend on special ones set them before
// trading.
struct Trades : RunFixture {
    // The coin value at its first level, 1 unless a test says otherwise.
    TradeWallet plainWallet() {
        TradeWallet w = wallet();
        // With no coin value in the wallet a coin trade is gems times ratio alone: 10 gems at 30
        // give 300.
        w.coinValue = nullptr;
        return w;
    }
    TradeWallet wallet() {
        AppData& app = asset<AppData>("appData");
        return {app.coins, app.energy, app.gems, app.config, app.config->balance.coinValueUprade, &tw.prefs()};
    }
    IntVariable& coins() { return asset<IntVariable>("coins"); }
    IntVariable& gems() { return asset<IntVariable>("gems"); }
    IntVariable& energy() { return asset<IntVariable>("energy"); }
    GameData& data() { return *asset<AppData>("appData").data; }
    void balances(int c, int g, int e) {
        coins().SetValue(c);
        gems().SetValue(g);
        energy().SetValue(e);
    }
    // A video layer that records the key and, when told, watches to the end.
    struct Video {
        std::vector<int> keys;
        std::vector<std::function<void()>> pending;
        ShowRewardedVideo show() {
            return [this](int key, std::function<void()> watched) {
                // Only records the request. The callback waits in pending, so clearing that list
                // stands for a video that was never finished.
                keys.push_back(key);
                pending.push_back(std::move(watched));
            };
        }
        void watchAll() {
            // The list is moved out first, so a callback that asks for another video adds to a
            // fresh list and not to the one being walked. The clear is needed because a moved-from
            // vector has no guaranteed content.
            auto p = std::move(pending);
            pending.clear();
            for (auto& f : p) f();
        }
    };
};

TEST_F(Trades, GemTradesGiveTheRoundedRatioAndShowItsWholePart) {
    Config& cfg = config();
    const struct {
        TradeKind kind;
        float ratioCoin, ratioEnergy;
        int gemsPaid, shown, given;
    } rows[] = {
        {TradeKind::GemsForCoins, 30, 2, 10, 300, 300},
        {TradeKind::GemsForEnergy, 30, 2, 10, 20, 20},
        {TradeKind::GemsForCoins, 2.5f, 2, 3, 6, 8},     // 7.5 goes to 8
        {TradeKind::GemsForEnergy, 30, 1.5f, 5, 5, 8},   // 7.5 goes to 8
        {TradeKind::GemsForEnergy, 30, 1.5f, 3, 3, 4},   // 4.5 goes to 4
    };
    // The label multiplies by the whole part of the ratio, while the trade rounds the full
    // product. 3 gems at 2.5 show 3 x 2 = 6 but give 7.5 rounded to 8. Ties go to the even number,
    // so 3 gems at 1.5 show 3 and give 4.
    for (const auto& r : rows) {
        cfg.ratioGemToCoin = r.ratioCoin;
        cfg.ratioGemToEnergy = r.ratioEnergy;
        Trade t{r.kind, r.gemsPaid};
        balances(0, 12, 0);
        EXPECT_EQ(TradeShownGain(t, plainWallet()), r.shown);
        EXPECT_EQ(DoGemTrade(t, plainWallet()), r.given);
        EXPECT_EQ(gems().Value, 12 - r.gemsPaid);
        EXPECT_EQ(r.kind == TradeKind::GemsForCoins ? coins().Value : energy().Value, r.given);
        // Not enough gems left for a second one: refused, nothing moves.
        if (12 - r.gemsPaid < r.gemsPaid) {
            EXPECT_FALSE(CanTrade(t, plainWallet()));
            EXPECT_EQ(DoGemTrade(t, plainWallet()), 0);
            EXPECT_EQ(gems().Value, 12 - r.gemsPaid);
        }
    }
}

TEST_F(Trades, TheCoinValueScalesCoinTradesButNotEnergy) {
    asset<UpgradeData>("coinValue").setCurrentLevel(30);
    const int value = asset<UpgradeData>("coinValue").valueAccumulative();
    // At a value of 1 a missing multiplication would go unnoticed.
    ASSERT_GT(value, 1);
    balances(0, 100, 0);
    EXPECT_EQ(DoGemTrade({TradeKind::GemsForCoins, 10}, wallet()), 10 * 30 * value);
    EXPECT_EQ(DoGemTrade({TradeKind::GemsForEnergy, 10}, wallet()), 20);
    Trade advert{TradeKind::CoinsForAdvert};
    EXPECT_EQ(TradeShownGain(advert, wallet()), config().defaultCoinOfferRV * value);
}

TEST_F(Trades, AdvertTradesPayOnlyForAWatchedVideoAndStopAtTheDailyLimit) {
    IntVariable* coinLimit = data().dailyFreeCoinGiftsShop;
    IntVariable* energyLimit = data().dailyFreeEnergyGiftsShop;
    ASSERT_TRUE(coinLimit && energyLimit);
    // DefaultValue is the day's allowance and Value what is left of it.
    const int perDay = coinLimit->DefaultValue;
    ASSERT_GT(perDay, 0);
    GameEvent& used = asset<GameEvent>("shopCoinOfferUsed");
    int usedRaised = 0;
    used.RegisterAction([&] { ++usedRaised; });
    Trade coinsAd{TradeKind::CoinsForAdvert, 0, coinLimit, &used};
    balances(0, 0, 0);
    Video video;
    // Asked once up front; the totals below are multiples of this gain.
    const int gain = TradeGrantedGain(coinsAd, wallet());

    // Asked for but never watched: nothing.
    EXPECT_TRUE(RequestAdvertTrade(coinsAd, wallet(), video.show()));
    // Drops the callback unrun. The coins, the limit and the event must all be untouched, so
    // asking alone costs nothing.
    video.pending.clear();
    EXPECT_EQ(coins().Value, 0);
    EXPECT_EQ(coinLimit->Value, perDay);
    EXPECT_EQ(usedRaised, 0);

    for (int i = 0; i < perDay; ++i) {
        EXPECT_TRUE(RequestAdvertTrade(coinsAd, wallet(), video.show()));
        video.watchAll();
    }
    EXPECT_EQ(coins().Value, perDay * gain);
    EXPECT_EQ(coinLimit->Value, 0);
    EXPECT_EQ(usedRaised, perDay);
    EXPECT_FALSE(RequestAdvertTrade(coinsAd, wallet(), video.show())) << "today's adverts are used";
    EXPECT_EQ(video.keys.back(), kCoinTradeKey);

    // Two videos asked with one advert left pay once.
    coinLimit->SetValue(1);
    EXPECT_TRUE(RequestAdvertTrade(coinsAd, wallet(), video.show()));
    EXPECT_TRUE(RequestAdvertTrade(coinsAd, wallet(), video.show()));
    // Both requests were accepted because the limit falls only when a video has been watched. The
    // limit therefore has to be checked again at that moment, or the second video would pay too
    // and take the limit to -1.
    video.watchAll();
    EXPECT_EQ(coins().Value, (perDay + 1) * gain);
    EXPECT_EQ(coinLimit->Value, 0);

    // The energy advert takes from its own limit; its energy is the advert layer's reward.
    Trade energyAd{TradeKind::EnergyForAdvert, 0, energyLimit};
    EXPECT_EQ(TradeShownGain(energyAd, wallet()), kEnergyAdvertAmount);
    EXPECT_TRUE(RequestAdvertTrade(energyAd, wallet(), video.show()));
    EXPECT_EQ(video.keys.back(), kEnergyTradeKey);
    video.watchAll();
    EXPECT_EQ(energyLimit->Value, energyLimit->DefaultValue - 1);
    EXPECT_EQ(coinLimit->Value, 0);
}

TEST_F(Trades, TheLimitsComeBackOnTheNextDayOnly) {
    // The shop's gifts come back at a launch on a later day.
    auto left = [this] { return data().dailyFreeCoinGiftsShop->Value; };
    const int perDay = data().dailyFreeCoinGiftsShop->DefaultValue;
    data().dailyFreeCoinGiftsShop->SetValue(0);
    tw.clock().advance(3600);
    relaunch();
    EXPECT_EQ(left(), 0);
    tw.clock().advance(24 * 3600);
    relaunch();
    EXPECT_EQ(left(), perDay);
    data().dailyFreeCoinGiftsShop->SetValue(0);
    // Lands earlier than the day the test began, and the spent limit must stay spent.
    tw.clock().advance(-48 * 3600);
    relaunch();
    EXPECT_EQ(left(), 0) << "a clock set back is not a new day";
}

TEST_F(Trades, TheExchangeTakesAtMostTheGemsOwned) {
    config().ratioGemToEnergy = 2;
    config().ratioGemToCoin = 30;
    balances(0, 7, 0);
    // The rows share one balance, so their order matters. From 7 gems, 0 and 8 are refused, 3 give
    // 90 coins and leave 4, those 4 give 8 energy, and the last row has no gem left to spend.
    const struct {
        bool coins;
        int input, given;
    } rows[] = {{true, 0, 0}, {true, 8, 0}, {true, 3, 90}, {false, 4, 8}, {false, 1, 0}};
    for (const auto& r : rows) {
        const int gemsBefore = gems().Value;
        EXPECT_EQ(DoGemExchange(r.coins, r.input, plainWallet()), r.given) << r.input;
        // A refused exchange must not take the gems either.
        EXPECT_EQ(gems().Value, gemsBefore - (r.given ? r.input : 0));
    }
    EXPECT_EQ(coins().Value, 90);
    EXPECT_EQ(energy().Value, 8);
}

}  // namespace
}  // namespace rs::testing
