/*
 * Checks the process-wide log: which lines reach the current sink, and who gets them when the sink
 * changes. A LogCapture makes itself the sink for its lifetime and puts the previous one back at
 * its end, so captures nest like scopes. Level and sink are global, so a test that changes them
 * has to restore them.
 */
#include "engine/services/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace eng {
namespace {

TEST(services_LogCapture, RecordsLevelAndText) {
    LogCapture capture;
    Log::info("loaded 3 files");
    Log::warn("slow frame");
    Log::error("disk full");
    std::vector<LogLine> expected{
        {LogLevel::Info, "loaded 3 files"}, {LogLevel::Warn, "slow frame"}, {LogLevel::Error, "disk full"}};
    EXPECT_EQ(capture.lines(), expected);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "full"));
    EXPECT_FALSE(capture.contains(LogLevel::Warn, "full"));
    EXPECT_EQ(capture.count(LogLevel::Warn), 1u);
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST(services_LogCapture, RestoresThePreviousSinkWhenNested) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::info("inner");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    Log::info("outer");
    EXPECT_EQ(outer.lines(), (std::vector<LogLine>{{LogLevel::Info, "outer"}}));
}

TEST(services_Log, CustomSinkAndEmptySink) {
    LogCapture guard;  // restores the real sink afterwards
    std::vector<std::string> seen;
    Log::setSink([&](LogLevel level, std::string_view text) {
        // The view owns no characters, so the text is copied for use after the call.
        seen.push_back(std::string(logLevelName(level)) + ":" + std::string(text));
    });
    Log::warn("w");
    Log::setSink(nullptr);
    Log::error("dropped");
    EXPECT_EQ(seen, (std::vector<std::string>{"warn:w"}));
    // The custom sink replaces the capture rather than adding to it, so the guard sees neither
    // line.
    EXPECT_TRUE(guard.lines().empty());
}

TEST(services_Log, MinLevelFiltersBeforeTheSink) {
    LogCapture capture;
    LogLevel saved = Log::minLevel();
    Log::setMinLevel(LogLevel::Warn);
    Log::info("hidden");
    Log::warn("shown");
    // Restored before the checks, so that a failing one cannot leave later tests filtered.
    Log::setMinLevel(saved);
    EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{LogLevel::Warn, "shown"}}));
}

TEST(services_Log, DefaultSinkPrefixesLinesOnStderr) {
    ::testing::internal::CaptureStderr();
    // Leaves the default sink in place, and runs after the stderr capture has begun so that the
    // three lines land in it.
    Log::resetSink();
    Log::info("a");
    Log::warn("b");
    Log::error("c");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] a\n[warn] b\n[error] c\n");
}

TEST(services_Log, SwappingSinksWhileOtherThreadsLogLosesNoLine) {
    LogCapture guard;
    std::atomic<int> delivered{0};
    auto counting = [&](LogLevel, std::string_view) { delivered.fetch_add(1); };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Log::info("worker");
        });
    for (int i = 0; i < 200; ++i) Log::setSink(counting);
    for (auto& th : threads) th.join();
    // Four threads log 500 lines each. A line goes to the guard before the first swap and to the
    // counter afterwards, so only the sum is fixed: 4 * 500 = 2000.
    EXPECT_EQ(delivered.load() + int(guard.count(LogLevel::Info)), 2000);
}

}  // namespace
}  // namespace eng
