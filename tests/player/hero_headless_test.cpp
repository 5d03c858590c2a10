// The hero through the executable: a scripted drag moves it by the drag and
// no further than the bounds, and the main weapon fires at its period.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

constexpr float kViewWidth = 7.2f;  // world units across the screen
constexpr float kSideLimit = 2.6f;  // half the view less the hero's side margin

eng::Json heroAfter(const std::string& script, double seconds) {
    const TestDir dir;
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << script;
    eng::LogCapture quiet;
    std::ostringstream out, err;
    const int code = runestorm::runMain({"--headless", "--autostart", "--prefs", ":memory:", "--input", file.string(),
                                         "--seconds", std::to_string(seconds), "--report", "-"},
                                        runestormHooks(), out, err);
    EXPECT_EQ(code, 0) << err.str();
    const auto report = eng::parseJson(out.str());
    return report ? (*report)["run"]["hero"] : eng::Json();
}

// A finger that moves while the camera zooms in at the start and comes back
// leaves the hero where it was; a second finger's drag moves nothing; when the
// first finger lifts, the second steers on from where it is.
TEST(HeroHeadless, DragsAreMeasuredOnTheScreenAndOnlyOneFingerSteers) {
    const std::string script =
        "0.1 down 0.5 0.8\n0.4 move 0.6 0.7\n0.8 move 0.5 0.8\n"  // out and back during the zoom (once the loading screen fades)
        "1.5 down 1 0.2 0.3\n1.7 move 1 0.9 0.3\n"                     // a second finger
        "2.5 up 0\n2.7 move 1 1 0.3\n";                                 // it steers on alone
    const eng::Json before = heroAfter(script, 2.4);
    EXPECT_NEAR(before["position"][0].get<float>(), 0, 1e-3f) << before.dump();
    EXPECT_NEAR(before["position"][1].get<float>(), -4, 1e-3f) << before.dump();
    const eng::Json after = heroAfter(script, 4);
    EXPECT_NEAR(after["position"][0].get<float>(), 0.1f * kViewWidth, 1e-3f) << after.dump();
    EXPECT_NEAR(after["position"][1].get<float>(), -4, 1e-3f) << after.dump();
}

TEST(HeroHeadless, ADragMovesTheHeroByItsLengthUpToTheBounds) {
    struct Case {
        float toX;  // where the finger goes from the middle
        float heroX;
    };
    const Case cases[] = {{0.6f, 0.1f * kViewWidth}, {0.35f, -0.15f * kViewWidth}, {0.99f, kSideLimit},
                          {0.01f, -kSideLimit}};
    for (const Case& c : cases) {
        std::ostringstream s;
        s << "1.0 down 0.5 0.8\n1.5 move " << c.toX << " 0.8\n";
        const eng::Json hero = heroAfter(s.str(), 4);
        ASSERT_TRUE(hero.is_object());
        EXPECT_NEAR(hero["position"][0].get<float>(), c.heroX, 1e-3f) << "finger to " << c.toX;
    }
}

TEST(HeroHeadless, TheMainWeaponFiresEveryTenPhysicsSteps) {
    // Its level-1 period is 0.18 s: the first whole number of 0.02 s steps beyond it is ten.
    const std::string hold = "0.5 down 0.5 0.8\n";
    const int early = heroAfter(hold, 2)["shotsFired"]["MainWeapon"];
    const int late = heroAfter(hold, 4)["shotsFired"]["MainWeapon"];
    EXPECT_GT(early, 0);
    EXPECT_EQ(late - early, 10) << "two seconds at full speed";
}

}  // namespace
}  // namespace rs::testing
