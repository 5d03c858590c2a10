// The player data: every field persists, the sound and vibration switches,
// the daily missions' storage and draw, the shipped calendar and wheel.
#include <set>

#include "core/core_data.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "progression/app_data.h"
#include "progression/game_data.h"
#include "progression/time_utils.h"
#include "tests/core/core_test_support.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Loads the shipped core data into a test world, changes the player's values, restarts and checks
// what comes back, then does the same for daily missions on small hand-written assets. Both
// fixtures use the same cycle: load, write through the assets or straight into the prefs,
// relaunch, and look the assets up again by name. The prefs carry state across the restart, so a
// test that writes them directly flushes before it relaunches. StoredPlayerData depends on the
// real data files, while Missions authors its own pools and only needs the log kept quiet.
struct StoredPlayerData : ::testing::Test {
    eng::testing::TestWorld tw;
    StoredPlayerData() { load(); }
    // The load gets the test world's own prefs and clock, so whatever a test stores is what the
    // next load reads. A failed load is reported here but does not stop the test.
    void load() { EXPECT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock())); }
    // Callers must fetch data() again afterwards, as the persistence test does with its second
    // Fields, instead of keeping pointers from before the restart.
    void relaunch() {
        tw.restart();
        load();
    }
    // Goes through AppData's own link instead of looking the player data up by name, so that link
    // is exercised as well.
    GameData& data() { return *tw.assets().get<AppData>("appData")->data; }
};

// Every value asset the player data points at, by field.
struct Fields {
    // Order matters in these lists: the restart test gives each number and stamp a value by its
    // position and expects it back at the same position.
    std::vector<IntVariable*> ints;
    std::vector<BoolVariable*> bools;
    std::vector<StringVariable*> stamps;
};
// The lists are written by hand, so a new persistent field is covered only once it is added here.
Fields fieldsOf(GameData& d) {
    return {{d.playerData.currentViking, d.calendarData.currentCalendarDay, d.dailyFreeCoinGiftsShop,
             d.dailyFreeEnergyGiftsShop, d.infiniteModeTriesLeft, d.currentLevel, d.winCount, d.loseCount,
             d.winStreak, d.loseStreak},
            {d.calendarData.calRewardAvailable, d.calendarData.calDayAlreadyRaised, d.shouldSpawnFreeMagnetOfferToday,
             d.dailyMissionsUnlocked},
            {d.calendarData.lastCalendarRewardTime, d.shopData.lastDailyFreeGiftsResetTime,
             d.energyConfig.lastEnergyRewardTime, d.dailyMissionData.lastDailyMissionResetTime, d.lastFreeMagnetTime,
             d.infiniteModeLastResetTime, d.lastDailyGemBonusTime}};
}

TEST_F(StoredPlayerData, EveryPlayerDataFieldIsWiredAndSurvivesARestartUnderItsOwnKey) {
    Fields f = fieldsOf(data());
    std::set<std::string> keys;
    int n = 0;  // small values fit every field's stored range (the calendar day is 0..6)
    for (IntVariable* v : f.ints) {
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isPersistent) << v->name();
        keys.insert(v->prefsName);
        // The remainder is taken before the addition, so the ten numbers get 1 to 6 and then 1 to
        // 4. The calendar day is second and gets 2, which is within its range.
        v->SetValue(1 + n++ % 6);
    }
    for (BoolVariable* v : f.bools) {
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isPersistent) << v->name();
        keys.insert(v->prefsName);
        // Flipping the default means a value that was never stored cannot pass for one that was
        // restored.
        v->SetValue(!v->DefaultValue);
    }
    for (StringVariable* v : f.stamps) {
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isPersistent) << v->name();
        keys.insert(v->prefsName);
        // n runs on from the numbers, so the seven stamps start at n = 10 and get the days 02 to
        // 08. The remainder by 9 keeps the day to one digit after the fixed 0.
        v->SetValue("2026-01-0" + std::to_string(1 + n++ % 9) + " 10:00:00");
    }
    // The set merges equal names, so two fields sharing a key would leave fewer than the 21
    // entries expected. Such fields would overwrite each other's stored value.
    EXPECT_EQ(keys.size(), f.ints.size() + f.bools.size() + f.stamps.size()) << "keys must differ";
    // The two switches are not value assets, so they are checked apart from the lists. They are on
    // by default, which makes off the value that proves storage.
    data().setSfxState(false);
    data().setVibrationState(false);

    relaunch();
    Fields g = fieldsOf(data());
    // Counting from zero again repeats the sequence used when writing. The switches in between
    // never advance n, so the stamps line up too.
    n = 0;
    for (IntVariable* v : g.ints) EXPECT_EQ(v->Value, 1 + n++ % 6) << v->name();
    for (BoolVariable* v : g.bools) EXPECT_EQ(v->Value, !v->DefaultValue) << v->name();
    for (StringVariable* v : g.stamps)
        EXPECT_EQ(v->Value, "2026-01-0" + std::to_string(1 + n++ % 9) + " 10:00:00") << v->name();
    EXPECT_FALSE(data().sfxState());
    EXPECT_FALSE(data().vibrationState());
}

