// The gifts manager on the shipped data and run scene, with the fake clock:
// what each rule pays for a move of the clock, the pot's fill and cap, the
// energy refill while closed, the calendar's days.
#include "core/core_data.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "progression/app_data.h"
#include "progression/dailies/calendar_gift.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/game_data.h"
#include "progression/upgrade_data.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

using eng::LocalDateTime;

const LocalDateTime kBase{2026, 3, 10, 12, 0, 0};

struct Gifts : ::testing::Test {
    eng::testing::TestWorld tw;
    RunScene scene;
    int gemBonuses = 0;

    explicit Gifts(LocalDateTime start = kBase) {
        tw.clock().set(start);
        boot();
    }
    void boot() {
        eng::LogCapture quiet;
        EXPECT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
        RunSceneOptions options;
        options.clips = &musicClips();
        options.dataDir = dataDir();
        scene = buildRunScene(tw.world(), tw.assets(), options);
        asset<GameEvent>("spawnDailyDiamondsEvent").RegisterAction([this] { ++gemBonuses; });
        tw.frame();
    }
    void relaunch() {
        tw.restart();
        boot();
    }
    template <class T>
    T& asset(const std::string& name) {
        T* a = tw.assets().get<T>(name);
        if (!a) throw std::runtime_error("no asset " + name);
        return *a;
    }
    GiftsManager& gifts() { return *tw.world().findFirst<GiftsManager>(true); }
    GameData& data() { return *asset<AppData>("appData").data; }
    CalendarData& calendar() { return data().calendarData; }
    IntVariable& energy() { return asset<IntVariable>("energy"); }
    IntVariable& coins() { return asset<IntVariable>("coins"); }
    bool calendarAvailable() { return calendar().calRewardAvailable->Value; }
    int calendarDay() { return calendar().currentCalendarDay->Value; }
    bool magnetDue() { return data().shouldSpawnFreeMagnetOfferToday->Value; }
    int collectCalendar(int multiplier = 1) {
        return CollectCalendarGift(calendar(), gifts(), 1, multiplier, CurrencyEvents::From(tw.assets()), &tw.prefs());
    }
    // Takes everything today offers, so nothing is pending.
    void takeEverything() {
        tw.advance(1.0f);  // the gem bonus comes half a second after its day starts
        if (calendarAvailable()) collectCalendar();
        data().shouldSpawnFreeMagnetOfferToday->SetValue(false);
        gifts().CollectEarnings();
        energy().SetValue(0);
        gemBonuses = 0;
        tw.frame();
    }
    void moveClock(int64_t seconds) {
        tw.clock().advance(seconds);
        tw.advance(1.0f);
    }
};

TEST_F(Gifts, AFreshInstallOffersTheCalendarTheMagnetAndTheGemBonusOnItsFirstDay) {
    EXPECT_TRUE(calendarAvailable());
    EXPECT_EQ(calendarDay(), 0) << "the shipped day 6 moves on to the first tile";
    EXPECT_TRUE(magnetDue());
    EXPECT_EQ(gemBonuses, 0) << "half a second later";
    tw.advance(0.6f);
    EXPECT_EQ(gemBonuses, 1);
    EXPECT_EQ(gifts().pot(), 0) << "the pot starts filling at the first launch";
    EXPECT_EQ(gifts().cap(), 432) << "half a coin a second for a day at the first level of the cap";
}

TEST_F(Gifts, EachClockMoveAgainstWhatEachRulePays) {
    const int64_t hour = 3600, day = 24 * hour;
    const struct {
        const char* move;
        int64_t seconds;
        bool newDay;  // calendar, magnet and gem bonus come back
        int pot;      // 432 a day
        int energy;   // one point per 120 s from 0, up to 50
    } rows[] = {
        {"a minute", 60, false, 0, 0},
        {"an hour", hour, false, 18, 30},
        {"to just past midnight", 12 * hour + 1, true, 216, 50},
        {"a day", day, true, 432, 50},
        {"a week", 7 * day, true, 432, 50},
        {"a year", 365 * day, true, 432, 50},
        {"back an hour", -hour, false, 0, 0},
        {"back a day", -day, false, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.move);
        takeEverything();
        const int dayBefore = calendarDay();
        moveClock(r.seconds);
        EXPECT_EQ(calendarAvailable(), r.newDay);
        EXPECT_EQ(calendarDay(), r.newDay ? (dayBefore + 1) % 7 : dayBefore);
        EXPECT_EQ(magnetDue(), r.newDay);
        EXPECT_EQ(gemBonuses, r.newDay ? 1 : 0);
        EXPECT_EQ(gifts().pot(), r.pot);
        EXPECT_EQ(energy().Value, r.energy);
        // Stays paid: another hour on the same clock adds nothing daily.
        tw.advance(1.0f);
        EXPECT_EQ(gemBonuses, r.newDay ? 1 : 0);
        // Put the day's stamps back to the base for the next row.
        for (StringVariable* s : {calendar().lastCalendarRewardTime, data().lastFreeMagnetTime,
                                  data().lastDailyGemBonusTime, data().energyConfig.lastEnergyRewardTime})
            s->SetValue(kBase.toText());
        tw.prefs().setString(GiftsManager::kEarningsStampKey, kBase.toText());
        tw.prefs().flush();
        tw.clock().set(kBase);
        relaunch();
    }
}

