// Every formula kind at its inputs, the ones that read other assets, and the
// range tables of upgrades at their boundaries.
#include <climits>
#include <cmath>

#include "core/asset_refs.h"
#include "core/assets.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

struct FormulaCase {
    const char* type;
    Json fields;
    float x;
    float expected;
};

TEST_F(Progression, EachFormulaKindGivesItsValue) {
    const FormulaCase cases[] = {
        {"BaseFormula", {{"value", 7}}, 3, 7},
        {"AddFormula", {{"value", 2.5}}, 1, 3.5f},
        {"MulFormula", {{"value", 1.5}}, 4, 6},
        {"HeroPowerDescriptionFormula", Json::object(), 10, 1.06f * 10 + 1},
        {"HeroPowerDescriptionFormula", {{"mul", 2}, {"add", -1}}, 3, 5},
        // The fire-rate curve with its defaults: 1 at 1, then falling.
        {"CadenceFormula", Json::object(), 1, 1},
        {"CadenceFormula", Json::object(), 2, (1 + 1 / 12.0f) / (1 + 2 / 12.0f + 1.8f * std::log10(2.0f))},
        {"CadenceFormula", {{"scalingGrowth", 30}, {"lineLogScalingGrowth", 0.6}, {"additionalMul", 2}}, 10,
         2 * (1 + 1 / 30.0f) / (1 + 10 / 30.0f + 0.6f)},
        // Below level 1 the curve holds at 1 instead of reaching a zero interval.
        {"CadenceFormula", Json::object(), 0, 1},
        {"CadenceFormula", Json::object(), -3, 1},
    };
    int i = 0;
    for (const FormulaCase& c : cases) asset(c.type, "f" + std::to_string(i++), c.fields);
    finish();
    i = 0;
    for (const FormulaCase& c : cases) {
        const Formula& f = get<Formula>("f" + std::to_string(i++));
        EXPECT_FLOAT_EQ(f.GetValue(c.x), c.expected) << c.type << " at " << c.x;
    }
    // The curve's published shape.
    const Formula& cadence = get<Formula>("f5");
    EXPECT_NEAR(cadence.GetValue(10), 0.30f, 0.01f);
    EXPECT_NEAR(cadence.GetValue(30), 0.18f, 0.01f);
    EXPECT_NEAR(cadence.GetValue(100), 0.08f, 0.01f);
}

TEST_F(Progression, FormulasThatFollowAnotherAsset) {
    asset("IntVariable", "lvl", {{"DefaultValue", 7}});
    asset("IntVariableOverrideFormula", "fromVar", {{"var", "lvl"}});
    upgrade("followed", {{"defaultLevel", 4}});
    asset("UpgradeLevelFormula", "levelOf", {{"data", "followed"}});
    asset("UpgradeLevelEachXFormula", "eachFive", {{"data", "followed"}, {"addToLevel", 0}, {"eachXLevels", 5}});
    asset("UpgradeLevelEachXFormula", "eachTwoFrom3",
          {{"data", "followed"}, {"addToLevel", 3}, {"eachXLevels", 2}, {"addEnd", 0.5}});
    eng::LogCapture log;
    asset("UpgradeLevelEachXFormula", "eachZero", {{"data", "followed"}, {"eachXLevels", 0}});
    finish();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "eachXLevels"));

    EXPECT_FLOAT_EQ(get<Formula>("fromVar").GetValue(100), 7);
    EXPECT_FLOAT_EQ(get<Formula>("levelOf").GetValue(100), 4);
    auto& followed = get<UpgradeData>("followed");
    const struct {
        int level;
        float eachFive, eachTwoFrom3, eachZero;
    } rows[] = {{0, 1, 1.5f, 1}, {4, 1, 3.5f, 5}, {5, 2, 4.5f, 6}, {9, 2, 6.5f, 10}, {10, 3, 6.5f, 11}};
    for (const auto& r : rows) {
        followed.setCurrentLevel(r.level);
        EXPECT_FLOAT_EQ(get<Formula>("eachFive").GetValue(0), r.eachFive) << "level " << r.level;
        EXPECT_FLOAT_EQ(get<Formula>("eachTwoFrom3").GetValue(0), r.eachTwoFrom3) << "level " << r.level;
        EXPECT_FLOAT_EQ(get<Formula>("eachZero").GetValue(0), r.eachZero) << "level " << r.level;
    }
}

