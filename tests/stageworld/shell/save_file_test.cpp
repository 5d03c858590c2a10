// "product.sav": round trips field by field, files of other versions,
// corrupt files kept aside, and writes that are never torn, even by a kill.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/services/log.h"
#include "stageworld/shell/game_datas.h"
#include "stageworld/shell/save_codec.h"
#include "stageworld/shell/save_storage.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Stream buffer iterators take the bytes as they are, without skipping blanks. A file that cannot
// be opened gives an empty result.
Bytes readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}
// Replaces what the file held. The stream closes when the function returns, so the bytes can be
// read right after the call.
void writeFile(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// A record with every field filled, including a negative character id and a time above 2147483647,
// to catch a signed conversion. The selected character 3 is among the owned ones, so loading has
// no reason to correct the selection.
SavedDatas sample() {
    SavedDatas d;
    d.lastApplicationLaunchTime = 4000000000u;  // beyond the signed range
    d.lastApplicationQuitTime = 11;
    d.firstApplicationLaunchTime = 12;
    d.consecutiveDaysLaunches = 13;
    d.tutoDone = true;
    d.bestScore = 14;
    d.level = 15;
    d.coins = -16;  // the shop never goes below zero, but the file does not care
    d.diamonds = 17;
    d.cadencyLevel = 18;
    d.selectedSkinId = 3;
    d.powerUps = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    d.unlockedCharacters = {{0, {2, 3, 4}}, {3, {15, 1, 0}}, {-7, {1, 1, 1}}};
    return d;
}

TEST(SaveCodec, EveryFieldRoundTrips) {
    // One field changed from the defaults at a time, so a field the codec
    // forgets or swaps with another shows up by name.
    using Mutate = void (*)(SavedDatas&);
    const std::pair<const char*, Mutate> fields[] = {
        {"lastApplicationLaunchTime", [](SavedDatas& d) { d.lastApplicationLaunchTime = 0xFFFFFFFFu; }},
        {"lastApplicationQuitTime", [](SavedDatas& d) { d.lastApplicationQuitTime = 2; }},
        {"firstApplicationLaunchTime", [](SavedDatas& d) { d.firstApplicationLaunchTime = 3; }},
        {"consecutiveDaysLaunches", [](SavedDatas& d) { d.consecutiveDaysLaunches = 4; }},
        {"tutoDone", [](SavedDatas& d) { d.tutoDone = true; }},
        {"bestScore", [](SavedDatas& d) { d.bestScore = 5; }},
        {"level", [](SavedDatas& d) { d.level = 6; }},
        {"coins", [](SavedDatas& d) { d.coins = 7; }},
        {"diamonds", [](SavedDatas& d) { d.diamonds = 8; }},
        {"cadencyLevel", [](SavedDatas& d) { d.cadencyLevel = 9; }},
        {"selectedSkinId", [](SavedDatas& d) { d.selectedSkinId = 10; }},
        {"powerUps", [](SavedDatas& d) { d.powerUps = {0, 11}; }},
        {"unlockedCharacters", [](SavedDatas& d) { d.unlockedCharacters[10] = {12, 13, 14}; }},
        {"everything", [](SavedDatas& d) { d = sample(); }},
    };
    for (auto [name, mutate] : fields) {
        SavedDatas d;
        mutate(d);
        // Checks the table itself: a change that equals the default would come back correctly even
        // from a codec that drops the field.
        ASSERT_NE(d, SavedDatas{}) << name;
        // Decoding gives either a record or an error text, and the text is shown when a case
        // fails.
        auto back = save_codec::decode(save_codec::encode(d));
        ASSERT_TRUE(back.datas) << name << ": " << back.error;
        EXPECT_EQ(*back.datas, d) << name;
    }
}

TEST(SaveCodec, AFileOfTheFirstFormatStillReads) {
    // Written by an independent writer of the documented format when the
    // format was new; later versions must keep reading it.
    auto r = save_codec::decode(readFile(fs::path(STAGE_TEST_DATA_DIR) / "product_v1.sav"));
    ASSERT_TRUE(r.datas) << r.error;
    const SavedDatas& d = *r.datas;
    EXPECT_EQ(d.lastApplicationLaunchTime, 1767225600u);
    EXPECT_EQ(d.firstApplicationLaunchTime, 1767139200u);
    EXPECT_EQ(d.consecutiveDaysLaunches, 3u);
    EXPECT_TRUE(d.tutoDone);
    EXPECT_EQ(d.bestScore, 4321);
    EXPECT_EQ(d.level, 7);
    EXPECT_EQ(d.coins, 12345);
    EXPECT_EQ(d.diamonds, 17);
    EXPECT_EQ(d.cadencyLevel, 2);
    EXPECT_EQ(d.selectedSkinId, 2);
    EXPECT_EQ(d.powerUps, (std::vector<int>{1, 0, 2, 0, 3, 0, 0, 1, 0}));
    EXPECT_EQ(d.unlockedCharacters, (std::map<int, CharacterData>{{0, {4, 3, 1}}, {2, {15, 15, 15}}}));
}

// A hand-made file: the header and checksum around the given fields.
Bytes file(const Bytes& payload) {
    // The layout is four letters, the format number 1 in four bytes, the payload length, the
    // payload and its checksum. Numbers are stored low byte first, so a length of 10 is written
    // 10, 0, 0, 0.
    Bytes out{'S', 'W', 'S', 'V', 1, 0, 0, 0};
    uint32_t n = uint32_t(payload.size());
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(n >> (8 * i)));
    out.insert(out.end(), payload.begin(), payload.end());
    // The checksum covers the payload only, not the header.
    uint32_t c = save_codec::crc32(payload);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(c >> (8 * i)));
    return out;
}
// A field is a tag, a type byte, a length in four bytes and then the value. For tag 7 and value 4
// that makes the ten bytes 7, 2, 4, 0, 0, 0, 4, 0, 0, 0.
Bytes i32Field(uint8_t tag, int32_t v) {
    Bytes b{tag, 2, 4, 0, 0, 0};
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return b;
}

