#pragma once
// Runs a program as a child process and reads its peak resident set.
//
// ru_maxrss keeps the largest image a process ever had, the one it was
// forked with included: a child forked from a benchmark process that already
// holds a run scene would report that memory as its own. So the benchmark
// re-runs its own executable as a fresh, small spawner (`kSpawnerFlag`),
// which forks the program and prints what wait4 tells it.
#include <string>
#include <vector>

namespace rs::bench {

inline constexpr const char* kSpawnerFlag = "--spawn-child";

struct ChildRun {
    bool ok = false;        // ran and exited with status 0
    long maxRssKiB = 0;     // peak resident set
    double seconds = 0;     // wall time, fork to exit
    std::string error;
};

// `argv[0]` is the program's path; its output goes to /dev/null.
ChildRun runChild(const std::vector<std::string>& argv);

// The same through a spawner made from this executable.
ChildRun runChildThroughSpawner(const std::vector<std::string>& argv);

// The spawner's side: `args` is the program and its arguments; prints
// "MAXRSS_KIB SECONDS EXIT_STATUS" and returns 0, or 1 when it could not run.
int spawnerMain(const std::vector<std::string>& args);

}  // namespace rs::bench
