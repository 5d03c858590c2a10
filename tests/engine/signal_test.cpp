/*
 * Covers how a signal behaves when its subscriber list changes during a call, when it is copied or
 * moved, and when large callbacks run. Subscribers run in the order they were added and may add,
 * remove or clear from inside a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/testing/allocation_counter.h"

namespace {

TEST(Signal, RunsInOrderAndToleratesChangesDuringACall) {
    eng::Signal<int> s;
    std::vector<std::string> log;
    // Declared before the first subscriber, which captures it by reference and so sees the real id
    // by the time the signal runs.
    eng::Signal<int>::Id second = 0;
    s.add([&](int v) {
        log.push_back("a" + std::to_string(v));
        s.remove(second);                                          // skipped this call
        s.add([&](int w) { log.push_back("late" + std::to_string(w)); });  // waits for the next
    });
    second = s.add([&](int v) { log.push_back("b" + std::to_string(v)); });
    s.add([&](int) { s.clear(); });  // clearing while running frees nothing under the caller
    s(1);
    // "b" was removed before its turn, and "late" was added too late for this call and then
    // cleared before another.
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    EXPECT_TRUE(s.empty());
}

TEST(Signal, CopiesStartEmptyMovesKeepSubscribers) {
    eng::Signal<> s;
    int calls = 0;
    s.add([&] { ++calls; });
    eng::Signal<> copy(s);
    copy();
    EXPECT_EQ(calls, 0);
    eng::Signal<> moved(std::move(s));
    moved();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, CallingWithLargeCapturesAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::Signal<int> s;
    double a = 1, b = 2, c = 3, d = 4;  // 32 bytes of captures: beyond the small-buffer size
    double sum = 0;
    s.add([a, b, c, d, &sum](int v) { sum += a + b + c + d + v; });
    // Counting starts after add, so storing the callback may allocate but calling it may not. The
    // sum is 10 * 10 + 45 = 145.
    eng::testing::AllocationScope scope;
    for (int i = 0; i < 10; ++i) s(i);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_DOUBLE_EQ(sum, 145);
}

}  // namespace
