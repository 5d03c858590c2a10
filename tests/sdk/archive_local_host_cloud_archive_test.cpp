/*
 * Checks the archive's JSON text: one object with a member per entry, written by ToJson and read
 * back by FromJson. Reading has two grades of failure: text that is broken as a whole is refused,
 * while a malformed entry is only skipped and counted. Each test builds its own archives, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/archive/local_host_cloud_archive.h"

namespace rs {
namespace {

TEST(LocalHostCloudArchive, JsonFormRoundTripsEveryEntry) {
    LocalHostCloudArchive a;
    a.Data["a"] = {"a", 3, "three"};
    a.Data["big"] = {"big", INT64_MAX, ""};
    a.Data["neg"] = {"neg", -7, "{\"nested\":\"json \\\" text\"}\n\xE5\xAD\x98"};
    const std::string text = a.ToJson();
    // Pins the text itself, its field order and lack of spaces, which a round trip alone would not
    // notice.
    EXPECT_NE(text.find(R"("a":{"Key":"a","Version":3,"Content":"three"})"), std::string::npos) << text;

    LocalHostCloudArchive b;
    LocalHostCloudArchive::ReadResult r = b.FromJson(text);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(b.Data, a.Data);
}

TEST(LocalHostCloudArchive, BlankTextIsAnEmptyArchiveAndBrokenTextSaysWhy) {
    struct Case {
        const char* text;
        bool ok;
        size_t entries;
        int skipped;
    };
    // The last row's version is 2^64 - 1, too big for a signed 64-bit number: the entry is
    // skipped, not wrapped to -1. Likewise 1.5 is not cut to 1, nor "2" read as a number.
    const Case cases[] = {
        {"", true, 0, 0},
        {" \n\t ", true, 0, 0},
        {"{}", true, 0, 0},
        {"not json", false, 0, 0},
        {"[1,2]", false, 0, 0},
        {R"({"a":{"Key":"a","Version":1,"Content":"x"},)", false, 0, 0},  // cut off
        // Entries of the wrong shape are left out, the rest kept.
        {R"({"a":{"Key":"a","Version":1,"Content":"x"},"b":{"Key":"b","Version":"2","Content":"y"}})", true, 1, 1},
        {R"({"a":{"Key":"a","Version":1.5,"Content":"x"},"b":7,"c":{"Key":"c","Version":2}})", true, 0, 3},
        {R"({"a":{"Key":"a","Version":18446744073709551615,"Content":"x"}})", true, 0, 1},
    };
    for (const Case& c : cases) {
        LocalHostCloudArchive a;
        // Planted so that a count of 0 proves the old entries are dropped even when reading fails.
        a.Data["old"] = {"old", 1, "replaced in every case"};
        LocalHostCloudArchive::ReadResult r = a.FromJson(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(a.Data.size(), c.entries) << c.text;
        EXPECT_EQ(r.skipped, c.skipped) << c.text;
        // A skipped entry leaves ok true but still fills error, so ok alone does not mean that
        // everything was read.
        EXPECT_EQ(r.error.empty(), c.ok && c.skipped == 0) << c.text << ": " << r.error;
    }
}

TEST(LocalHostCloudArchive, EntriesAreFiledUnderTheirMemberName) {
    LocalHostCloudArchive a;
    ASSERT_TRUE(a.FromJson(R"({"slot1":{"Key":"other","Version":4,"Content":"c"}})").ok);
    ASSERT_EQ(a.Data.count("slot1"), 1u);
    // The inner Key is kept as read, so it can differ from the map key that finds the entry.
    EXPECT_EQ(a.Data["slot1"].Key, "other");
}

TEST(LocalHostCloudArchive, ContentThatIsNotUtf8StillWrites) {
    LocalHostCloudArchive a;
    a.Data["k"] = {"k", 1, "caf\xE9"};
    LocalHostCloudArchive b;
    ASSERT_TRUE(b.FromJson(a.ToJson()).ok);
    // The lone byte E9 comes back as U+FFFD, three bytes in UTF-8, so the original byte is lost.
    EXPECT_EQ(b.Data["k"].Content, "caf\xEF\xBF\xBD");
}

TEST(LocalHostCloudArchive, CopyGivesAFreshMapOfTheSameEntries) {
    LocalHostCloudArchive a, b;
    a.Data["a"] = {"a", 1, "x"};
    b.Data["stale"] = {"stale", 9, "gone after the copy"};
    LocalHostCloudArchive::Copy(a, b);
    // Equality also shows that "stale" is gone: the copy replaces the target's entries and does
    // not merge.
    EXPECT_EQ(b.Data, a.Data);
    a.Data["a"].Version = 2;
    EXPECT_EQ(b.Data["a"].Version, 1);
}

}  // namespace
}  // namespace rs
