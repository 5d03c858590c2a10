/*
 * Exercises a typed key-value store that works on an in-memory cache and sends pending changes to
 * a backend when flushed. A new Prefs on the same backend or file stands for a restart, which
 * shows what was really stored. Transactions hold flushes back until the outermost commit and undo
 * their changes when they end without one. The SQLite tests add damaged files, full disks, killed
 * processes and competing sessions. A database file admits one session at a time, so the inner
 * scopes that close one before the next opens are needed.
 */
#include "engine/services/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

#include "engine/services/log.h"
#include "engine/services/prefs_memory_backend.h"
#include "engine/services/prefs_sqlite_backend.h"
#include "engine/testing/sqlite_faults.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A directory of its own for each test, removed at the end with whatever SQLite put beside the
// database. Declare it before the Prefs that use it: locals are destroyed in reverse order, so the
// store is closed before its files go.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp overwrites the six X in place, so it needs a writable string, and the path can
        // only be taken after the call.
        std::string pattern = (fs::temp_directory_path() / "svc_prefs_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Remembers each batch so a test can see exactly what a flush sends.
class RecordingBackend final : public PrefsBackend {
public:
    explicit RecordingBackend(PrefMap initial) : initial_(std::move(initial)) {}
    PrefMap loadAll() override { return initial_; }
    // Keeps a copy and reports success. The batch is not merged into initial_, so loadAll goes on
    // answering the starting map.
    bool commit(const PrefsBatch& batch) override {
        batches.push_back(batch);
        return true;
    }
    std::vector<PrefsBatch> batches;

private:
    PrefMap initial_;
};

// Reads the whole file without newline translation, so contents can be compared byte for byte. A
// file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---- type rules, on the in-memory cache -------------------------------------------------

TEST(services_Prefs, ReadingWithAnotherTypeGivesTheDefault) {
    // With no backend the cache still works, which is enough for the type rules.
    Prefs prefs(nullptr);
    prefs.setInt("i", 5);
    prefs.setFloat("f", 2.5f);
    prefs.setString("s", "text");
    // One key with the answer expected from each getter. The values -1, -1.0f and "def" are the
    // defaults passed below, so a row showing them means the getter refused the stored type. For
    // "f" the int getter answers -1, not 2.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"i", 5, -1.0f, "def"},
        {"f", -1, 2.5f, "def"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefs.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs.getFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.getString(c.key, "def"), c.asString) << c.key;
        // has() ignores the type: it is true for a key that two of the three getters refuse.
        EXPECT_EQ(prefs.has(c.key), std::string(c.key) != "missing") << c.key;
    }
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.getString("missing"), "");
}

TEST(services_Prefs, SettingAnotherTypeReplacesTheKeysType) {
    Prefs prefs(nullptr);
    prefs.setInt("volume", 7);
    prefs.setFloat("volume", 0.5f);
    // The default -1 differs from the old 7 and from a truncated 0.5, so it rules out both a
    // leftover int and a conversion.
    EXPECT_EQ(prefs.getInt("volume", -1), -1);
    EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
}

TEST(services_Prefs, RemoveAndRemoveAll) {
    Prefs prefs(nullptr);
    prefs.setInt("a", 1);
    prefs.setString("b", "x");
    prefs.setFloat("c", 1.0f);
    prefs.remove("a");
    // Removing a key that was never set must do no harm.
    prefs.remove("never-set");
    EXPECT_FALSE(prefs.has("a"));
    EXPECT_EQ(prefs.getInt("a", 9), 9);
    EXPECT_TRUE(prefs.has("b"));
    prefs.removeAll();
    EXPECT_FALSE(prefs.has("b"));
    EXPECT_FALSE(prefs.has("c"));
    prefs.setInt("a", 2);
    EXPECT_EQ(prefs.getInt("a"), 2);
}

// ---- flushing and simulated restarts ------------------------------------------------------

