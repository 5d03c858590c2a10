// The daily rules through the headless executable: missions counting a real
// run's events, and the clock given on the command line across sessions on
// one stored preference file.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

// Each test launches the whole game in-process through runMain, captures what it prints and checks
// the JSON report. One session() call is one launch, and launches in a test share nothing but the
// preference file named by --prefs, so their order is part of the test. The checks weigh the
// report's event list, counted by raises(), against its run and dailies sections. Output that does
// not parse comes back as an empty Json.
eng::Json session(const std::vector<std::string>& extra) {
    eng::LogCapture quiet;
    std::vector<std::string> args = {"--headless", "--report", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(runestorm::runMain(args, runestormHooks(), out, err), 0) << err.str();
    auto report = eng::parseJson(out.str());
    return report ? *report : eng::Json();
}

// Counts the entries of the report's event list with this name, so an event that was not raised
// gives 0.
int raises(const eng::Json& report, const std::string& name) {
    return static_cast<int>(std::count_if(report["events"].begin(), report["events"].end(),
                                          [&](const eng::Json& e) { return e["name"] == name; }));
}

TEST(DailiesHeadless, MissionsCountTheEventsOfARealRunAndKeepCountingInTheNextSession) {
    const TestDir dir;
    const std::string prefs = (dir / "prefs.sqlite3").string();
    const std::vector<std::string> play = {"--autoplay", "--seconds", "40", "--prefs", prefs};
    const eng::Json first = session(play);
    const eng::Json& missions = first["dailies"]["missions"];
    ASSERT_EQ(missions.size(), 3u);
    // Without a kill the comparisons below could all pass as 0 against 0.
    ASSERT_GT(raises(first, "enemyKilled"), 0);
    int counted = 0;
    for (const eng::Json& m : missions) {
        const int goal = m["goal"];
        // A mission's kind is the name of the event it counts, and progress stops at the goal: 7
        // raises against a goal of 5 report 5.
        EXPECT_EQ(m["progress"].get<int>(), std::min(goal, raises(first, m["kind"]))) << m["name"];
        EXPECT_FALSE(m["claimed"].get<bool>());
        counted += m["progress"].get<int>();
    }
    EXPECT_GT(counted, 0) << "the first pool's missions count the run's kills or bosses";

    // Same day, same draw: the counters go on from where they were.
    const eng::Json second = session(play);
    ASSERT_EQ(second["dailies"]["missions"].size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const eng::Json& a = missions[i];
        const eng::Json& b = second["dailies"]["missions"][i];
        EXPECT_EQ(b["name"], a["name"]);
        const int goal = b["goal"];
        // Raises of both sessions are added before the cap: with a goal of 50, 20 and then 45
        // raises report 50. A counter lost between launches would show only the second session's
        // share.
        EXPECT_EQ(b["progress"].get<int>(),
                  std::min(goal, raises(first, a["kind"]) + raises(second, a["kind"]))) << b["name"];
    }
}

TEST(DailiesHeadless, TheClockOnTheCommandLineDrivesTheRefillTheCalendarAndThePot) {
    const TestDir dir;
    const std::string prefs = (dir / "prefs.sqlite3").string();
    const std::string spend = (dir / "spend.txt").string();
    // Takes 25 energy early in the first session, to leave room below the limit of 50 for the
    // refill tested next.
    std::ofstream(spend) << "0.2 event addEnergyFromUIEvent -25\n";
    auto at = [&](const std::string& clock, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--seconds", "1", "--prefs", prefs, "--clock", clock};
        args.insert(args.end(), more.begin(), more.end());
        return session(args);
    };
    const eng::Json first = at("2026-05-04 10:00:00", {"--input", spend});
    const int energy = first["run"]["energy"];
    ASSERT_GE(energy, 0);
    // Keeps the hour's 30 points clear of the limit: 19 becomes 49, while 20 or more would be
    // refused here.
    ASSERT_LT(energy + 30, 50);
    EXPECT_EQ(raises(first, "calendarOfferAvailable"), 1);
    EXPECT_EQ(raises(first, "spawnDailyDiamondsEvent"), 1);

    // An hour later, closed all the while: 30 points (one per 120 s), a twenty-fourth of the pot.
    const eng::Json hour = at("2026-05-04 11:00:01");
    // 3601 s hold 30 whole periods of 120 s.
    EXPECT_EQ(hour["run"]["energy"], std::min(50, energy + 30));
    EXPECT_EQ(hour["dailies"]["earnings"]["pot"], hour["dailies"]["earnings"]["cap"].get<int>() / 24);
    EXPECT_EQ(raises(hour, "spawnDailyDiamondsEvent"), 0);
    EXPECT_EQ(hour["run"]["gems"], first["run"]["gems"]);

    // Back a day: nothing at all, and the stored stamps are not pulled back.
    const eng::Json back = at("2026-05-03 11:00:00");
    EXPECT_EQ(back["run"]["energy"], hour["run"]["energy"]);
    EXPECT_EQ(back["dailies"]["earnings"]["pot"], 0);
    EXPECT_EQ(raises(back, "spawnDailyDiamondsEvent"), 0);
    // One second after the 11:00:01 session. Had the launch a day earlier stored its own time as
    // the stamp, about a day of refill would be paid here.
    const eng::Json again = at("2026-05-04 11:00:02");
    EXPECT_EQ(again["run"]["energy"], hour["run"]["energy"]);
    EXPECT_EQ(raises(again, "spawnDailyDiamondsEvent"), 0);

    // The next day: the gem bonus again, once.
    const eng::Json next = at("2026-05-05 09:00:00");
    EXPECT_EQ(raises(next, "spawnDailyDiamondsEvent"), 1);
    // The raised event has to reach the balance too, not just appear in the list.
    EXPECT_GT(next["run"]["gems"].get<int>(), first["run"]["gems"].get<int>());
    EXPECT_TRUE(next["dailies"]["calendar"]["available"].get<bool>());
    EXPECT_EQ(next["dailies"]["calendar"]["day"], first["dailies"]["calendar"]["day"]) << "uncollected, it holds its day";
}

}  // namespace
}  // namespace rs::testing
