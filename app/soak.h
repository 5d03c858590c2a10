#pragma once
// The soak: many headless levels in one process, over many seeds, played by
// the autoplay bot or by random touches, to shake out crashes, leaks and
// memory that grows from level to level. Each level is a whole session
// (runMain), so anything a session leaves behind piles up here.
#include <cstdint>
#include <map>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/game_hooks.h"

namespace runestorm {

struct SoakOptions {
    int levels = 2000;            // sessions to play, at most
    double budgetSeconds = 1200;  // wall-clock bound: the soak stops itself after it
    uint64_t firstSeed = 1;
    double levelSeconds = 90;     // game seconds per session
    double maxGrowthMb = 8;       // heap allowed to grow from the first session to the last
    int levelCycle = 12;          // sessions walk levels 1..levelCycle (50 reaches every boss level)
    std::string dataDir;          // empty: the default data folder
};

struct SoakResult {
    int played = 0;
    int failures = 0;           // sessions that did not end with a report and exit code 0
    int completed = 0;          // sessions whose level was won
    int64_t heapAfterFirst = 0; // bytes in use after the first session (-1: not measurable here)
    int64_t heapAfterLast = 0;
    bool budgetHit = false;
    std::vector<std::string> errors;  // one line per failure
    std::map<std::string, int> bossesMet;  // sessions that ended with each boss kind on the field or killed it
    bool ok(const SoakOptions& o) const;
};

// What the soak plays as session `index`: the level, whether the bot plays,
// and the random-touch script otherwise (empty when the bot plays).
struct SoakSession {
    int level = 1;
    uint64_t seed = 1;
    bool autoplay = false;
    std::string script;
};
SoakSession soakSession(const SoakOptions& options, int index);

// Random touches for `seconds`: a finger that goes down, wanders, lifts.
// The same seed gives the same script.
std::string randomTouchScript(uint64_t seed, double seconds);

// Bytes the heap holds now; -1 when this build cannot tell.
int64_t heapInUse();

// `progress` gets a line per session (may be null).
SoakResult runSoak(const SoakOptions& options, const GameHooks& hooks, std::ostream* progress);

// "runestorm_soak [--levels N] [--budget S] [--seed N] [--level-seconds S] [--max-growth-mb M] [--data DIR]"
int soakMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err);

}  // namespace runestorm