TEST(services_Prefs, OnlyFlushedWritesSurviveARestart) {
    // Shared ownership lets the backend outlive each Prefs, as a disk outlives a run.
    auto disk = std::make_shared<MemoryPrefsBackend>();
    {
        Prefs run1(disk);
        run1.setInt("level", 3);
        run1.setString("name", "ann");
        ASSERT_TRUE(run1.flush());
        run1.setInt("level", 4);       // never flushed
        run1.setFloat("gamma", 1.2f);  // never flushed
        run1.remove("name");           // never flushed
    }
    Prefs run2(disk);
    // The level is 3 and not 4: ending run1 does not flush, so its later writes and the removal
    // are lost.
    EXPECT_EQ(run2.getInt("level"), 3);
    EXPECT_EQ(run2.getString("name"), "ann");
    EXPECT_FALSE(run2.has("gamma"));

    run2.remove("name");
    run2.setFloat("gamma", 1.2f);
    ASSERT_TRUE(run2.flush());
    Prefs run3(disk);
    EXPECT_FALSE(run3.has("name"));
    EXPECT_EQ(run3.getFloat("gamma"), 1.2f);
}

TEST(services_Prefs, RemoveAllIsPersistedByFlush) {
    auto disk = std::make_shared<MemoryPrefsBackend>();
    {
        Prefs run1(disk);
        run1.setInt("a", 1);
        run1.setInt("b", 2);
        run1.flush();
        // The clearing and the new key travel in the same flush. The clearing has to be applied
        // first, or it would take "c" away with the stored "a" and "b".
        run1.removeAll();
        run1.setInt("c", 3);
        run1.flush();
    }
    Prefs run2(disk);
    EXPECT_FALSE(run2.has("a"));
    EXPECT_FALSE(run2.has("b"));
    EXPECT_EQ(run2.getInt("c"), 3);
}

TEST(services_Prefs, FlushSendsOnlyTheChangedEntries) {
    auto backend = std::make_shared<RecordingBackend>(PrefMap{{"a", 1}, {"b", 2.0f}, {"c", std::string("x")}});
    Prefs prefs(backend);
    EXPECT_TRUE(prefs.flush());  // nothing pending: no transaction at all
    EXPECT_TRUE(backend->batches.empty());

    prefs.setInt("d", 4);
    // "b" was loaded as the float 2.0, so this changes both value and type, and the batch must
    // carry the int 5. The untouched "c" must not appear in it.
    prefs.setInt("b", 5);
    prefs.remove("a");
    prefs.setInt("tmp", 1);
    prefs.remove("tmp");  // created and removed before any flush
    ASSERT_TRUE(prefs.flush());
    ASSERT_EQ(backend->batches.size(), 1u);
    const PrefsBatch& batch = backend->batches[0];
    EXPECT_FALSE(batch.clearAll);
    EXPECT_EQ(batch.upserts, (PrefMap{{"b", 5}, {"d", 4}}));
    // "tmp" is listed although the backend never held it, so a backend has to accept the deletion
    // of an unknown key.
    EXPECT_EQ(batch.deletes, (std::vector<std::string>{"a", "tmp"}));
    EXPECT_FALSE(prefs.hasPendingChanges());
}

TEST(services_Prefs, FailedFlushKeepsChangesPendingForTheNextOne) {
    auto disk = std::make_shared<MemoryPrefsBackend>();
    Prefs prefs(disk);
    prefs.setInt("score", 10);
    // A refused commit must leave the store as it was and the change pending, so that the same
    // flush succeeds once commits work again.
    disk->setFailCommits(true);
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.hasPendingChanges());
    EXPECT_TRUE(disk->stored().empty());
    disk->setFailCommits(false);
    EXPECT_TRUE(prefs.flush());
    // Read through a new Prefs, because the old one would answer from its cache whether or not
    // anything was stored.
    EXPECT_EQ(Prefs(disk).getInt("score"), 10);
}

