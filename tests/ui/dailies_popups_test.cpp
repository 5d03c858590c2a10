// The daily popups through the menu, with fingers on the real buttons: the
// calendar opening by itself on a day with a gift, the missions' collect,
// the idle pot's gather button, the gem trade's rhythm and exchange, the
// wheel's spin and payment.
#include "core/float_variable.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/game_data.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dailies/calendar_popup.h"
#include "ui/dailies/trade_popup.h"
#include "ui/dailies/wheel_popup.h"

namespace rs::testing {
namespace {

// Runs the daily popups inside a booted menu on a clock the tests set themselves. Each test boots
// at a level that decides what opens by itself, lets the scene settle, taps buttons by name and
// compares the shared variables before and after. The clock is set before boot and moved by hand,
// so a new day or hours of absence take no real waiting. Payments are tried a second time where a
// repeat could pay twice.
struct DailyPopups : MenuFixture {
    DailyPopups() {
        giftsTakenToday = false;
        tw.clock().set({2026, 6, 1, 9, 0, 0});
    }
    GameData& data() { return *lib().gameData; }
    // An empty string means either no current popup or one still referenced but no longer active,
    // so a closed popup reads the same as none.
    std::string popup() {
        PopupScript* p = ui().currentPopup.get();
        return p && p->IsActive ? p->sceneObject().name() : "";
    }
    void settle(float seconds = 1) { tw.advance(seconds); }
};

TEST_F(DailyPopups, TheCalendarOpensByItselfOnceADayWithAGiftAndPaysOnce) {
    boot(15);
    settle();
    ASSERT_EQ(popup(), "popup_calendar");
    const int coins = var("coins").Value;
    ASSERT_TRUE(tap("btn_collectCalendar"));
    EXPECT_EQ(var("coins").Value, coins + 60 * 5) << "the first day's 60 coins at a coin value of 5";
    EXPECT_FALSE(tap("btn_collectCalendarAD")) << "the video button goes with the collection";
    // The result is left unchecked on purpose: whether or not the button can still be pressed, the
    // balance must stay at the one payment of 300.
    tap("btn_collectCalendar");
    EXPECT_EQ(var("coins").Value, coins + 300);
    ASSERT_TRUE(tap("btn_closeCalendar"));
    settle();
    EXPECT_EQ(popup(), "");
    // Relaunched the same day: nothing waits, nothing opens.
    tw.restart();
    boot(15);
    settle();
    EXPECT_EQ(popup(), "");
    // The next day it opens again, on the next tile.
    tw.restart();
    // The date moves between the restart and the boot, so the menu starts up already on the new
    // day.
    tw.clock().set({2026, 6, 2, 8, 0, 0});
    boot(15);
    settle();
    EXPECT_EQ(popup(), "popup_calendar");
    // Days count from zero, so 1 is the second tile.
    EXPECT_EQ(data().calendarData.currentCalendarDay->Value, 1);
}

TEST_F(DailyPopups, BelowTheCalendarsLevelNothingOpensByItself) {
    boot(3);
    settle(2);
    EXPECT_EQ(popup(), "");
    EXPECT_TRUE(data().calendarData.calRewardAvailable->Value) << "the gift waits for the button";
}

TEST_F(DailyPopups, AMissionIsCollectedOnceFromItsRow) {
    boot(15);
    settle();
    // At level 15 the calendar has opened by itself and must be out of the way before the missions
    // button is used.
    tap("btn_closeCalendar");
    settle();
    DailyMission* first = data().dailyMissionData.activeMissions.at(0);
    ASSERT_TRUE(tap("btn_dailyMissions"));
    settle();
    ASSERT_EQ(popup(), "popup_dailyMissions");
    ASSERT_TRUE(button("btn_collectMission1").has_value());
    EXPECT_FALSE(button("btn_collectMission1")->interactable);
    ASSERT_TRUE(tap("btn_closeMissions"));
    settle();
    // Progress comes from the mission's own event, raised while the popup is closed; a mission
    // that needs 3 gets three raises. Reopening the popup then shows the finished state.
    for (int i = 0; i < first->counterRequired; ++i) first->countedEvent->Raise();
    ASSERT_TRUE(tap("btn_dailyMissions"));
    settle();
    // Type 0 pays coins, 1 energy and anything else gems. The same choice is repeated after the
    // tap so both readings come from one variable.
    const int before = var(first->reward->currencyType == 0 ? "coins" : first->reward->currencyType == 1 ? "energy" : "gems").Value;
    ASSERT_TRUE(button("btn_collectMission1")->interactable);
    ASSERT_TRUE(tap("btn_collectMission1"));
    const int after = var(first->reward->currencyType == 0 ? "coins" : first->reward->currencyType == 1 ? "energy" : "gems").Value;
    EXPECT_GT(after, before);
    EXPECT_TRUE(first->isRewardClaimed);
    EXPECT_FALSE(button("btn_collectMission1").has_value()) << "the checkmark takes its place";
}

TEST_F(DailyPopups, TheGatherButtonCollectsTheIdlePot) {
    boot(3);
    settle();
    GiftsManager& gifts = *GiftsManager::instance;
    // Six hours away: a quarter of a day's pot.
    tw.clock().advance(6 * 3600);
    settle(0.2f);
    const int pot = gifts.pot();
    // 6 of 24 hours is a quarter, and the division drops any remainder.
    ASSERT_EQ(pot, gifts.cap() / 4);
    const int coins = var("coins").Value;
    ASSERT_TRUE(tap("btn_gatherCoins"));
    settle();
    ASSERT_EQ(popup(), "popup_earning") << "a quarter full: the popup";
    ASSERT_TRUE(tap("btn_collectEarnings"));
    EXPECT_EQ(var("coins").Value, coins + pot);
    EXPECT_EQ(gifts.pot(), 0);
    settle();
    EXPECT_EQ(popup(), "");
    // A little pot is gathered at once.
    tw.clock().advance(3600);
    settle(0.2f);
    const int small = gifts.pot();
    ASSERT_GT(small, 0);
    ASSERT_TRUE(tap("btn_gatherCoins"));
    // Checked straight after the tap, with no settling: one more hour is too little for the popup,
    // so the coins are paid directly.
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(var("coins").Value, coins + pot + small);
}

TEST_F(DailyPopups, GemsTradeForCoinsAndThePlusStepGrowsInAQuickRhythm) {
    boot(3);
    settle();
    var("gems").SetValue(40);
    ASSERT_TRUE(tap("btn_tradeGold"));
    settle();
    ASSERT_EQ(popup(), "popup_tradeGold");
    // The cast relies on the popup's name having just been asserted.
    auto& trade = static_cast<PopupCurrentTrade&>(*ui().currentPopup);
    EXPECT_EQ(trade.input, 1);
    settle(0.5f);
    std::vector<int> inputs;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(tap("btn_plus", 6));  // 0.1 s apart
        inputs.push_back(trade.input);
    }
    EXPECT_EQ(inputs, (std::vector<int>{2, 3, 4, 5, 6, 8})) << "1, 1, 1, 1, 1, then 2";
    settle(0.5f);
    // After half a second's pause the step is 1 again, so 8 becomes 7 and not 6.
    ASSERT_TRUE(tap("btn_minus"));
    EXPECT_EQ(trade.input, 7);
    const int coins = var("coins").Value;
    // Seven gems at 30 times the coin value of 5 give 1050 coins.
    EXPECT_EQ(trade.output, 7 * 30 * 5);
    ASSERT_TRUE(tap("btn_exchange"));
    EXPECT_EQ(var("gems").Value, 33);
    EXPECT_EQ(var("coins").Value, coins + 7 * 30 * 5);
}

TEST_F(DailyPopups, WithoutGemsTheTradeShowsOneGemsWorthAndCannotBeMade) {
    boot(3);
    settle();
    var("gems").SetValue(0);
    ASSERT_TRUE(tap("btn_tradeEnergy"));
    settle();
    EXPECT_TRUE(shown("btn_exchangeDisabled"));
    EXPECT_FALSE(shown("btn_exchange"));
    EXPECT_FALSE(button("btn_plus")->interactable);
    auto& trade = static_cast<PopupCurrentTrade&>(*ui().currentPopup);
    EXPECT_EQ(trade.input, 1);
    EXPECT_EQ(trade.output, 2);
    // Called directly because the button is hidden: the exchange itself must refuse, or the gems
    // would go below zero.
    trade.DoExchange();
    EXPECT_EQ(var("gems").Value, 0);
}

TEST_F(DailyPopups, TheWheelSpinsThreeTurnsStopsOnItsDrawAndPaysThePrizeWithTheRunsCoins) {
    boot(3);
    settle();
    FloatVariable& gauge = *lib().gatheredWheelOfFortune;
    gauge.SetValue(1);
    var("coinsRun").SetValue(120);
    auto& wheel = static_cast<WheelOfFortunePopup&>(*lib().Popup_WheelofFortune);
    ui().ShowPopup(&wheel);
    settle();
    ASSERT_TRUE(tap("btn_spinWheel"));
    EXPECT_FALSE(shown("btn_spinWheel"));
    // The prize is already drawn when the tap returns; the turning has to end on it.
    const int drawn = wheel.lastPrize;
    // These bounds come first because the draw is used below as an index into the tiles and the
    // rewards.
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 7);
    settle(6.5f);  // about 5.4 s of steps, each wait ending on a frame
    EXPECT_EQ(wheel.whereWheelLanded, drawn);
    EXPECT_TRUE(wheel.tiles[static_cast<size_t>(drawn)]->lit());
    settle(2.5f);
    ASSERT_TRUE(shown("btn_collectWheel"));
    const WheelRewards prize = data().wheelRewards[static_cast<size_t>(drawn)];
    const int coins = var("coins").Value, gems = var("gems").Value, energy = var("energy").Value;
    ASSERT_TRUE(tap("btn_collectWheel"));
    EXPECT_FLOAT_EQ(gauge.Value, 0.0f);
    const int n = prize.wheelRewardsNumbers;
    switch (prize.wheelRewardTypes) {
        // A coin prize multiplies the run's coins instead of adding to them: with n = 3 the
        // balance grows by 360, not 480. Energy and gem prizes pay n and the run's 120 coins
        // unmultiplied.
        case 0: EXPECT_EQ(var("coins").Value, coins + n * 120); break;
        case 1: EXPECT_EQ(var("energy").Value, energy + n); EXPECT_EQ(var("coins").Value, coins + 120); break;
        case 2: EXPECT_EQ(var("gems").Value, gems + n); EXPECT_EQ(var("coins").Value, coins + 120); break;
    }
    const int paidCoins = var("coins").Value, paidGems = var("gems").Value;
    // Collecting empties the gauge, so a half-full one would reveal a second collection even if no
    // currency moved.
    gauge.SetValue(0.5f);
    wheel.DoCollect(4);  // a late video answer pays nothing more
    EXPECT_EQ(var("coins").Value, paidCoins);
    EXPECT_EQ(var("gems").Value, paidGems);
    EXPECT_FLOAT_EQ(gauge.Value, 0.5f);
    settle(2);
    EXPECT_EQ(popup(), "");
}

}  // namespace
}  // namespace rs::testing