TEST_F(Gifts, AClockSetBackAndForwardAgainNeverPaysTheSameTimeTwice) {
    takeEverything();
    const int64_t hour = 3600;
    // A full day's pot, collected.
    moveClock(24 * hour);
    EXPECT_EQ(gifts().pot(), 432);
    coins().SetValue(0);
    coins().ApplyChange(gifts().pot());
    gifts().CollectEarnings();
    // The clock goes back 23 hours: the collect there must not restart the pot from then.
    moveClock(-23 * hour);
    EXPECT_EQ(gifts().pot(), 0);
    gifts().CollectEarnings();
    moveClock(23 * hour);
    EXPECT_EQ(gifts().pot(), 0) << "back where the last collect was";
    moveClock(hour);
    EXPECT_EQ(gifts().pot(), 18);
    // The calendar, back a day after its collection and forward again: one gift per day.
    ASSERT_TRUE(calendarAvailable());
    EXPECT_GT(collectCalendar(), 0);
    moveClock(-24 * hour);
    EXPECT_FALSE(calendarAvailable());
    moveClock(24 * hour);
    EXPECT_FALSE(calendarAvailable());
    EXPECT_EQ(collectCalendar(), 0);
}

TEST_F(Gifts, ThePotFillsInAStraightLineToItsCapAndACapUpgradeRecomputesItAtOnce) {
    gifts().minutesToFillDailyEarnings = 2;
    gifts().maxDailyEarningsUpgrade = nullptr;  // the cap is set by hand here
    asset<IntVariable>("dailyEarningsMax").SetValue(1000);
    takeEverything();
    const struct {
        int64_t at;
        int pot;
    } curve[] = {{0, 0}, {30, 250}, {60, 500}, {119, 991}, {120, 1000}, {600, 1000}};
    int64_t now = 0;
    for (const auto& c : curve) {
        tw.clock().advance(c.at - now);
        now = c.at;
        tw.frame();
        EXPECT_EQ(gifts().pot(), c.pot) << c.at << " s";
    }
    gifts().CollectEarnings();
    EXPECT_EQ(gifts().pot(), 0);

    // The shipped cap follows its upgrade: a level more, a higher cap and pot at once.
    gifts().maxDailyEarningsUpgrade = &asset<UpgradeData>("dailyEarningsCap");
    gifts().minutesToFillDailyEarnings = 1440;
    tw.clock().advance(12 * 3600);
    gifts().UpdateMaxDailyEarnings();
    const int cap = gifts().cap(), pot = gifts().pot();
    EXPECT_EQ(cap, 432);
    EXPECT_EQ(pot, 216);
    asset<UpgradeData>("dailyEarningsCap").Upgrade();
    tw.frame();
    EXPECT_GT(gifts().cap(), cap);
    EXPECT_EQ(gifts().pot(), gifts().cap() / 2);
}

TEST_F(Gifts, EnergyRefillsWhileTheGameIsClosedUpToTheLimit) {
    takeEverything();
    const struct {
        int energy;
        int64_t closedFor;
        int after;
    } rows[] = {{0, 3600, 30}, {48, 3600, 50}, {50, 3600, 50}, {70, 3600, 70}, {10, 119, 10}, {10, 121, 11}};
    for (const auto& r : rows) {
        energy().SetValue(r.energy);
        data().energyConfig.lastEnergyRewardTime->SetValue(tw.clock().nowLocal().toText());
        tw.clock().advance(r.closedFor);
        relaunch();
        EXPECT_EQ(energy().Value, r.after) << r.energy << " closed for " << r.closedFor << " s";
    }
    // The next point is a whole period after the refill, not what was left of one.
    energy().SetValue(0);
    data().energyConfig.lastEnergyRewardTime->SetValue(tw.clock().nowLocal().toText());
    tw.clock().advance(150);
    relaunch();
    EXPECT_EQ(energy().Value, 1);
    tw.frame();
    EXPECT_EQ(gifts().secondsToNextEnergy(), 120);
    tw.clock().advance(119);
    tw.frame();
    EXPECT_EQ(energy().Value, 1);
    EXPECT_EQ(gifts().secondsToNextEnergy(), 1);
    tw.clock().advance(1);
    tw.frame();
    EXPECT_EQ(energy().Value, 2);
}

TEST_F(Gifts, TheCalendarMovesOnOnePerCollectedDayMissedDaysIncludedAndWrapsAfterTheSeventh) {
    EXPECT_EQ(calendarDay(), 0);
    EXPECT_EQ(collectCalendar(), 60) << "the first day's coins";
    const int64_t day = 24 * 3600;
    std::vector<int> days;
    for (int i = 0; i < 8; ++i) {
        // Three days away (nothing moves while away), then one more with the game open.
        tw.clock().advance(i % 2 ? 3 * day : day);
        relaunch();
        EXPECT_TRUE(calendarAvailable());
        days.push_back(calendarDay());
        tw.clock().advance(day);  // uncollected, the gift holds its day
        tw.frame();
        EXPECT_EQ(calendarDay(), days.back());
        EXPECT_GT(collectCalendar(), 0);
    }
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    // Four times the gift after the video: day 2 is 100 coins.
    tw.clock().advance(day);
    tw.frame();
    ASSERT_EQ(calendarDay(), 2);
    EXPECT_EQ(collectCalendar(4), 400);
}

struct NewYearGifts : Gifts {
    NewYearGifts() : Gifts(LocalDateTime{2027, 1, 1, 9, 0, 0}) {}
};

TEST_F(NewYearGifts, AFreshInstallOnTheFirstOfJanuaryGetsItsDailiesAtOnce) {
    EXPECT_TRUE(calendarAvailable());
    EXPECT_TRUE(magnetDue());
    EXPECT_EQ(data().dailyMissionData.activeMissions.size(), 3u);
}

}  // namespace
}  // namespace rs::testing
