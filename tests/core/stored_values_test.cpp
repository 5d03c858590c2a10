// Values read back from the preference store are checked against their
// range: a damaged or edited store is clamped, with one warning a value, and
// the game starts and plays on it.
#include <climits>

#include "core/int_variable.h"
#include "engine/services/log.h"
#include "progression/upgrade_data.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// Writes raw integers into the preference store, relaunches the game and checks what the value
// assets and upgrades then hold. Out-of-range numbers must come back clamped, with one warning
// naming the asset, and still allow a run to start; valid ones must come back unchanged. In both
// tests the store is flushed and the log capture opened before the relaunch, so that the capture
// covers the loading.
struct StoredValues : Run {
    int levelCount() { return static_cast<int>(config().levelConfig.levelDefinitions.size()); }
};

TEST_F(StoredValues, OutOfRangeEntriesAreClampedWithOneWarningAndTheGameStartsOnThem) {
    struct Case {
        const char* key;
        const char* asset;  // the value asset or upgrade it belongs to
        int stored;
        int expected;  // -1: the level count
    };
    const Case cases[] = {
        {"coins", "coins", -50, 0},
        {"currentLevel", "currentLevel", 0, 1},
        {"currentLevel", "currentLevel", INT_MIN, 1},
        {"currentLevel", "currentLevel", 99999, -1},
        {"currentViking", "currentViking", -3, 0},
        {"winStreak", "winStreak", -1, 0},
        {"currentCalendarDay", "currentCalendarDay", 40, 6},
        {"upgrade_Bjorn", "bjornUpgrade", INT_MAX - 1, UpgradeData::kMaxLevel},
        {"upgrade_coinValue", "coinValue", -7, 0},
    };
    for (const Case& c : cases) {
        tw.prefs().setInt(c.key, c.stored);
        ASSERT_TRUE(tw.prefs().flush());
        eng::LogCapture log;
        relaunch();
        // The upper limit of currentLevel follows the shipped config, so 99999 is expected to come
        // back as the number of level definitions.
        const int expected = c.expected == -1 ? levelCount() : c.expected;
        // The asset's type picks the reader: bjornUpgrade is found as UpgradeData, while coins is
        // not and is read as an IntVariable.
        const int read = tw.assets().get<UpgradeData>(c.asset) ? asset<UpgradeData>(c.asset).rawLevel()
                                                                : value(c.asset).Value;
        EXPECT_EQ(read, expected) << c.key << " stored as " << c.stored;
        size_t warnings = 0;
        for (const eng::LogLine& l : log.lines())
            if (l.level == eng::LogLevel::Warn && l.text.find("'" + std::string(c.asset) + "'") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 1u) << c.key << " stored as " << c.stored;

        value("energy").SetValue(100);  // every case starts a paid run
        holdFinger();
        start();
        tw.advance(2);
        EXPECT_TRUE(game().isGameStarted) << c.key << " stored as " << c.stored;
        // Takes the damaged entry out so that it is not carried into the next case's relaunch.
        tw.prefs().remove(c.key);
        ASSERT_TRUE(tw.prefs().flush());
    }
}

TEST_F(StoredValues, InRangeEntriesAreReadAsStoredWithoutAWord) {
    tw.prefs().setInt("energy", 17);
    tw.prefs().setInt("currentLevel", 3);
    tw.prefs().setInt("upgrade_Bjorn", 40);
    ASSERT_TRUE(tw.prefs().flush());
    eng::LogCapture log;
    relaunch();
    EXPECT_EQ(value("energy").Value, 17);
    EXPECT_EQ(value("currentLevel").Value, 3);
    EXPECT_EQ(asset<UpgradeData>("bjornUpgrade").rawLevel(), 40);
    // Stricter than the count in the test above: a line of any level that contains this word
    // fails.
    for (const eng::LogLine& l : log.lines()) EXPECT_EQ(l.text.find("stored"), std::string::npos) << l.text;
}

}  // namespace
}  // namespace rs::testing
