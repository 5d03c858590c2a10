// The executable refuses data that does not fit: a damaged file in data/
// stops the start-up with exit 1 and one line naming the file, the field and
// what was expected, instead of crashing, overflowing or running on.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/core/core_test_support.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;
using eng::Json;

// A copy of data/ whose one file `relative` is rewritten by `mutate`; every
// other entry links to the shipped one.
void mirror(const fs::path& from, const fs::path& to, const fs::path& changed) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        // Taken from the data root, not from the folder being walked, because the name of the
        // changed file is relative to that root at every depth.
        const fs::path rel = fs::relative(e.path(), fs::path(dataDir()));
        const fs::path target = to / e.path().filename();
        const std::string relText = rel.string(), changedText = changed.string();
        // For art/map.json the art folder is made for real and walked, while other folders are
        // linked whole. The added slash keeps a folder whose name is merely the start of another
        // from matching. The changed file itself gets no entry at all: a link there would send the
        // caller's write through to the shipped file.
        if (e.is_directory() && changedText.starts_with(relText + "/"))
            mirror(e.path(), target, changed);
        else if (rel != changed)
            fs::create_symlink(e.path(), target);
    }
}

// The exit code and error text of one start; the report and the log are not kept.
struct StartOutcome {
    int code = -1;
    std::string err;
};

// Starts the real game on the given data folder. Half a second is 30 frames, so data that slips
// past the checks is also played, not just loaded.
StartOutcome runOn(const fs::path& data) {
    eng::LogCapture quiet;
    std::ostringstream out, err;
    StartOutcome r;
    r.code = runestorm::runMain({"--headless", "--seconds", "0.5", "--prefs", ":memory:", "--data", data.string(),
                                 "--report", "-"},
                                runestormHooks(), out, err);
    r.err = err.str();
    return r;
}

// One way to damage one file: mutate edits the parsed document in place, and the result is written
// to the mirrored folder.
struct DataFault {
    const char* what;
    const char* file;  // under data/
    std::function<void(Json&)> mutate;
    const char* says;  // the error line holds this
};

TEST(DataValidation, EachDamagedFileStopsTheStartWithOneLineNamingFileFieldAndExpectation) {
    // The files checked by asset name hold a list at the top, hence the leading index in those
    // edits. The messages use the asset's name where there is one: a fault in j[1] of levels.json
    // is reported as level02. The bare 5 put in front has no name, so it is reported by position,
    // as [0]. Numbers such as 1e12 do not fit a 32-bit integer, so they have to be checked before
    // they are converted.
    const DataFault faults[] = {
        {"a negative energy cost", "config.json",
         [](Json& j) { j[0]["energyConfig"]["energyCostPerRun"] = INT32_MIN; },
         "config.json: config.energyConfig.energyCostPerRun: expected a whole number in 0..1000000000, found "
         "-2147483648"},
        {"an empty level list", "config.json", [](Json& j) { j[0]["levelConfig"]["levelDefinitions"] = Json::array(); },
         "config.levelConfig.levelDefinitions: expected a list of at least one level definition"},
        {"a level entry that is not an object", "levels.json", [](Json& j) { j.insert(j.begin(), 5); },
         "levels.json: [0]: expected an asset object, found 5"},
        {"a huge wave count", "levels.json", [](Json& j) { j[0]["enemiesPerWave"] = Json::array({-3, 1e12}); },
         "level01.enemiesPerWave: expected a pair of numbers within 1e9"},
        {"an outline that is not an object", "art/map.json",
         [](Json& j) { j["sprites"][0]["layers"][0]["outline"] = "thick"; }, "layer 0: outline is"},
        {"a layer list that is an object", "art/map.json",
         [](Json& j) { j["sprites"][0]["layers"] = Json::object(); }, "\"layers\" is a list of at most 256 layers"},
        {"a star of two billion points", "art/map.json",
         [](Json& j) {
             j["sprites"][0]["layers"][0] = {{"shape", "star"}, {"points", 2000000000}, {"r", 8}, {"fill", "#FFFFFF"}};
         },
         "a star has 2..64 points"},
        {"an audio layer with a negative delay", "audio/sfx.json",
         [](Json& j) { j["clips"]["shot"]["layers"][0]["delay"] = -1; }, "clips.shot: "},
        {"an envelope release of 1e9 s", "audio/sfx.json",
         [](Json& j) { j["clips"]["shot"]["layers"][0]["envelope"]["release"] = 1e9; }, "within 30 s"},
        {"a particle maximum of 2^31 - 1", "assets/map_scene.json",
         [](Json& j) { j[0]["rain"]["maxParticles"] = INT32_MAX; },
         "mapScene.maxParticles: expected a whole number in 0..100000, found 2147483647"},
        {"a server address that is not one", "assets/net_servers.json",
         [](Json& j) { j[0]["oldServerInfo"] = "ftp://info.example"; },
         "net_servers.json: NetServers.oldServerInfo: expected empty or an http:// or https:// address"},
        {"a drop chance of a type it cannot be", "levels.json",
         [](Json& j) { j[1]["enemyPowerupDropChance"] = "often"; },
         "level02.enemyPowerupDropChance: expected a number in 0..1, found text \"often\""},
    };
    for (const DataFault& f : faults) {
        // Each fault gets a folder of its own, since create_symlink fails on a name that already
        // exists.
        TestDir dir;
        const fs::path data = dir.path() / "data";
        mirror(dataDir(), data, f.file);
        // Read from the shipped folder, because the mirror leaves this file out.
        std::ifstream in(fs::path(dataDir()) / f.file);
        Json doc = Json::parse(in);
        f.mutate(doc);
        // The mirror has already made the parent folder, which opening a file for writing would
        // not do. The temporary stream closes here, before the start below reads the file.
        std::ofstream(data / f.file) << doc.dump(2);

        const StartOutcome r = runOn(data);
        // Bad data exits with 1, unlike a bad command line, which has its own code.
        EXPECT_EQ(r.code, 1) << f.what << ": " << r.err;
        EXPECT_NE(r.err.find(f.says), std::string::npos) << f.what << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with("runestorm: ")) << f.what << ": " << r.err;
        // Exactly one line break means the start stopped at the first fault and no follow-up
        // errors were printed.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << f.what << ": " << r.err;
    }
}

TEST(DataValidation, TheShippedDataStartsAndAnEmptyDataFolderDoesNot) {
    // The control for the table above: the same arguments start on undamaged data, so the failures
    // there come from the damage.
    EXPECT_EQ(runOn(dataDir()).code, 0);
    TestDir dir;
    const StartOutcome empty = runOn(dir.path());
    EXPECT_EQ(empty.code, 1);
    // With nothing to read, the error must name the missing config.json instead of the run going
    // on with defaults.
    EXPECT_NE(empty.err.find("config.json: expected a readable JSON file"), std::string::npos) << empty.err;
}

}  // namespace
}  // namespace rs::testing
