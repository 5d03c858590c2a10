/*
 * Checks how JSON text becomes values and how values are read back with a fallback. Parsing and
 * file reading answer an empty optional on failure and put the reason in an optional
 * out-parameter. Lookup takes the wanted type from the default it is given and answers that
 * default when the key is absent or its value does not fit the type.
 */
#include "engine/services/json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/test_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(services_ParseJson, ValidTextKeepsKeyOrder) {
    // Filled beforehand so that the last check can show that success leaves the out-parameter
    // alone.
    std::string error = "untouched";
    // The keys are deliberately not in alphabetical order: a sorted object would dump alpha first.
    std::optional<Json> j = parseJson(R"({"zeta": 1, "alpha": [true, null], "mid": "x"})", &error);
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->dump(), R"({"zeta":1,"alpha":[true,null],"mid":"x"})");
    EXPECT_EQ(error, "untouched");
}

TEST(services_ParseJson, InvalidTextGivesAReasonInsteadOfThrowing) {
    const char* texts[] = {"", "{", "{\"a\": }", "[1, 2,]", "{'a': 1}", "1 2", "nul"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_FALSE(parseJson(text).has_value()) << text;  // no error out-parameter
    }
}

TEST(services_ReadJsonFile, ReadsAFileAndReportsMissingOrBrokenOnes) {
    const rs::testing::TestDir dir;
    std::ofstream(dir / "good.json") << R"({"speed": 2.5})";
    std::ofstream(dir / "bad.json") << R"({"speed": )";

    // Shared by the calls below without clearing. Each failure is recognised by its own file name,
    // so text left from bad.json cannot pass for the missing.json report.
    std::string error;
    std::optional<Json> good = readJsonFile((dir / "good.json").string(), &error);
    ASSERT_TRUE(good.has_value()) << error;
    EXPECT_EQ(jsonGet(*good, "speed", 0.0), 2.5);

    EXPECT_FALSE(readJsonFile((dir / "bad.json").string(), &error).has_value());
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_FALSE(readJsonFile((dir / "missing.json").string(), &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

TEST(services_JsonGet, ReturnsTheValueOrTheDefault) {
    Json j = *parseJson(R"({"n": 7, "neg": -3, "big": 5000000000, "f": 1.5, "s": "hi", "b": true,
                            "list": [1, 2], "nul": null, "whole": 3.0})");
    EXPECT_EQ(jsonGet(j, "n", 0), 7);
    EXPECT_EQ(jsonGet(j, "neg", 0), -3);
    EXPECT_EQ(jsonGet(j, "f", 0.0f), 1.5f);
    EXPECT_EQ(jsonGet(j, "n", 0.0), 7.0);  // integers are fine as floats
    EXPECT_EQ(jsonGet(j, "s", "none"), "hi");
    EXPECT_EQ(jsonGet(j, "b", false), true);
    // 5000000000 is above the int maximum of 2147483647, so an int64_t default gets the value
    // while the int default further down comes back unchanged.
    EXPECT_EQ(jsonGet(j, "big", int64_t(0)), 5000000000);
    EXPECT_EQ(jsonGet(j, "list", std::vector<int>{}), (std::vector<int>{1, 2}));
    EXPECT_EQ(jsonGet(j, "list", Json()), Json::parse("[1,2]"));

    EXPECT_EQ(jsonGet(j, "missing", 42), 42);
    EXPECT_EQ(jsonGet(j, "s", 42), 42);
    EXPECT_EQ(jsonGet(j, "f", 42), 42);       // no silent truncation
    EXPECT_EQ(jsonGet(j, "whole", 42), 42);   // 3.0 is not an integer
    EXPECT_EQ(jsonGet(j, "big", 42), 42);     // does not fit an int
    EXPECT_EQ(jsonGet(j, "neg", 9u), 9u);     // negative for an unsigned
    EXPECT_EQ(jsonGet(j, "n", true), true);   // numbers are not booleans
    EXPECT_EQ(jsonGet(j, "b", 5), 5);         // booleans are not numbers
    EXPECT_EQ(jsonGet(j, "nul", "d"), "d");
    EXPECT_EQ(jsonGet(j, "n", "d"), "d");
    EXPECT_EQ(jsonGet(j, "s", std::vector<int>{9}), (std::vector<int>{9}));
    EXPECT_EQ(jsonGet(Json::parse("[1]"), "n", 3), 3);  // not an object
}

}  // namespace
}  // namespace eng
