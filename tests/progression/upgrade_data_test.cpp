// Upgrade levels: where they are loaded from, what is saved, overrides,
// the hard cap and the designer check.
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// The tests declare one upgrade "u" with a default level of 3, a current key and a former key, and
// then vary its fields or the stored keys. The counter shows how often its upgrade event was
// raised.
struct Upgrades : Progression {
    int raised = 0;
    void declareUpgrade(Json extra = Json::object()) {
        // The declaration is kept as a function because relaunch() runs it again on the new world.
        // It holds its own copy of extra, which would otherwise be gone by then.
        declare = [this, extra] {
            asset("GameEvent", "upgraded");
            asset("AddFormula", "plus2", {{"value", 2}});
            Json fields = {{"defaultLevel", 3},       {"isPersistent", true},     {"prefsName", "lvl_new"},
                           {"fomerlyPrefsName", "lvl_old"}, {"onUpgradeEvent", "upgraded"}};
            // Keys in extra replace the defaults above, so passing isPersistent as false overrides
            // the true set here.
            fields.update(extra);
            upgrade("u", fields);
        };
        load();
        // This can only be done once loading has created the event. relaunch() does not repeat it,
        // so raised counts upgrades made before a relaunch.
        get<GameEvent>("upgraded").RegisterAction([this] { ++raised; });
    }
    UpgradeData& u() { return get<UpgradeData>("u"); }
};

TEST_F(Upgrades, TheLevelComesFromTheKeyThenTheFormerKeyThenTheDefault) {
    const struct {
        const char* stored;  // which keys hold a level before launch
        int expected;
    } rows[] = {{"", 3}, {"old", 8}, {"new", 5}, {"both", 5}};
    for (const auto& r : rows) {
        // The stored keys outlive restart(), so without this a row would still see the levels of
        // the row before it.
        tw.prefs().removeAll();
        const std::string s = r.stored;
        if (s == "old" || s == "both") tw.prefs().setInt("lvl_old", 8);
        if (s == "new" || s == "both") tw.prefs().setInt("lvl_new", 5);
        // Without the flush the keys would be lost in restart() and each row would load the
        // default 3.
        tw.prefs().flush();
        tw.restart();
        registerCoreAssetTypes(tw.assets());
        declareUpgrade();
        EXPECT_EQ(u().currentLevel(), r.expected) << "stored: " << s;
    }
}

TEST_F(Upgrades, AnUpgradeSavesUnderTheNewKeyOnlyAndSurvivesARelaunch) {
    tw.prefs().setInt("lvl_old", 8);
    tw.prefs().flush();
    declareUpgrade();
    // The level loaded from the former key is 8, so the upgrade gives 9. It is written to lvl_new
    // while lvl_old keeps its 8.
    EXPECT_TRUE(u().Upgrade());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(tw.prefs().getInt("lvl_new"), 9);
    EXPECT_EQ(tw.prefs().getInt("lvl_old"), 8);
    relaunch();  // memory prefs lose whatever was not flushed
    EXPECT_EQ(u().currentLevel(), 9);
    // Clearing removes the saved 9 but not the former key, so the next launch finds 8 and does not
    // drop to the default 3.
    u().Clear();
    relaunch();
    EXPECT_EQ(u().currentLevel(), 8);  // back to the former key
}

TEST_F(Upgrades, ANonPersistentUpgradeIgnoresTheStoreWhenLoaded) {
    tw.prefs().setInt("lvl_new", 5);
    tw.prefs().flush();
    declareUpgrade({{"isPersistent", false}});
    EXPECT_EQ(u().currentLevel(), 3);
    u().Load();  // asked explicitly, it reads the store
    EXPECT_EQ(u().currentLevel(), 5);
}

TEST_F(Upgrades, AnOverrideMapsTheRawLevelAndUpgradingStartsFromTheOverriddenOne) {
    declareUpgrade({{"overrideLevelWithFormula", true}, {"levelOverrideFormula", "plus2"}});
    EXPECT_EQ(u().rawLevel(), 3);
    EXPECT_EQ(u().currentLevel(), 5);
    // The raw 3 reads as 3 + 2 = 5. Upgrading stores 5 + 1 = 6 as the new raw level, which then
    // reads as 8, so one upgrade moves the visible level by three.
    u().Upgrade();
    EXPECT_EQ(u().rawLevel(), 6);
    EXPECT_EQ(u().currentLevel(), 8);
    EXPECT_EQ(tw.prefs().getInt("lvl_new"), 8);  // the overridden level is what is stored
}

TEST_F(Upgrades, TheHardCapStopsUpgrades) {
    declareUpgrade({{"hasHardCap", true}, {"maxLevel", 4}});
    EXPECT_TRUE(u().CanUpgradeNext());
    EXPECT_TRUE(u().Upgrade());
    EXPECT_FALSE(u().CanUpgradeNext());
    // The first upgrade went from 3 to the cap of 4. This refused one must not raise the event
    // either, which is why raised stays at 1.
    EXPECT_FALSE(u().Upgrade());
    EXPECT_EQ(u().currentLevel(), 4);
    EXPECT_EQ(raised, 1);
    // The flag is consulted on each call, so lifting the cap on a loaded upgrade takes effect at
    // once.
    u().hasHardCap = false;
    EXPECT_TRUE(u().CanUpgradeNext());
}

TEST_F(Upgrades, AnOverrideFlagWithoutFormulaIsReportedAndReadsTheRawLevel) {
    // The capture has to start before the declaration, because the error is logged while the
    // assets load.
    eng::LogCapture log;
    declareUpgrade({{"overrideLevelWithFormula", true}});
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, UpgradeData::kOverrideWithoutFormula));
    EXPECT_FALSE(u().OnValidate());
    EXPECT_EQ(u().currentLevel(), 3);
}

TEST_F(Upgrades, AnOverrideThatComesBackToItselfReadsTheRawLevel) {
    declare = [this] {
        // Reading the level of "loop" asks ownLevel, which asks "loop" for its level again. The
        // read must break that circle and answer with the raw 6.
        asset("UpgradeLevelFormula", "ownLevel", {{"data", "loop"}});
        upgrade("loop", {{"defaultLevel", 6}, {"overrideLevelWithFormula", true}, {"levelOverrideFormula", "ownLevel"}});
    };
    load();
    eng::LogCapture log;
    EXPECT_EQ(get<UpgradeData>("loop").currentLevel(), 6);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "comes back to itself"));
}

TEST_F(Upgrades, FollowersTrackTheirLeader) {
    declare = [this] {
        upgrade("leader", {{"defaultLevel", 2}, {"prefsName", "leader"}});
        asset("UpgradeLevelFormula", "leaderLevel", {{"data", "leader"}});
        // The follower's override formula reads the leader's level, so it moves from 2 to 3 with
        // the leader and needs no upgrade of its own.
        upgrade("follower", {{"overrideLevelWithFormula", true}, {"levelOverrideFormula", "leaderLevel"}});
    };
    load();
    auto& follower = get<UpgradeData>("follower");
    EXPECT_EQ(follower.currentLevel(), 2);
    get<UpgradeData>("leader").Upgrade();
    EXPECT_EQ(follower.currentLevel(), 3);
    follower.setCurrentLevel(40);  // its own raw level does not matter
    EXPECT_EQ(follower.currentLevel(), 3);
}

}  // namespace
}  // namespace rs::testing
