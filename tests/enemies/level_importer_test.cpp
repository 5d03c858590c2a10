// The level table import: columns into level definitions, names through the
// importer's list, and lines that fail stopping the import while the lines
// before them stay applied.
#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/level_data_importer.h"
#include "engine/services/log.h"

namespace rs::testing {
namespace {

// Feeds short text tables to the importer and checks the JSON level definitions it writes into.
// The fixture owns four definitions in `levels`, while `defs` points into that vector and is what
// run() hands over, so a test may replace an element in place but must not resize the vector. The
// definitions start with old values, which lets a test tell a column that was written from one
// that was left alone.
struct Import : ::testing::Test {
    LevelDataImporter importer;
    std::vector<eng::Json> levels;
    std::vector<eng::Json*> defs;

    Import() {
        // Only Troll stands for a different name, so expecting "TrollBoss" proves that the second
        // of the pair is stored and not the table's own text.
        importer.enemies = {{"Barbarian", "Barbarian"}, {"Bug", "Bug"}, {"Troll", "TrollBoss"}};
        for (int i = 0; i < 4; ++i)
            levels.push_back({{"name", "level" + std::to_string(i + 1)},
                              {"startingLevel", 0},
                              {"enemies", {"Old"}},
                              {"isBossLevel", i == 2}});
        // The pointers are taken after the vector is full: push_back may move the elements and
        // would leave earlier pointers dangling.
        for (eng::Json& l : levels) defs.push_back(&l);
    }
    LevelImportResult run(const std::string& text) { return importer.ImportLevelData(text, defs); }
};

TEST_F(Import, EachLineFillsTheDefinitionOfItsLevel) {
    LevelImportResult r = run(
        "# level, health, drop, waves, per wave, names\n"
        "1, 2, 27.5%, 3, 4, Barbarian\n"
        "\n"
        "2,5,30%,4,6,Barbarian,Bug,,,,Bug\n"
        "3, 9, , , , Troll\n");
    EXPECT_TRUE(r.complete) << r.error;
    // The # line and the blank line are passed over without being counted.
    EXPECT_EQ(r.linesApplied, 3);
    const eng::Json& one = levels[0];
    EXPECT_EQ(one["startingLevel"], 1);
    EXPECT_EQ(one["baseHealth"], 2);
    EXPECT_DOUBLE_EQ(one["enemyPowerupDropChance"].get<double>(), 0.275) << "written as the table says it";
    EXPECT_EQ(one["numberOfWaves"], 3);
    EXPECT_EQ(one["enemiesPerWave"], eng::Json::array({4, 4})) << "both bounds";
    EXPECT_EQ(one["enemies"], eng::Json::array({"Barbarian"}));
    // Counting columns from 0, the names start at 5 and the last Bug sits in 10. The empty cells
    // between add nothing, and the repeated name is kept.
    EXPECT_EQ(levels[1]["enemies"], eng::Json::array({"Barbarian", "Bug", "Bug"})) << "column 10 counts too";
    const eng::Json& three = levels[2];
    EXPECT_EQ(three["enemies"], eng::Json::array({"TrollBoss"})) << "a name stands for its template";
    EXPECT_EQ(three["numberOfWaves"], 0) << "empty is 0";
    EXPECT_EQ(three["enemyPowerupDropChance"], 0.0);
    EXPECT_TRUE(three["isBossLevel"].get<bool>()) << "columns the table lacks are left alone";
    EXPECT_EQ(levels[3]["startingLevel"], 0) << "no line for level 4";
}

// A name in the first name column replaced "Old" in the test above. Here columns 5 to 7 are empty,
// so "Old" survives and columns 8 and 9 are appended.
TEST_F(Import, NamesOnlyAfterTheThirdNameColumnAddToTheList) {
    EXPECT_TRUE(run("1, 2, 30%, 3, 4, , , , Bug, Barbarian\n").complete);
    EXPECT_EQ(levels[0]["enemies"], eng::Json::array({"Old", "Bug", "Barbarian"}));
}

TEST_F(Import, ABadLineStopsTheImportAndChangesNothingWhileEarlierLinesStay) {
    struct Case {
        const char* line;
        const char* error;  // a fragment of the logged error
    };
    const Case cases[] = {
        {"2, 5, 30%, 4, 6, Barbarian, Goblin", "Enemy: Goblin not found!"},
        {"2, 5, 30%, 4, 6, barbarian", "Enemy: barbarian not found!"},  // case-sensitive
        {"two, 5, 30%, 4, 6, Bug", "level number 'two'"},
        {"2, five, 30%, 4, 6, Bug", "base health 'five'"},
        {"2, 5.5, 30%, 4, 6, Bug", "base health '5.5'"},
        {"2, 5, 3x%, 4, 6, Bug", "drop chance '3x%'"},
        {"2, 5, 30%, many, 6, Bug", "number of waves 'many'"},
        {"2, 5, 30%, 4, 6.5, Bug", "enemies per wave '6.5'"},
        {"0, 5, 30%, 4, 6, Bug", "level 0 has no definition"},
        {"9, 5, 30%, 4, 6, Bug", "level 9 has no definition"},
    };
    for (const Case& c : cases) {
        // Both definitions are reset in place for each case, so `defs` stays valid and nothing
        // written by the previous case can satisfy the checks.
        levels[0] = eng::Json::object();
        levels[1] = {{"enemies", {"Old"}}, {"baseHealth", 1}};
        eng::LogCapture logs;
        // The failing line stands between two good ones, which gives linesApplied 1 and failedLine
        // 2, counted from 1.
        LevelImportResult r = run(std::string("1, 2, 30%, 3, 4, Bug\n") + c.line + "\n4, 7, 30%, 3, 4, Bug\n");
        EXPECT_FALSE(r.complete) << c.line;
        EXPECT_EQ(r.linesApplied, 1) << c.line;
        EXPECT_EQ(r.failedLine, 2) << c.line;
        EXPECT_TRUE(logs.contains(eng::LogLevel::Error, c.error)) << c.line << " -> " << r.error;
        EXPECT_EQ(levels[0]["baseHealth"], 2) << "the line before stays applied";
        EXPECT_EQ(levels[1]["baseHealth"], 1) << "the failing line writes nothing: " << c.line;
        EXPECT_EQ(levels[1]["enemies"], eng::Json::array({"Old"})) << c.line;
        EXPECT_FALSE(levels[3].contains("baseHealth")) << "nothing after it: " << c.line;
    }
}

TEST_F(Import, DropChancesReadTheSameInEveryLocale) {
    struct Case {
        const char* text;
        std::optional<float> chance;
    };
    // The percent sign is optional and an empty cell is 0, but a lone "%" has no number to read.
    const Case cases[] = {{"27.5%", 0.275f}, {"30%", 0.3f}, {"30", 0.3f}, {"", 0.0f}, {" 12.25% ", 0.1225f},
                          {"0.5%", 0.005f},  {"%", std::nullopt},  {"nan%", std::nullopt}, {"inf", std::nullopt}};
    // A failed ASSERT leaves only this lambda, so the locale is still restored below.
    auto check = [&] {
        for (const Case& c : cases) {
            std::optional<float> got = LevelDataImporter::ParseDropChance(c.text);
            ASSERT_EQ(got.has_value(), c.chance.has_value()) << "'" << c.text << "'";
            if (got) {
                EXPECT_FLOAT_EQ(*got, *c.chance) << c.text;
            }
        }
    };
    check();
    // A decimal-comma locale, where a locale-aware parse would read "27.5" as 27.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    if (switched) check();
    // The locale belongs to the whole process, and GTEST_SKIP returns from the test, so it is put
    // back first.
    std::setlocale(LC_ALL, previous.c_str());
    if (!switched) GTEST_SKIP() << "no decimal-comma locale installed; checked in the C locale only";
}

}  // namespace
}  // namespace rs::testing
