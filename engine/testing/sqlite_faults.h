#pragma once
// Storage faults for tests of the SQLite preference store: while an instance
// lives it is SQLite's default file layer, counting every write to a
// database, journal or WAL file, and at a chosen write it kills the process
// (SIGKILL, before the bytes reach the file) or fails that write and every
// later one as a full disk does. One instance at a time.
#include <cstdint>

namespace eng::testing {

class SqliteWriteFaults {
public:
    SqliteWriteFaults();
    ~SqliteWriteFaults();
    SqliteWriteFaults(const SqliteWriteFaults&) = delete;
    SqliteWriteFaults& operator=(const SqliteWriteFaults&) = delete;

    // The n-th write from now (1 = the next one) kills the process.
    void killAtWrite(int64_t n);
    // The n-th write from now and all after it fail with "disk full".
    void fullDiskFromWrite(int64_t n);
    // Writes go through again.
    void clear();
    // Writes seen (including refused ones) since the instance was made.
    int64_t writes() const;
};

}  // namespace eng::testing