TEST(SaveCodec, FieldsAFileLacksKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    // An older writer knew only the level; a newer one adds tag 99 and a
    // field of a character record.
    Bytes older = i32Field(7, 4);
    auto r = save_codec::decode(file(older));
    ASSERT_TRUE(r.datas) << r.error;
    SavedDatas expected;
    expected.level = 4;
    EXPECT_EQ(*r.datas, expected);

    Bytes newer = i32Field(7, 4);
    // Both the tag and the type are unknown to the reader, so the stored length of 3 is all it has
    // to find the next field.
    Bytes unknown{99, 200, 3, 0, 0, 0, 'x', 'y', 'z'};
    newer.insert(newer.end(), unknown.begin(), unknown.end());
    Bytes record = i32Field(1, 9);
    Bytes extra = i32Field(50, 1);
    record.insert(record.end(), extra.begin(), extra.end());
    // The four zeros after the type hold the place of the field length, filled in below. Then come
    // the entry count 1, the key 5 and the record size, which is written as a single byte and so
    // must stay under 256.
    Bytes chars{13, 5, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, uint8_t(record.size()), 0, 0, 0};
    chars.insert(chars.end(), record.begin(), record.end());
    // The field length leaves out the six bytes of tag, type and length. Here 18 bytes of header
    // plus a record of 20 make 38, so 32 is stored.
    uint32_t len = uint32_t(chars.size() - 6);
    for (int i = 0; i < 4; ++i) chars[2 + size_t(i)] = uint8_t(len >> (8 * i));
    newer.insert(newer.end(), chars.begin(), chars.end());
    r = save_codec::decode(file(newer));
    ASSERT_TRUE(r.datas) << r.error;
    EXPECT_EQ(r.datas->level, 4);
    // The record gave only its first value, 9. The other two keep their defaults of 1 and 0, and
    // the unknown field inside it is skipped.
    EXPECT_EQ(r.datas->unlockedCharacters, (std::map<int, CharacterData>{{5, {9, 1, 0}}}));
}