TEST(services_Prefs, MemoryPathGivesAMemoryBackend) {
    std::unique_ptr<PrefsBackend> backend = makePrefsBackend(":memory:");
    EXPECT_NE(dynamic_cast<MemoryPrefsBackend*>(backend.get()), nullptr);
    Prefs prefs(std::move(backend));
    prefs.setInt("x", 1);
    EXPECT_TRUE(prefs.flush());
    // The name is a marker for the memory backend, not a path, so flushing must not create a file
    // called that.
    EXPECT_FALSE(fs::exists(":memory:"));
}

// ---- default path -------------------------------------------------------------------------

class EnvGuard {
public:
    // Saves the current value. An unset variable leaves saved_ empty, which the destructor needs
    // to tell "unset" from "set to an empty string". Only the pointer to the name is kept, so the
    // name must outlive the guard, as string literals do.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = getenv(name)) saved_ = v;
    }
    ~EnvGuard() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Null unsets the variable, while an empty string sets it to empty. The test needs both cases.
    void set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(services_DefaultPrefsPath, FollowsXdgDataHome) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A trailing slash must not be doubled. An unset, empty or relative XDG_DATA_HOME is ignored,
    // and the path is built from HOME with .local/share instead.
    const Case cases[] = {
        {"/data", "/home/u", "/data/Game/prefs.sqlite3"},
        {"/data/", "/home/u", "/data/Game/prefs.sqlite3"},
        {nullptr, "/home/u", "/home/u/.local/share/Game/prefs.sqlite3"},
        {"", "/home/u", "/home/u/.local/share/Game/prefs.sqlite3"},
        {"relative/dir", "/home/u", "/home/u/.local/share/Game/prefs.sqlite3"},
    };
    for (const Case& c : cases) {
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(defaultPrefsPath("Game"), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

// ---- SQLite backend -----------------------------------------------------------------------

TEST(services_SqlitePrefs, RoundTripAcrossInstancesInNewDirectories) {
    TempDir tmp;
    // Neither "nested" nor "dirs" exists yet, so the backend has to create the whole chain.
    std::string path = (tmp.path / "nested" / "dirs" / "prefs.sqlite3").string();
    {
        Prefs run1(makePrefsBackend(path));
        run1.setInt("int", -123456);
        run1.setFloat("float", 0.1f);
        // The length is given because a C string would end at the embedded zero: h, two bytes for
        // the accented letter, llo, the zero and world make 1 + 2 + 3 + 1 + 5 = 12 bytes.
        run1.setString("text", std::string("h\xC3\xA9llo\0world", 12));
        run1.setInt("gone", 1);
        ASSERT_TRUE(run1.flush());
        run1.remove("gone");
        // A second flush in the same session must overwrite the row written by the first, here
        // with the lowest 32-bit value.
        run1.setInt("int", INT32_MIN);
        ASSERT_TRUE(run1.flush());
        run1.setInt("unflushed", 5);
    }
    {
        Prefs run2(makePrefsBackend(path));
        EXPECT_EQ(run2.getInt("int"), INT32_MIN);
        EXPECT_EQ(run2.getFloat("float"), 0.1f);
        EXPECT_EQ(run2.getString("text"), std::string("h\xC3\xA9llo\0world", 12));
        EXPECT_FALSE(run2.has("gone"));
        EXPECT_FALSE(run2.has("unflushed"));
        EXPECT_EQ(run2.getInt("float", 7), 7);  // the type is stored too

        run2.removeAll();
        run2.setString("only", "one");
        ASSERT_TRUE(run2.flush());
    }
    Prefs run3(makePrefsBackend(path));
    EXPECT_FALSE(run3.has("int"));
    EXPECT_EQ(run3.getString("only"), "one");
}

TEST(services_SqlitePrefs, FileUsesWalAndTheDocumentedTable) {
    TempDir tmp;
    std::string path = (tmp.path / "prefs.sqlite3").string();
    {
        Prefs prefs(makePrefsBackend(path));
        prefs.setFloat("f", 1.5f);
        prefs.flush();
    }
    // Opened with plain SQLite after the session has closed, so the checks see the file itself and
    // not the backend's view of it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // WAL mode is recorded in the database file, so a new connection reports it without asking for
    // it.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, fval FROM prefs", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "f");
    // Type 2 marks a float, held in fval. 1.5 is exact in binary, so the comparison as a double
    // needs no tolerance.
    EXPECT_EQ(sqlite3_column_int(s, 1), 2);
    EXPECT_EQ(sqlite3_column_double(s, 2), 1.5);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(services_SqlitePrefs, FloatsRoundTripBitExactly) {
    // Values that a detour through text or a plain double could spoil. SQLite turns a NaN bound as
    // a double into NULL, so a payload cannot return that way. 16777217 is 2^24 + 1, which a float
    // cannot hold: the literal is already 16777216 when it is stored.
    const float values[] = {
        0.1f,
        1.0f / 3.0f,
        -0.0f,
        0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(0x7FC01234u),  // NaN with a payload
        std::bit_cast<float>(0xFF800001u),  // signalling NaN, negative
        16777217.0f,
        1e15f,
    };
    TempDir tmp;
    std::string path = (tmp.path / "prefs.sqlite3").string();
    {
        Prefs prefs(makePrefsBackend(path));
        for (size_t i = 0; i < std::size(values); ++i) prefs.setFloat("v" + std::to_string(i), values[i]);
        ASSERT_TRUE(prefs.flush());
    }
    Prefs reloaded(makePrefsBackend(path));
    for (size_t i = 0; i < std::size(values); ++i) {
        float back = reloaded.getFloat("v" + std::to_string(i), 42.0f);
        // Compared as bits, since == would call -0.0 and 0.0 equal and a NaN different from
        // itself. The default 42 matches no entry, so a lost key fails as well.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(values[i])) << "index " << i;
    }
}

TEST(services_SqlitePrefs, CorruptFileGivesAnEmptyStoreAndAnError) {
    TempDir tmp;
    fs::path path = tmp.path / "prefs.sqlite3";
    std::string garbage;
    // A fixed pattern, so the test behaves the same on each run. It starts with the bytes 13 and
    // 252, which is not the header of an SQLite database.
    for (int i = 0; i < 8192; ++i) garbage += char((i * 7919 + 13) & 0xFF);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the backend opens it.
    std::ofstream(path, std::ios::binary) << garbage;

    // Set up before the backend, because the error is logged while it opens the file.
    LogCapture log;
    auto backend = std::make_shared<SqlitePrefsBackend>(path.string());
    Prefs prefs(backend);
    EXPECT_FALSE(backend->usable());
    EXPECT_TRUE(log.contains(LogLevel::Error, path.string()));
    EXPECT_FALSE(prefs.has("anything"));

    prefs.setInt("x", 1);  // still usable for this run
    EXPECT_EQ(prefs.getInt("x"), 1);
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(readBytes(path), garbage);  // the damaged file is left as it was
}

TEST(services_SqlitePrefs, UncreatableLocationGivesAnEmptyStoreAndAnError) {
    TempDir tmp;
    // A regular file stands where a directory is needed, so creating the path fails whatever
    // permissions the test runs with.
    std::ofstream(tmp.path / "file") << "not a directory";
    LogCapture log;
    Prefs prefs(makePrefsBackend((tmp.path / "file" / "prefs.sqlite3").string()));
    EXPECT_GE(log.count(LogLevel::Error), 1u);
    prefs.setInt("x", 1);
    EXPECT_FALSE(prefs.flush());
}

TEST(services_SqlitePrefs, MalformedRowsAreSkippedAndHandEditsAreRead) {
    TempDir tmp;
    std::string path = (tmp.path / "prefs.sqlite3").string();
    {
        Prefs prefs(makePrefsBackend(path));
        prefs.setInt("good", 1);
        prefs.setFloat("edited", 1.0f);
        prefs.flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Three rows the loader must drop: type 9 is unknown, 99999999999 exceeds the 32-bit maximum
    // of 2147483647, and a type 3 row has no string. The update changes fval alone, and the loader
    // must answer that 2.5 and not the 1.0 written before.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('badtype', 9, 1, NULL, NULL);"
                           "INSERT INTO prefs VALUES('huge', 1, 99999999999, NULL, NULL);"
                           "INSERT INTO prefs VALUES('nostring', 3, NULL, NULL, NULL);"
                           "UPDATE prefs SET fval = 2.5 WHERE key = 'edited';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    Prefs prefs(makePrefsBackend(path));
    EXPECT_EQ(prefs.getInt("good"), 1);
    EXPECT_EQ(prefs.getFloat("edited"), 2.5f);
    for (const char* key : {"badtype", "huge", "nostring"}) {
        EXPECT_FALSE(prefs.has(key)) << key;
        // The warning has to name the dropped key, so that the bad row can be found.
        EXPECT_TRUE(log.contains(LogLevel::Warn, key)) << key;
    }
}

TEST(services_SqlitePrefs, FlushedWritesSurviveTheProcessBeingKilled) {
    TempDir tmp;
    std::string path = (tmp.path / "prefs.sqlite3").string();
    // Forked before this process opens the store, because an SQLite connection must not be carried
    // across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Flush, then die without closing anything.
        Prefs prefs(makePrefsBackend(path));
        prefs.setInt("kept", 77);
        prefs.flush();
        prefs.setInt("lost", 1);
        // SIGKILL cannot be caught, so no destructor runs and SQLite never closes the database.
        // Should raise fail, _exit ends the child normally and the signal check in the parent
        // fails.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // A clean close of the last connection would fold the WAL into the database and delete it.
    // Finding it shows that the next open has to recover the commit from there.
    EXPECT_TRUE(fs::exists(path + "-wal"));  // the commit lives only in the WAL
    Prefs prefs(makePrefsBackend(path));
    EXPECT_EQ(prefs.getInt("kept"), 77);
    EXPECT_FALSE(prefs.has("lost"));
}

// ---- transactions -----------------------------------------------------------------------

TEST(services_PrefsTransaction, FlushesInsideAreHeldBackAndTheCommitSendsOneBatch) {
    auto backend = std::make_shared<RecordingBackend>(PrefMap{});
    Prefs prefs(backend);
    {
        PrefsTransaction purchase(prefs);
        prefs.setInt("coins", 10);
        // Inside a transaction flush answers true without sending anything, so callers that flush
        // after each change need not know about the transaction.
        EXPECT_TRUE(prefs.flush());  // what a value asset does after each change
        prefs.setInt("level", 2);
        prefs.flush();
        {
            PrefsTransaction inner(prefs);
            prefs.setString("stamp", "today");
            // An inner commit hands its changes to the outer transaction and sends nothing. The
            // batch list is still empty after it.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(backend->batches.empty());
        EXPECT_TRUE(purchase.commit());
    }
    ASSERT_EQ(backend->batches.size(), 1u);
    EXPECT_EQ(backend->batches[0].upserts, (PrefMap{{"coins", 10}, {"level", 2}, {"stamp", std::string("today")}}));
    EXPECT_FALSE(prefs.inTransaction());
    EXPECT_FALSE(prefs.hasPendingChanges());
}

TEST(services_PrefsTransaction, EndingWithoutCommitRestoresWhatItChanged) {
    auto disk = std::make_shared<MemoryPrefsBackend>();
    Prefs prefs(disk);
    prefs.setInt("a", 1);
    prefs.setString("b", "kept");
    ASSERT_TRUE(prefs.flush());
    // Rollback must return to this cached value, not to the stored "kept", and the change must
    // still be pending afterwards.
    prefs.setString("b", "pending");  // changed before the transaction, not yet stored

    {
        PrefsTransaction tx(prefs);
        prefs.setFloat("a", 2.0f);  // another type
        prefs.setInt("new", 3);
        prefs.remove("b");
        // Set twice on purpose: undoing must go back to the state before the first change, where
        // the key was absent, and not to 3.
        prefs.setInt("new", 4);
    }  // no commit
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_EQ(prefs.getString("b"), "pending");
    EXPECT_FALSE(prefs.has("new"));

    {
        PrefsTransaction tx(prefs);
        // Undoing a removeAll has to bring back each key it dropped and forget the clearing
        // itself, or the flush below would wipe the store.
        prefs.removeAll();
        prefs.setInt("c", 5);
        tx.rollback();
    }
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_FALSE(prefs.has("c"));

    // Only the change made before the transactions is still waiting.
    const size_t commits = disk->commitCount();
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(disk->commitCount(), commits + 1);
    EXPECT_EQ(disk->stored(), (PrefMap{{"a", 1}, {"b", std::string("pending")}}));
}

TEST(services_PrefsTransaction, AnInnerRollbackUndoesOnlyItsOwnChanges) {
    auto disk = std::make_shared<MemoryPrefsBackend>();
    Prefs prefs(disk);
    {
        PrefsTransaction outer(prefs);
        prefs.setInt("a", 5);
        {
            PrefsTransaction inner(prefs);
            prefs.setInt("a", 6);
            prefs.setInt("b", 7);
        }
        // The inner rollback returns to the value the outer transaction had set, 5, and not to the
        // absence before both.
        EXPECT_EQ(prefs.getInt("a"), 5);
        EXPECT_FALSE(prefs.has("b"));
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(disk->stored(), (PrefMap{{"a", 5}}));

    {
        PrefsTransaction outer(prefs);
        {
            PrefsTransaction inner(prefs);
            prefs.setInt("a", 8);
            inner.commit();
        }
    }  // the outer one ends without commit and takes the inner one's change with it
    // The inner commit of 8 was provisional. The outer rollback restores 5, which equals the
    // stored value, so nothing is left to flush.
    EXPECT_EQ(prefs.getInt("a"), 5);
    EXPECT_FALSE(prefs.hasPendingChanges());
}

TEST(services_PrefsTransaction, ARefusedCommitKeepsItsChangesPendingTogether) {
    auto disk = std::make_shared<MemoryPrefsBackend>();
    Prefs prefs(disk);
    disk->setFailCommits(true);
    {
        LogCapture log;
        PrefsTransaction tx(prefs);
        prefs.setInt("coins", 0);
        prefs.setInt("level", 2);
        // A refused commit is not a rollback: the new values stay in the cache and stay pending,
        // and the failure is logged.
        EXPECT_FALSE(tx.commit());
        EXPECT_TRUE(log.contains(LogLevel::Error, "could not be stored"));
    }
    EXPECT_TRUE(disk->stored().empty());
    EXPECT_EQ(prefs.getInt("level"), 2);  // the session goes on with it
    disk->setFailCommits(false);
    // The next flush, even one made for an unrelated key, must carry the refused pair along with
    // the new entry.
    prefs.setInt("other", 1);
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(disk->stored(), (PrefMap{{"coins", 0}, {"level", 2}, {"other", 1}}));
}

// ---- SQLite under faults, and one session per file -----------------------------------------

// Integers as stored, read past the backend (which would refuse a second
// session while the first is open).
std::map<std::string, int> storedInts(const std::string& path) {
    std::map<std::string, int> out;
    sqlite3* db = nullptr;
    // Read-only, so a missing file is not created. A failure to open or to prepare gives an empty
    // map.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, ival FROM prefs WHERE type = 1", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int(s, 1);
        // Finalizing a null statement does nothing, so this also serves a failed prepare. The
        // handle below is closed even after a failed open, as SQLite requires.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

TEST(services_SqlitePrefs, AFullDiskAtAnyWriteKeepsTheStoredPairWholeAndStoresItLater) {
    TempDir tmp;
    const std::string path = (tmp.path / "prefs.sqlite3").string();
    testing::SqliteWriteFaults faults;
    Prefs prefs(makePrefsBackend(path));
    // The two values always add up to 100 from here on, so a stored pair with another sum betrays
    // a half-written transaction.
    prefs.setInt("coins", 100);
    prefs.setInt("level", 0);
    ASSERT_TRUE(prefs.flush());

    LogCapture quiet;
    int refused = 0;
    for (int step = 1; step <= 40; ++step) {
        // The first failing write moves with the step: step 1 fails from write 2, step 3 from
        // write 4, step 4 from write 1. Different points of the commit are hit in turn.
        faults.fullDiskFromWrite(step % 4 + 1);
        {
            PrefsTransaction purchase(prefs);
            prefs.setInt("coins", 100 - step);
            prefs.setInt("level", step);
            if (!purchase.commit()) ++refused;
        }
        const auto stored = storedInts(path);
        // The file may hold the old pair or the new one. At step 7 that is 94 + 6 or 93 + 7, while
        // a mixture would give 99 or 101.
        ASSERT_EQ(stored.at("coins") + stored.at("level"), 100) << "torn at step " << step;
        faults.clear();
        // Answers true as well when the commit got through and nothing is pending, so both
        // outcomes end with the new level stored.
        ASSERT_TRUE(prefs.flush()) << "step " << step;  // room again: the pending pair goes in whole
        EXPECT_EQ(storedInts(path).at("level"), step);
    }
    // Without at least one refused commit the loop would have tested nothing about full disks.
    EXPECT_GT(refused, 0);
}

TEST(services_SqlitePrefs, ASecondSessionOnTheSameFileIsRefusedUntilTheFirstEnds) {
    TempDir tmp;
    const std::string path = (tmp.path / "prefs.sqlite3").string();
    // Held by pointer so that the session can be ended in the middle of the test.
    auto first = std::make_unique<Prefs>(makePrefsBackend(path));
    first->setInt("coins", 7);
    ASSERT_TRUE(first->flush());
    {
        LogCapture log;
        SqlitePrefsBackend second(path);
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_FALSE(second.usable());
        // The lock also works within one process: the holder reported here is this very process.
        EXPECT_EQ(second.holderPid(), long(getpid()));
        // A refused session shows an empty store instead of the other session's 7, and its commit
        // must fail, or "coins" would be overwritten with 0.
        EXPECT_TRUE(second.loadAll().empty());
        PrefsBatch batch;
        batch.upserts["coins"] = 0;
        EXPECT_FALSE(second.commit(batch));
        EXPECT_TRUE(log.contains(LogLevel::Error, "in use by another session"));
    }
    first->setInt("coins", 8);
    EXPECT_TRUE(first->flush());  // the first session is untouched
    // Destroying the Prefs ends the session and frees the file, and the third backend then reads
    // the 8 stored last.
    first.reset();
    SqlitePrefsBackend third(path);
    EXPECT_FALSE(third.heldElsewhere());
    EXPECT_EQ(std::get<int>(third.loadAll().at("coins")), 8);
}

TEST(services_SqlitePrefs, AnotherProcessHoldsTheStoreUntilItIsKilled) {
    TempDir tmp;
    const std::string path = (tmp.path / "prefs.sqlite3").string();
    // The child writes one byte to "ready" once it holds the store. Nothing is written to "never",
    // so reading from it parks the child. It also keeps its own copy of the write end, so the read
    // cannot end with end-of-file.
    int ready[2], never[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(never), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Prefs holder(makePrefsBackend(path));
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(1);
        (void)!read(never[0], &c, 1);  // blocks until killed
        _exit(0);
    }
    char c = 0;
    // Waiting for the byte fixes the order. Without it this process could open the store before
    // the child does.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    {
        LogCapture quiet;
        SqlitePrefsBackend refused(path);
        EXPECT_TRUE(refused.heldElsewhere());
        EXPECT_EQ(refused.holderPid(), long(child));
    }
    kill(child, SIGKILL);
    int status = 0;
    // Wait until the child is really gone before opening the store, since kill only sends the
    // signal and the lock could still be held.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (int fd : {ready[0], ready[1], never[0], never[1]}) close(fd);
    SqlitePrefsBackend after(path);  // a killed session leaves no lock behind
    EXPECT_FALSE(after.heldElsewhere());
    EXPECT_TRUE(after.usable());
}

}  // namespace
}  // namespace eng
