// A purchase reaches the store whole: the process killed at any write of the
// preference file, or a disk that fills up at any write, never leaves the
// coins paid without the level, nor the level without the coins.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/services/log.h"
#include "engine/services/prefs_sqlite_backend.h"
#include "engine/testing/sqlite_faults.h"
#include "progression/upgrade_data.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kStartCoins = 2'000'000'000;
constexpr const char* kUpgrade = "bjornUpgrade";

struct PurchaseStore : RunFixture {
    fs::path dir;
    std::string path;

    PurchaseStore() {
        // Every launch folds the journal back with an fsync; in memory those
        // cost nothing and a thousand launches stay quick.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir = base / ("rs_purchase_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite3").string();
    }
    ~PurchaseStore() override { fs::remove_all(dir); }

    IntVariable& coins() { return asset<IntVariable>("coins"); }
    UpgradeData& upgrade() { return asset<UpgradeData>(kUpgrade); }

    void freshStore() {
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) fs::remove(path + suffix);
        eng::Prefs store(eng::makePrefsBackend(path));
        store.setInt("coins", kStartCoins);
        ASSERT_TRUE(store.flush());
    }

    // The assets the purchase touches now live on `store`, as after a launch.
    void useStore(eng::Prefs& store) {
        coins().setPrefs(&store);
        upgrade().setPrefs(&store);
        coins().Load();
        upgrade().Load();
    }

    // Coins and level as the next launch reads them.
    std::pair<int, int> stored() {
        auto backend = std::make_shared<eng::SqlitePrefsBackend>(path);
        EXPECT_TRUE(backend->usable()) << "the store no longer opens";
        eng::Prefs store(backend);
        return {store.getInt("coins", -1), store.getInt(upgrade().prefsName, upgrade().defaultLevel)};
    }

    // The same, read while a session holds the store.
    std::pair<int, int> storedPastTheLock() {
        std::pair<int, int> out{-1, upgrade().defaultLevel};
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            const std::string sql = "SELECT key, ival FROM prefs WHERE key IN ('coins', '" + upgrade().prefsName + "')";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
                while (sqlite3_step(s) == SQLITE_ROW)
                    (std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "coins" ? out.first
                                                                                                      : out.second) =
                        sqlite3_column_int(s, 1);
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return out;
    }

    // What the levels bought from the default up to `level` cost in all.
    int64_t spentReaching(int level) {
        UpgradeData& u = upgrade();
        const int kept = u.rawLevel();
        int64_t sum = 0;
        for (int l = u.defaultLevel; l < level; ++l) {
            u.setCurrentLevel(l);
            sum += u.upgradePrice();
        }
        u.setCurrentLevel(kept);
        return sum;
    }

    void expectWhole(std::pair<int, int> s, const std::string& when) {
        EXPECT_EQ(int64_t(s.first), kStartCoins - spentReaching(s.second))
            << "torn purchase " << when << ": coins " << s.first << " at level " << s.second;
    }

    // In a child process: buys `count` levels through the menu's request
    // event; the `killAt`-th write from the store's opening on kills it.
    // True when it was killed, false when it bought them all.
    bool buyInChild(int64_t killAt, int count) {
        pid_t child = fork();
        if (child == 0) {
            eng::LogCapture quiet;
            eng::testing::SqliteWriteFaults faults;
            faults.killAtWrite(killAt);
            {
                eng::Prefs store(eng::makePrefsBackend(path));
                useStore(store);
                for (int i = 0; i < count; ++i) events().onUIUpgradeRequest->Raise(&upgrade());
            }
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended with status " << status;
        return false;
    }
};

TEST_F(PurchaseStore, KilledAtEveryWriteOfAPurchaseTheStoreNeverHoldsHalfOfOne) {
    int kills = 0;
    int completedRounds = 0;
    for (int round = 0; kills < 1000 && round < 200; ++round) {
        freshStore();
        const int count = 3 + round % 9;
        int level = upgrade().defaultLevel;
        for (int64_t killAt = 1;; ++killAt) {
            const bool killed = buyInChild(killAt, count);
            const std::pair<int, int> s = stored();
            expectWhole(s, "round " + std::to_string(round) + ", write " + std::to_string(killAt));
            if (::testing::Test::HasFailure()) return;
            EXPECT_GE(s.second, level);  // nothing stored is ever lost
            level = s.second;
            if (!killed) break;
            ++kills;
        }
        ++completedRounds;
    }
    EXPECT_GE(kills, 1000);
    // Every round ends with a child that lived: its purchases were all stored.
    EXPECT_GT(stored().second, upgrade().defaultLevel);
    EXPECT_GT(completedRounds, 10);
}

TEST_F(PurchaseStore, AFullDiskAtAnyWriteNeverStoresHalfAPurchaseAndTheNextWriteStoresItWhole) {
    freshStore();
    eng::LogCapture quiet;
    eng::testing::SqliteWriteFaults faults;
    eng::Prefs store(eng::makePrefsBackend(path));
    useStore(store);
    int refusedWrites = 0;
    // Each purchase starts with nothing pending; the disk fills at each of
    // the writes a purchase makes in turn.
    for (int i = 0; i < 36; ++i) {
        faults.fullDiskFromWrite(1 + i % 12);
        const int levelBefore = upgrade().currentLevel();
        events().onUIUpgradeRequest->Raise(&upgrade());
        EXPECT_EQ(upgrade().currentLevel(), levelBefore + 1);  // the session keeps the purchase
        faults.clear();
        expectWhole(storedPastTheLock(), "after a full disk at purchase " + std::to_string(i));
        if (store.hasPendingChanges()) ++refusedWrites;
        ASSERT_TRUE(store.flush());  // room again
        EXPECT_EQ(storedPastTheLock().second, upgrade().currentLevel());
    }
    EXPECT_GT(refusedWrites, 0);
}

}  // namespace
}  // namespace rs::testing