TEST(SaveCodec, DamagedFilesAreRefused) {
    const Bytes good = save_codec::encode(sample());
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The first cases damage a good file from the outside: its size, its header or its bytes.
    // Those built with file() have a correct length and checksum, so they get past these checks
    // and must be refused by the reading of the fields. In the last one the bytes 0x40, 0x42,
    // 0x0F, 0 are 1000000 entries in a field that ends right after the count.
    std::vector<Case> cases = {
        {"empty", {}},
        {"three bytes", {'S', 'W', 'S'}},
        {"cut in the middle", Bytes(good.begin(), good.begin() + long(good.size() / 2))},
        {"last byte missing", Bytes(good.begin(), good.end() - 1)},
        {"a byte too many", [&] { Bytes b = good; b.push_back(0); return b; }()},
        {"another magic", [&] { Bytes b = good; b[0] = 'X'; return b; }()},
        {"unknown format", [&] { Bytes b = good; b[4] = 2; return b; }()},
        {"length too large", [&] { Bytes b = good; b[8] += 1; return b; }()},
        {"a flipped bit", [&] { Bytes b = good; b[20] ^= 0x10; return b; }()},
        {"garbage", Bytes(300, 0xA5)},
        {"a field longer than the payload", file({7, 2, 200, 0, 0, 0, 1, 2, 3, 4})},
        {"a level stored as text", file({7, 9, 4, 0, 0, 0, 1, 2, 3, 4})},
        {"a bool that is 2", file({5, 3, 1, 0, 0, 0, 2})},
        {"a list longer than its field", file({12, 4, 8, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0})},
        {"a map that claims a million entries", file({13, 5, 4, 0, 0, 0, 0x40, 0x42, 0x0F, 0})},
    };
    for (const Case& c : cases) {
        auto r = save_codec::decode(c.bytes);
        EXPECT_FALSE(r.datas) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

TEST(SaveStorage, LivesBesideThePreferenceStore) {
    struct Case { std::string prefs, expected; };
    // An empty preference path uses the folder of the default path. Otherwise the save goes into
    // the folder of the given file, a bare name means the current folder, and a store in memory
    // keeps the save in memory too.
    for (const Case& c : {Case{"", "/home/u/.local/share/runestorm/product.sav"},
                          Case{"/tmp/x/my.sqlite3", "/tmp/x/product.sav"}, Case{"prefs.db", "./product.sav"},
                          Case{":memory:", ":memory:"}}) {
        auto s = makeSaveStorage(c.prefs, "/home/u/.local/share/runestorm/prefs.sqlite3");
        EXPECT_EQ(s->describe(), c.expected) << c.prefs;
    }
}

TEST(SaveStorage, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    fs::path dir = testFolder();
    FileSaveStorage s(dir.string());
    // A file that does not exist has a status of its own, so a first launch can be told from a
    // failed read.
    EXPECT_EQ(s.read().status, SaveRead::Status::Missing);
    ASSERT_TRUE(s.write({1, 2, 3}));
    // The second write is shorter than the first. Writing over the old bytes in place would leave
    // the 3 at the end.
    ASSERT_TRUE(s.write({4, 5}));
    SaveRead r = s.read();
    EXPECT_EQ(r.status, SaveRead::Status::Ok);
    EXPECT_EQ(r.bytes, (Bytes{4, 5}));
    EXPECT_FALSE(fs::exists(s.tempPath()));
}

TEST(SaveStorage, AWriteThatCannotHappenLeavesTheOldFile) {
    fs::path dir = testFolder();
    FileSaveStorage s(dir.string());
    ASSERT_TRUE(s.write({1, 2, 3}));
    // A directory under the temporary name makes the write fail before the real file is touched.
    fs::create_directory(s.tempPath());  // the temporary cannot be opened as a file
    eng::LogCapture capture;
    EXPECT_FALSE(s.write({9}));
    EXPECT_EQ(capture.count(eng::LogLevel::Error), 1u);
    EXPECT_EQ(s.read().bytes, (Bytes{1, 2, 3}));
}

TEST(GameDatasLoad, AnUnreadableSaveIsKeptAsideAndTheDefaultsAreUsed) {
    fs::path dir = testFolder();
    // Forty equal bytes do not start with the letters of the format, so decoding fails.
    const Bytes garbage(40, 0x5A);
    writeFile(dir / "product.sav", garbage);
    GameDatas d(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
    eng::LogCapture capture;
    d.LoadDatas();
    EXPECT_EQ(capture.count(eng::LogLevel::Error), 1u);
    EXPECT_EQ(d.level(), 0);
    EXPECT_TRUE(d.IsSkinUnlocked(0));
    EXPECT_EQ(d.unlockedSkinCount(), 1);
    // The unreadable file is moved, not copied: its old name is free again and its bytes are
    // unchanged under the new one.
    EXPECT_FALSE(fs::exists(dir / "product.sav"));
    EXPECT_EQ(readFile(dir / "product.sav.bad"), garbage);
    // The next save writes a good file; the bad one stays for whoever looks.
    d.setCoins(5);
    ASSERT_TRUE(d.SaveDatas());
    // A second object reads from the disk, so the value cannot come from the memory of the first.
    GameDatas again(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
    again.LoadDatas();
    EXPECT_EQ(again.coins(), 5);
    EXPECT_TRUE(fs::exists(dir / "product.sav.bad"));
}

TEST(GameDatasLoad, ASavedRecordComesBackAfterARestart) {
    fs::path dir = testFolder();
    {
        GameDatas d(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
        d.LoadDatas();
        d.replaceSaved(sample());
        ASSERT_TRUE(d.SaveDatas());
    }
    GameDatas d(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
    d.LoadDatas();
    // Loading a complete record changes nothing in it, not even the character with the negative
    // id.
    EXPECT_EQ(d.saved(), sample());
    EXPECT_EQ(d.GetSelectedCharacterDatas(), (CharacterData{15, 1, 0}));
}

TEST(GameDatasLoad, ASelectionOfACharacterNotOwnedFallsBackToTheFirst) {
    SavedDatas s;
    // Character 4 is selected but only character 2 is owned. Loading sets the selection back to 0
    // and also adds character 0, so the selected character is one that is owned.
    s.selectedSkinId = 4;
    s.unlockedCharacters = {{2, {}}};
    auto storage = std::make_unique<MemorySaveStorage>();
    storage->file = save_codec::encode(s);
    GameDatas d(std::move(storage), nullptr, nullptr);
    d.LoadDatas();
    EXPECT_EQ(d.selectedSkinId(), 0);
    EXPECT_TRUE(d.IsSkinUnlocked(0));
    // The loaded list has one level for each kind of power-up.
    EXPECT_EQ(d.saved().powerUps.size(), size_t(kPowerUpKinds));
}

// A child saves records with a growing coin count as fast as it can; the
// parent kills it at some moment of a write. Whatever the moment, the file
// reads, and holds one of the records the child wrote.
TEST(SaveStorage, AKillDuringASaveLoopLeavesTheOldOrTheNewFile) {
    fs::path dir = testFolder();
    for (int round = 0; round < 8; ++round) {
        {
            // Each round starts again from 0 coins. Otherwise the larger count left by the round
            // before could satisfy the lower bound checked at the end.
            GameDatas d(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
            d.setCoins(0);
            ASSERT_TRUE(d.SaveDatas());
        }
        // The pipe carries a single byte from child to parent, the sign that enough saves are
        // done.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child builds its own object and never leaves the loop, so it does not run on
            // into the rest of the test. Only the kill ends it.
            GameDatas d(std::make_unique<FileSaveStorage>(dir.string()), nullptr, nullptr);
            for (int i = 1;; ++i) {
                d.setCoins(i);
                d.SaveDatas();
                // Tell the parent how far it got, in the middle of the loop.
                if (i == 5 + round * 7) {
                    // Sent after the save with this count has returned, so the file already holds
                    // at least 5 + round * 7 coins: 5 in the first round, 54 in the last.
                    char c = 1;
                    (void)::write(ready[1], &c, 1);
                }
            }
        }
        ::close(ready[1]);
        char c = 0;
        // Blocks until the child has got that far. The parent has closed its own writing end, so
        // if the child dies early the read returns 0 and the test fails instead of waiting
        // forever.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and the status
        // shows that it was ended by a signal and did not exit by itself.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        auto r = save_codec::decode(readFile(dir / "product.sav"));
        ASSERT_TRUE(r.datas) << "round " << round << ": " << r.error;
        // A lower bound is all that can be asked, because the child goes on saving between its
        // signal and the kill.
        EXPECT_GE(r.datas->coins, 5 + round * 7) << "round " << round;
    }
}

}  // namespace
}  // namespace sw::testing
