// Boss levels and hero unlocks: by level, by video key, and the key itself.
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "progression/app_data.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Loads a small set of levels and heroes and checks which levels count as boss levels and which
// heroes are unlocked. The unlock answer combines the hero's own settings, the level passed in and
// a stored integer that marks a watched video. Tests pick heroes by their index in the table
// below, so its order matters. The assets are looked up afresh on each call, which keeps the
// helpers usable after a relaunch.
struct Unlocks : Progression {
    void SetUp() override {
        declare = [this] {
            asset("LevelDefinition", "normal", {{"startingLevel", 1}});
            asset("LevelDefinition", "boss", {{"startingLevel", 5}, {"isBossLevel", true}});
            asset("LevelDefinition", "after", {{"startingLevel", 6}});
            asset("Config", "config", {{"levelConfig", {{"levelDefinitions", Json::array({"normal", "boss", "after"})}}}});
            auto hero = [](const char* n, bool start, bool ad, int unlock) {
                return Json{{"vikingName", n}, {"unlockedFromStart", start}, {"isAd", ad}, {"unlockLevel", unlock}};
            };
            asset("Assets", "heroes",
                  {{"characters", Json::array({hero("Start", true, false, 0), hero("Plain", false, false, 5),
                                               hero("Video", false, true, 5), hero("StartVideo", true, true, 9)})}});
            asset("AppData", "appData", {{"assets", "heroes"}, {"config", "config"}});
        };
        load();
    }
    AppData& app() { return get<AppData>("appData"); }
    const Assets::Characters& hero(int i) { return get<Assets>("heroes").characters[static_cast<size_t>(i)]; }
};

TEST_F(Unlocks, BossLevelsComeFromTheLevelDefinitions) {
    EXPECT_FALSE(app().IsBossLevel(0));
    // A definition holds from its starting level until the next one begins, so level 4 still
    // belongs to "normal".
    EXPECT_FALSE(app().IsBossLevel(4));
    EXPECT_TRUE(app().IsBossLevel(5));
    EXPECT_FALSE(app().IsBossLevel(6));
    EXPECT_FALSE(app().IsBossLevel(-3));  // no definition
    app().config = nullptr;
    EXPECT_FALSE(app().IsBossLevel(0));  // level 0 never asks
    EXPECT_FALSE(app().IsBossLevel(5));
}

TEST_F(Unlocks, HeroesUnlockOnceTheirLevelIsPassedAndVideoHeroesAlsoNeedTheirVideo) {
    const struct {
        int hero;
        int level;
        int videoKey;  // stored under name + "_ad"; -1: nothing stored
        bool unlocked;
    } rows[] = {
        {0, 1, -1, true},  {0, 0, -1, true},    // from the start, at every level
        {3, 1, -1, true},                       // from the start wins over the video
        {1, 5, -1, false}, {1, 6, -1, true},    // the unlock level itself is still locked
        {2, 6, -1, false}, {2, 6, 0, false},    // passed, video not watched
        {2, 6, 1, true},   {2, 5, 1, false},    // watched, but the level not yet passed
        {2, 9, 2, false},                       // only exactly 1 counts
    };
    for (const auto& r : rows) {
        const std::string key = AppData::AdUnlockKey(hero(r.hero));
        // The rows share one prefs store; clearing the key first makes -1 mean nothing stored,
        // whatever row ran before.
        tw.prefs().remove(key);
        if (r.videoKey >= 0) tw.prefs().setInt(key, r.videoKey);
        EXPECT_EQ(app().IsCharacterUnlocked(r.level, hero(r.hero)), r.unlocked)
            << hero(r.hero).vikingName << " at level " << r.level << ", key " << r.videoKey;
    }
}

TEST_F(Unlocks, AWatchedVideoIsStoredAtOnceAndOnlyForVideoHeroes) {
    EXPECT_EQ(AppData::AdUnlockKey(hero(2)), "Video_ad");
    EXPECT_TRUE(app().SetAdWatched(hero(2)));
    // Nothing is left waiting for a later save, so the value survives the relaunch that follows.
    EXPECT_FALSE(tw.prefs().hasPendingChanges());
    relaunch();
    EXPECT_EQ(tw.prefs().getInt("Video_ad"), 1);
    EXPECT_TRUE(app().IsCharacterUnlocked(6, hero(2)));

    eng::LogCapture log;
    // A hero without a video is refused: the call returns false, logs an error and writes no key.
    EXPECT_FALSE(app().SetAdWatched(hero(1)));
    EXPECT_FALSE(tw.prefs().has("Plain_ad"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "not unlocked by video"));
}

TEST_F(Unlocks, TheForceSwitchUnlocksEveryHeroAfterTheFirstLevel) {
    // The switch replaces the usual rules instead of adding to them: at level 1 even the hero
    // unlocked from the start is locked, and at level 2 the video hero needs no video.
    Assets::s_forceCharactersUnlocked = true;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(app().IsCharacterUnlocked(1, hero(i))) << i;
        EXPECT_TRUE(app().IsCharacterUnlocked(2, hero(i))) << i;
    }
    // The switch is static and would carry over into later tests. The EXPECT checks above don't
    // leave the test on failure, so this line is still reached.
    Assets::s_forceCharactersUnlocked = false;
}

}  // namespace
}  // namespace rs::testing
