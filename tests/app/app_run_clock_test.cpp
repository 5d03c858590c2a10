/*
 * Checks that a run's clock is its given local start plus the whole seconds of unscaled game time,
 * and that --clock keeps its text as given. Time is set by hand, so nothing waits.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "app/run_clock.h"

namespace runestorm {
namespace {

TEST(app_RunClock, StartsWhereToldAndFollowsUnscaledGameTime) {
    eng::Time time;
    RunClock clock(*eng::LocalDateTime::parse("2026-12-31 23:59:58"), time, 3600);
    int64_t utcAtStart = clock.utcSeconds();
    time.unscaledTime = 2.5;  // whole seconds only: the clock never runs ahead of the frame
    // 23:59:58 plus 2 of the 2.5 seconds is midnight, so day, month and year roll over together.
    EXPECT_EQ(clock.nowLocal().toText(), "2027-01-01 00:00:00");
    EXPECT_EQ(clock.nowLocal().dayOfYear(), 1);
    EXPECT_EQ(clock.utcSeconds() - utcAtStart, 2);
}

TEST(app_RunClock, OptionTakesADateOrNow) {
    EXPECT_EQ(parseAppOptions({"--clock", "2026-03-01 08:00:00"}).options.clock, "2026-03-01 08:00:00");
    EXPECT_EQ(parseAppOptions({"--clock=now"}).options.clock, "now");
    EXPECT_TRUE(parseAppOptions({"--headless"}).options.clock.empty()) << "empty means the mode's default";
}

}  // namespace
}  // namespace runestorm
