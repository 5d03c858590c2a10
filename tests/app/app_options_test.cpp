// The command line: every option, both value forms, defaults, and clear errors.
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_options.h"

namespace runestorm {
namespace {

// Hands argument lists straight to parseAppOptions and checks what the OptionsResult holds: ok(),
// the filled options, or the error text. The first test covers accepted input, from defaults to
// every value written either as the next argument or after an equals sign. The second runs a table
// of refused command lines and looks for a telling piece of each message. File names here are made
// up and only compared as text. The calls share no state, so the order of the checks does not
// matter.
TEST(app_Options, DefaultsAndEveryOption) {
    OptionsResult none = parseAppOptions({});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.options.headless);
    // With no --seconds the length depends on the mode: endless in a window, 10 when headless. A
    // given value such as 2.5 replaces either default.
    EXPECT_TRUE(std::isinf(none.options.runSeconds())) << "a window plays until closed";
    EXPECT_EQ(none.options.seed, 1u);

    // Both value forms are mixed in one line, so a parser that takes an argument too many or too
    // few misreads the options after it. The later shot, at 2.25 s, lies inside the 2.5 s run;
    // past the end it would be refused.
    OptionsResult r = parseAppOptions({"--headless", "--seconds", "2.5", "--seed=42", "--input", "in.txt", "--prefs",
                                       ":memory:", "--screenshot", "a.png@1", "--screenshot=b@c.png@2.25", "--report",
                                       "-", "--screen", "768x1024", "--data", "d", "--font", "f.ttf"});
    ASSERT_TRUE(r.ok()) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    // Exact comparison works because 2.5, like 2.25 below, has an exact binary form.
    EXPECT_EQ(o.runSeconds(), 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.inputPath, "in.txt");
    EXPECT_EQ(o.prefsPath, ":memory:");
    // Repeating --screenshot adds to the list in order instead of replacing the first. The size is
    // asserted because element 1 is read next.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].path, "b@c.png") << "the last @ separates the time";
    EXPECT_EQ(o.screenshots[1].seconds, 2.25);
    EXPECT_EQ(o.reportPath, "-");
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.fontPath, "f.ttf");
    EXPECT_EQ(parseAppOptions({"--headless"}).options.runSeconds(), 10) << "ten seconds headless by default";
    EXPECT_EQ(parseAppOptions({"--record", "r.txt"}).options.recordPath, "r.txt");
    EXPECT_TRUE(parseAppOptions({"--demo"}).options.demo);
    EXPECT_TRUE(parseAppOptions({"--autoplay"}).options.autoplay);
    EXPECT_NE(usageText().find("[--autoplay]"), std::string::npos);
    EXPECT_EQ(none.options.world, "main");
    EXPECT_EQ(parseAppOptions({"--world", "stage"}).options.world, "stage");
    EXPECT_EQ(parseAppOptions({"--world=main"}).options.world, "main");
    EXPECT_NE(usageText().find("[--world main|stage]"), std::string::npos);
    EXPECT_EQ(parseAppOptions({"--net-server", "http://127.0.0.1:8080"}).options.netServer, "http://127.0.0.1:8080");
    // The path after the host is part of the address and must be kept.
    EXPECT_EQ(parseAppOptions({"--net-server=https://time.example/base"}).options.netServer, "https://time.example/base");
}

TEST(app_Options, ErrorsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        // A piece of the expected message, not the whole of it.
        const char* error;
    };
    // The numbers sit at the edges: 1000000.5 is just over the limit of 1000000, and the shot at 2
    // s is past a run of 1 s. The 30th of February has the right form but is no calendar day. The
    // 5000-digit seed must be quoted cut short; the opening quote and the dots are both in the
    // expected piece, which pins the length of the cut.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"tap"}, "unknown option 'tap'"},
        {{"--seconds"}, "--seconds needs a positive number"},
        {{"--seconds", "-1"}, "--seconds needs a positive number of seconds, got '-1'"},
        {{"--seconds", "abc"}, "got 'abc'"},
        {{"--seconds", "1e17"}, "--seconds is at most 1000000, got '1e17'"},
        {{"--seconds", "1000000.5"}, "--seconds is at most 1000000"},
        {{"--seed", std::string(5000, '7')}, "got '777777777777777777777777777777777777777777777777...'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, got '1.5'"},
        {{"--screenshot", "shot.png"}, "--screenshot needs FILE@SECONDS"},
        {{"--screenshot", "shot.png@x"}, "--screenshot needs FILE@SECONDS, got 'shot.png@x'"},
        {{"--headless", "--seconds", "1", "--screenshot", "late.png@2"}, "is after the end of the run"},
        {{"--screen", "100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--demo=1"}, "--demo takes no value"},
        {{"--autoplay=yes"}, "--autoplay takes no value"},
        {{"--headless", "--record", "r.txt"}, "--record needs a window"},
        {{"--report"}, "--report needs a file or -"},
        {{"--clock", "2026-02-30 10:00:00"}, "--clock needs"},
        {{"--clock", "tomorrow"}, "--clock needs"},
        {{"--world", "moon"}, "--world needs main or stage, got 'moon'"},
        {{"--world"}, "--world needs main or stage"},
        {{"--net-server"}, "--net-server needs an http:// or https:// address"},
        {{"--net-server", "ftp://host"}, "got 'ftp://host'"},
        {{"--net-server", "http://"}, "--net-server needs"},
        {{"--net-server", "http://a b"}, "--net-server needs"},
    };
    for (const Case& c : cases) {
        OptionsResult r = parseAppOptions(c.args);
        // The expected text is printed because it is what tells the table rows apart.
        EXPECT_FALSE(r.ok()) << c.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
    }
}

}  // namespace
}  // namespace runestorm