// Hero table: A from the start, B after level 3, C after level 3 with a video.
struct BestHero : Progression {
    void SetUp() override {
        asset("IntVariable", "currentLevel", {{"DefaultValue", 1}});
        asset("GameData", "gameData", {{"currentLevel", "currentLevel"}});
        for (const char* h : {"a", "b", "c"}) upgrade(std::string(h) + "Upgrade");
        auto hero = [](const char* n, const char* up, bool start, bool ad, int unlock) {
            return Json{{"vikingName", n}, {"fullUpgrade", up}, {"unlockedFromStart", start}, {"isAd", ad},
                        {"unlockLevel", unlock}};
        };
        asset("Assets", "heroes",
              {{"characters", Json::array({hero("A", "aUpgrade", true, false, 0), hero("B", "bUpgrade", false, false, 3),
                                           hero("C", "cUpgrade", false, true, 3)})}});
        asset("AppData", "appData", {{"assets", "heroes"}, {"data", "gameData"}});
        asset("MaxUpgradeLevelFormula", "best", {{"appData", "appData"}});
        eng::LogCapture quiet;  // no calendar or wheel here
        finish();
        get<UpgradeData>("aUpgrade").setCurrentLevel(2);
        get<UpgradeData>("bUpgrade").setCurrentLevel(5);
        get<UpgradeData>("cUpgrade").setCurrentLevel(9);
    }
    float best() { return get<Formula>("best").GetValue(0); }
    void atLevel(int l) { get<IntVariable>("currentLevel").Value = l; }
};

TEST_F(BestHero, TakesTheBestLevelAmongUnlockedHeroesOnly) {
    atLevel(3);
    EXPECT_FLOAT_EQ(best(), 2);  // B and C are still locked at their unlock level
    atLevel(4);
    EXPECT_FLOAT_EQ(best(), 5);  // C waits for its video
    get<AppData>("appData").SetAdWatched(get<Assets>("heroes").characters[2]);
    EXPECT_FLOAT_EQ(best(), 9);
}

TEST_F(BestHero, NoUnlockedHeroGivesOne) {
    get<Assets>("heroes").characters[0].setUnlockedFromStart(false);
    atLevel(0);
    EXPECT_FLOAT_EQ(best(), 1);
}

TEST_F(Progression, UpgradeValuesReadTheRangeTablesAtTheirBoundaries) {
    asset("AddFormula", "add10", {{"value", 10}});
    asset("MulFormula", "double", {{"value", 2}});
    asset("MulFormula", "half", {{"value", 0.5}});
    // [1-10 -> +10] and [10-20 -> x2] share 10: the first range wins.
    table("shared", Json::array({range(1, 10, "add10"), range(10, 20, "double")}), 100);
    table("steps", Json::array({range(1, 3, "add10"), range(4, 6, "double")}), 100);
    table("fraction", Json::array({range(1, 1, "half")}), 5.8f);
    upgrade("u", {{"costFormulas", "steps"}, {"valueFormulas", "shared"}});
    upgrade("f", {{"costFormulas", "fraction"}, {"valueFormulas", "fraction"}});
    upgrade("bare");
    finish();
    auto& u = get<UpgradeData>("u");

    const struct {
        int level;
        int price;
        float value;
    } rows[] = {
        {0, 100, 0},     // below the first range: the base, and the last range's formula (x2 of 0)
        {1, 110, 11},    // add10 applied to the level itself for the plain value
        {3, 130, 13},    // end of the add range
        {4, 260, 14},    // first level of the doubling range
        {6, 1040, 16},   //
        {7, 2080, 17},   // past the last range: its formula goes on
        {10, 16640, 20}, // the shared end belongs to the first range
        {11, 33280, 22}, // then the second
        {25, 0, 50},     // above every range: the last one (price checked below)
    };
    for (const auto& r : rows) {
        u.setCurrentLevel(r.level);
        if (r.price) {
            EXPECT_EQ(u.upgradePrice(), r.price) << "level " << r.level;
        }
        EXPECT_FLOAT_EQ(u.value(), r.value) << "level " << r.level;
    }
    // Accumulated [1-10 -> +10][11-20 -> x2]: 100 + 100, then doubled ten times, then x2 for levels 21..25.
    u.setCurrentLevel(25);
    EXPECT_EQ(u.valueAccumulative(), 200 << 15);

    auto& f = get<UpgradeData>("f");
    f.setCurrentLevel(1);
    EXPECT_EQ(f.upgradePrice(), 2);  // 2.9 floors
    EXPECT_EQ(f.valueAccumulative(), 2);
    EXPECT_FLOAT_EQ(f.value(), 0.5f);

    auto& bare = get<UpgradeData>("bare");
    EXPECT_EQ(bare.upgradePrice(), 0);
    EXPECT_EQ(bare.valueAccumulative(), 1);
    EXPECT_FLOAT_EQ(bare.value(), 1);
}

TEST_F(Progression, RunawayTablesSaturateInsteadOfWrapping) {
    asset("MulFormula", "x10", {{"value", 10}});
    asset("MulFormula", "minus", {{"value", -10}});
    table("huge", Json::array({range(1, 1000, "x10")}), 1);
    table("negative", Json::array({range(1, 1000, "minus")}), 1);
    upgrade("up", {{"costFormulas", "huge"}, {"valueFormulas", "negative"}});
    finish();
    auto& up = get<UpgradeData>("up");
    up.setCurrentLevel(40);  // 1e40 is inf in single precision
    EXPECT_EQ(up.upgradePrice(), INT_MAX);
    EXPECT_EQ(up.valueAccumulative(), INT_MAX);  // (-10)^40 > 0
    up.setCurrentLevel(39);
    EXPECT_EQ(up.valueAccumulative(), INT_MIN);
}

}  // namespace
}  // namespace rs::testing