TEST_F(StoredPlayerData, SoundAndVibrationAreOnUnlessAZeroIsStored) {
    EXPECT_TRUE(data().sfxState());
    EXPECT_TRUE(data().vibrationState());
    data().setSfxState(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(tw.prefs().getInt(GameData::kSoundKey, -1), 0);
    // The setter must leave nothing waiting to be written, so the choice does not depend on a
    // later flush.
    EXPECT_FALSE(tw.prefs().hasPendingChanges());
    const struct {
        int stored;
        // Only an exact 0 means off. Other numbers, negative ones included, read as on.
        bool on;
    } rows[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& r : rows) {
        // Writing the pref directly reaches values such as 2 and -1 that a true or false setter
        // cannot express.
        tw.prefs().setInt(GameData::kVibrationKey, r.stored);
        EXPECT_EQ(data().vibrationState(), r.on) << r.stored;
    }
    tw.prefs().setString(GameData::kSoundKey, "0");  // another type reads as absent
    EXPECT_TRUE(data().sfxState());
}

TEST_F(StoredPlayerData, TheCalendarHasSevenDaysAndTheWheelEightSlices) {
    const GameData& d = data();
    // The sizes are asserted because the checks on slices 7 and 0 below would index past the end
    // of a shorter list.
    ASSERT_EQ(d.calendarData.calendarRewards.size(), size_t(CalendarData::kDays));
    ASSERT_EQ(d.wheelRewards.size(), size_t(WheelRewards::kSlices));
    for (const CalendarRewards& r : d.calendarData.calendarRewards) {
        EXPECT_GE(r.calendarRewardTypes, 0);
        EXPECT_LE(r.calendarRewardTypes, 2);
        EXPECT_GT(r.calendarRewardsNumbers, 0);
        EXPECT_FALSE(r.rewardSprite.empty());
    }
    for (const WheelRewards& w : d.wheelRewards) EXPECT_GT(w.wheelRewardsNumbers, 0);
    // The eighth slice is never drawn; it repeats the first one's prize.
    EXPECT_EQ(d.wheelRewards[7].wheelRewardTypes, d.wheelRewards[0].wheelRewardTypes);
    EXPECT_EQ(d.wheelRewards[7].wheelRewardsNumbers, d.wheelRewards[0].wheelRewardsNumbers);
    EXPECT_EQ(d.calendarData.AfterWhichLevelAvailable, 15);
}

// Missions in code: pools {a1, a2}, {b1}, {c1, c2, c3}.
struct Missions : Progression {
    std::string storedBefore;
    void SetUp() override {
        // Authoring is kept in a callback because load() needs it to build the assets, and a
        // relaunch has to build them again.
        declare = [this] {
            for (const char* m : {"a1", "a2", "b1", "c1", "c2", "c3"}) {
                const std::string counter = std::string(m) + "Count";
                // The pref key equals the counter's asset name, which lets a test preset progress
                // by writing "a1Count" directly.
                asset("IntVariable", counter, {{"isPersistent", true}, {"prefsName", counter}});
                asset("DailyMission", m, {{"counterVariable", counter}});
            }
            asset("StringVariable", "drawn", {{"isPersistent", true}, {"prefsName", "drawn"}});
            asset("GameData", "gameData",
                  {{"dailyMissionData",
                    {{"missionsPool1", Json::array({"a1", "a2"})},
                     {"missionsPool2", Json::array({"b1"})},
                     {"missionsPool3", Json::array({"c1", "c2", "c3"})},
                     {"lastDailyMissionResetTime", "drawn"}}}});
        };
        eng::LogCapture quiet;  // the calendar and wheel are not authored here
        load();
    }
    DailyMissionData& missions() { return get<GameData>("gameData").dailyMissionData; }
    DailyMission& mission(const std::string& n) { return get<DailyMission>(n); }
    // Every mission's stored counter set to `n`.
    void countAll(int n) {
        for (const char* m : {"a1", "a2", "b1", "c1", "c2", "c3"}) mission(m).counterVariable->SetValue(n);
    }
    // Names are compared instead of pointers because they stay meaningful across a relaunch.
    std::vector<std::string> activeNames() {
        std::vector<std::string> out;
        for (DailyMission* m : missions().activeMissions) out.push_back(m->name());
        return out;
    }
    void relaunchQuietly() {
        eng::LogCapture quiet;
        relaunch();
    }
};

TEST_F(Missions, TheDrawTakesOneFromEachPoolStoresTheNamesAndRestoresThemInOrder) {
    EXPECT_FALSE(tw.prefs().has(DailyMissionData::kActiveMissionsKey));
    EXPECT_TRUE(missions().activeMissions.empty());
    // The counters start away from zero so that the reset made by the draw can be seen.
    countAll(5);
    missions().Reset(tw.world().random().gameplay);
    const std::vector<std::string> drawn = activeNames();
    ASSERT_EQ(drawn.size(), 3u);
    // The pick inside a pool is random, so only the pool's letter is checked. The middle pool
    // holds one mission, which makes b1 certain.
    EXPECT_EQ(drawn[0][0], 'a');
    EXPECT_EQ(drawn[1], "b1");
    EXPECT_EQ(drawn[2][0], 'c');
    for (DailyMission* m : missions().activeMissions) {
        EXPECT_TRUE(m->active());
        EXPECT_EQ(m->rawCounter(), 0);  // the draw starts each from its default
    }
    // The expected text is a JSON array in pool order, such as ["a1","b1","c2"].
    eng::Json stored = eng::Json::array();
    for (const std::string& n : drawn) stored.push_back(n);
    EXPECT_EQ(tw.prefs().getString(DailyMissionData::kActiveMissionsKey), stored.dump());

    // A progress of 2 separates restoring from drawing again, which would put the counters back to
    // 0.
    for (DailyMission* m : missions().activeMissions) m->counterVariable->SetValue(2);
    relaunchQuietly();
    EXPECT_EQ(activeNames(), drawn);
    for (DailyMission* m : missions().activeMissions) {
        EXPECT_TRUE(m->active());
        EXPECT_EQ(m->rawCounter(), 2);  // restoring keeps their progress
    }
    missions().Load();  // a second load does not stack a second copy
    EXPECT_EQ(activeNames(), drawn);
}

TEST_F(Missions, ADrawResetsAndDeactivatesYesterdaysMissions) {
    tw.prefs().setString(DailyMissionData::kActiveMissionsKey, R"(["a2","b1","c3"])");
    // The hand-written set has to be flushed before the restart for the relaunch to find it.
    tw.prefs().flush();
    relaunchQuietly();
    countAll(4);
    missions().Reset(tw.world().random().gameplay);
    int active = 0;
    // Summing the flags catches leftovers: if a1 were drawn while yesterday's a2 stayed active,
    // the total would be 4.
    for (const char* n : {"a1", "a2", "b1", "c1", "c2", "c3"}) active += mission(n).active();
    EXPECT_EQ(active, 3);
    EXPECT_TRUE(mission("b1").active());
    EXPECT_EQ(mission("b1").rawCounter(), 0);  // yesterday's, drawn again: from its default
}

TEST_F(Missions, AStoredSetNamingAMissionNoPoolHoldsIsDroppedAndDrawnAgain) {
    const struct {
        const char* stored;
        int a1Resets;  // a1 is appended before the bad entry is met, then cleared
    } rows[] = {{R"(["a1","gone","c1"])", 1}, {"not json", 0}, {R"(["a1", 3])", 1}};
    for (const auto& r : rows) {
        tw.prefs().setString(DailyMissionData::kActiveMissionsKey, r.stored);
        // A filled stamp gives the failed restore something to empty.
        tw.prefs().setString("drawn", "2026-03-14 09:00:00");
        tw.prefs().setInt("a1Count", 3);
        tw.prefs().flush();
        relaunchQuietly();
        EXPECT_TRUE(missions().activeMissions.empty()) << r.stored;
        EXPECT_FALSE(mission("a1").active()) << r.stored;
        // Text that is not JSON names no mission, so a1 is never touched and keeps its stored 3.
        // In the other rows a1 was already taken in, and clearing it resets the count.
        EXPECT_EQ(mission("a1").rawCounter(), r.a1Resets ? 0 : 3) << r.stored;
        // The draw stamp is emptied, so today's check draws at once.
        EXPECT_TRUE(TimeUtils::IsDayChanged(&get<StringVariable>("drawn"), tw.clock())) << r.stored;
    }
}

TEST_F(Missions, NoStoredSetRestoresNothingAndNothingIsReadyToClaim) {
    relaunchQuietly();
    EXPECT_TRUE(missions().activeMissions.empty());
    EXPECT_FALSE(missions().IsAnyReadyToClaim());
    // The pools are joined in order, 2 + 1 + 3 missions, so a1 comes first and c3 last.
    EXPECT_EQ(missions().GetAllMissions().size(), 6u);
    EXPECT_EQ(missions().GetAllMissions().front()->name(), "a1");
    EXPECT_EQ(missions().GetAllMissions().back()->name(), "c3");
}

}  // namespace
}  // namespace rs::testing
