#pragma once
// The executable's session: options, platform (window or headless), world,
// art, audio, the game's hooks, the frame loop, input replay and recording,
// screenshots and the JSON report. main.cpp only forwards to runMain.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_hooks.h"

namespace runestorm {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // could not run (no window, unreadable data)
inline constexpr int kExitBadUsage = 2;  // bad options or a malformed input script

// `args` without the program name. Errors go to `err` as "runestorm: ...".
int runMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err);
int runApp(const AppOptions& options, const GameHooks& hooks, std::ostream& out, std::ostream& err);

// The data directory: `explicitDir` when given, else the source tree's data/
// of this build, else data/ beside the executable or in the working directory.
std::string findDataDir(const std::string& explicitDir);

}  // namespace runestorm
