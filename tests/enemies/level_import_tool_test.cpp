// The level importer as its executable runs it: files that do not fit exit
// 2 naming the file and the field, table lines out of bounds stop the import
// at their line with exit 1.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "enemies/level_import_tool.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/core/core_test_support.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;
using eng::Json;

// Spoils one input at a time in a private copy of the shipped data and checks how the importer
// answers. The constructor fills a temporary directory, a test then changes a JSON file through
// edit or rewrites the table, and run passes that directory to the tool and hands back its exit
// code and error text. A JSON file of the wrong shape must leave no out.json, while a bad table
// line still leaves one holding the lines before it.
struct ImportTool : ::testing::Test {
    TestDir dir;
    ImportTool() {
        for (const char* f : {"config.json", "levels.json", "level_import.json", "levels.csv"})
            fs::copy_file(fs::path(dataDir()) / f, dir.path() / f);
    }
    void edit(const char* file, const std::function<void(Json&)>& change) {
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened for writing and truncated below.
        Json j = Json::parse(std::ifstream(dir.path() / file));
        change(j);
        std::ofstream(dir.path() / file) << j.dump(2);
    }
    int run(std::string& err) {
        eng::LogCapture quiet;
        std::ostringstream out, e;
        const int code = runLevelImportTool({"--data", dir.path().string(), "--out", (dir.path() / "out.json").string()},
                                            dataDir(), out, e);
        err = e.str();
        return code;
    }
};

TEST_F(ImportTool, FilesThatDoNotFitExitWithTwoNamingTheFileAndTheField) {
    struct Case {
        const char* file;
        std::function<void(Json&)> change;
        const char* says;
    };
    // Each text is searched for as a part of the error output, so it may stop before the found
    // value. Indexes count from zero and fields are joined by dots; a fault in the root itself has
    // no path.
    const Case cases[] = {
        {"levels.json", [](Json& j) { j[0]["type"] = 5; }, "levels.json: [0].type: expected text, found 5"},
        {"levels.json", [](Json& j) { j[2]["name"] = Json::array(); }, "levels.json: [2].name: expected text"},
        {"levels.json", [](Json& j) { j[1] = "level02"; }, "levels.json: [1]: expected an object"},
        {"config.json", [](Json& j) { j[0]["levelConfig"] = 7; }, "config.json: [0].levelConfig: expected an object"},
        {"config.json", [](Json& j) { j[0]["levelConfig"]["levelDefinitions"][3] = 4; },
         "config.json: [0].levelConfig.levelDefinitions[3]: expected the name of a level definition"},
        {"level_import.json", [](Json& j) { j["enemies"][0]["name"] = 3; },
         "level_import.json: enemies[0].name: expected text, found 3"},
        {"level_import.json", [](Json& j) { j = Json::array(); }, "level_import.json: expected an object"},
    };
    for (const Case& c : cases) {
        fs::copy_file(fs::path(dataDir()) / c.file, dir.path() / c.file, fs::copy_options::overwrite_existing);
        edit(c.file, c.change);
        std::string err;
        EXPECT_EQ(run(err), 2) << c.says << ": " << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir.path() / "out.json")) << "nothing is written";
        // Puts the shipped file back, so the next case has a single fault and the run after the
        // loop sees good data.
        fs::copy_file(fs::path(dataDir()) / c.file, dir.path() / c.file, fs::copy_options::overwrite_existing);
    }
    std::string err;
    EXPECT_EQ(run(err), 0) << err;
}

TEST_F(ImportTool, CountsOutsideTheirBoundsStopTheImportAtTheirLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"2,10,25%,-3,4,Draugr", "number of waves -3 is outside 0..100000"},
        {"2,10,25%,3,1000000000,Draugr", "enemies per wave 1000000000 is outside 0..1000"},
        {"2,-10,25%,3,4,Draugr", "base health -10 is outside 0..1000000000"},
    };
    for (const Case& c : cases) {
        // The first line is good and sets two waves for level one; the second has one value out of
        // range.
        std::ofstream(dir.path() / "levels.csv") << "1,5,30%,2,3,Draugr\n" << c.line << "\n";
        std::string err;
        EXPECT_EQ(run(err), 1) << err;
        EXPECT_NE(err.find("levels.csv:2: Level table line 2: " + std::string(c.says)), std::string::npos) << err;
        const Json out = Json::parse(std::ifstream(dir.path() / "out.json"));
        EXPECT_EQ(out[0]["numberOfWaves"], 2) << "the line before is applied";
        // Level two keeps its shipped base health, even where the rejected line's own value of 10
        // is within bounds.
        EXPECT_EQ(out[1]["baseHealth"], Json::parse(std::ifstream(fs::path(dataDir()) / "levels.json"))[1]["baseHealth"]);
    }
}

}  // namespace
}  // namespace rs::testing
