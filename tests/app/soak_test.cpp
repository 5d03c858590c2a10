// The soak driver: its sessions run clean, its random touches are valid
// scripts that replay the same for a seed, and its heap check bites.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/soak.h"
#include "core/runestorm_hooks.h"

namespace runestorm {
namespace {

// The two checks on the result overlap on purpose: played and failures show which part went wrong,
// while ok() gives the verdict against the same options.
TEST(Soak, AFewShortSessionsRunCleanAndCoverNormalAndBossLevels) {
    SoakOptions o;
    o.levels = 5;
    o.levelSeconds = 4;
    const SoakResult r = runSoak(o, rs::runestormHooks(), nullptr);
    EXPECT_EQ(r.played, 5);
    // The errors list may be empty even with a failure counted, and front() on an empty vector is
    // undefined, hence the guard.
    EXPECT_EQ(r.failures, 0) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_TRUE(r.ok(o));
    // The session index counts from zero, so index 4 gives level 5.
    EXPECT_EQ(soakSession(o, 4).level, 5) << "the fifth session plays the first boss level";
}

TEST(Soak, RandomTouchesAreTheSameForASeedAndDifferAcrossSeeds) {
    const std::string a = randomTouchScript(5, 20);
    EXPECT_EQ(a, randomTouchScript(5, 20));
    EXPECT_NE(a, randomTouchScript(6, 20));
    EXPECT_NE(a.find(" down "), std::string::npos);
    EXPECT_NE(a.find(" up"), std::string::npos);
}

TEST(Soak, KeepsItsTouchScriptsInAFolderOfItsOwnAndRemovesOnlyThat) {
    namespace fs = std::filesystem;
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
    // final path is read from that same string afterwards.
    std::string pattern = (fs::temp_directory_path() / "soak_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path tmp = pattern;
    const char* before = std::getenv("TMPDIR");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    // What another soak, started by another build's tests, holds mid-run.
    fs::create_directories(tmp / "runestorm_soak_1");
    std::ofstream(tmp / "runestorm_soak_1" / "touches.txt") << "the other soak's script";

    SoakOptions o;
    o.levels = 1;  // the first session plays random touches from a script file
    o.levelSeconds = 2;
    const SoakResult r = runSoak(o, rs::runestormHooks(), nullptr);
    // A variable that was unset is removed again rather than set to an empty string, which the
    // filesystem library could treat differently.
    if (before) setenv("TMPDIR", saved.c_str(), 1); else unsetenv("TMPDIR");

    EXPECT_EQ(r.failures, 0) << (r.errors.empty() ? "" : r.errors.front());
    std::ifstream other(tmp / "runestorm_soak_1" / "touches.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "the other soak's script");
    // One entry remains: the folder planted above. A second would be the soak's own, left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 1)
        << "the soak leaves its own folder behind";
    fs::remove_all(tmp);
}

TEST(Soak, HeapGrowthBeyondTheAllowanceFails) {
    SoakOptions o;
    o.maxGrowthMb = 1;
    SoakResult r;
    r.played = 10;
    r.heapAfterFirst = 10'000'000;
    // Half a megabyte stays within the allowance of 1; the 2 MB below exceeds it.
    r.heapAfterLast = r.heapAfterFirst + 512 * 1024;
    EXPECT_TRUE(r.ok(o));
    r.heapAfterLast = r.heapAfterFirst + 2 * 1024 * 1024;
    EXPECT_FALSE(r.ok(o));
    // Growth is back to zero, so the failed session alone decides the result.
    r.heapAfterLast = r.heapAfterFirst;
    r.failures = 1;
    EXPECT_FALSE(r.ok(o)) << "a failed session fails the soak";
}

}  // namespace
}  // namespace runestorm
