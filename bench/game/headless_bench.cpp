// Whole headless runs of the executable: level 1 for 90 seconds of game time,
// `runestorm --headless --autostart --prefs :memory: --level 1 --seconds 90`
// and either `--input HOLD` (a finger held down from 0.1 s: full speed, the
// hero fires but never moves) or `--autoplay` (the bot plays), argument
// `autoplay` 0 or 1.
//
// HeadlessLevel runs it in this process through runMain and reports game
// seconds simulated per wall second: data, sounds and the scene are built in
// every run; the art only in an untimed first run (it is made once per
// process). HeadlessPeakMemory runs the built executable as a child process
// and reads its peak resident set from wait4, through a fresh spawner so this
// process's memory does not count (child_process.h); its wall time covers the
// whole process, art included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "bench/game/child_process.h"
#include "bench/game/run_world.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"

namespace rs::bench {
namespace {

namespace fs = std::filesystem;
using benchmark::Counter;

constexpr double kGameSeconds = 90;

// The input script, one finger down at 0.1 s and never lifted, for as long as it lives.
class HoldScript {
public:
    HoldScript() : path_(fs::temp_directory_path() / ("runestorm_bench_hold_" + std::to_string(getpid()) + ".txt")) {
        std::ofstream(path_) << "0.1 down 0.5 0.8\n";
    }
    ~HoldScript() {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    HoldScript(const HoldScript&) = delete;
    HoldScript& operator=(const HoldScript&) = delete;

    std::vector<std::string> levelArgs(bool autoplay) const {
        std::vector<std::string> args{"--headless", "--autostart", "--prefs", ":memory:", "--level", "1",
                                      "--seconds", std::to_string(kGameSeconds)};
        if (autoplay) args.push_back("--autoplay");
        else args.insert(args.end(), {"--input", path_.string()});
        return args;
    }

private:
    fs::path path_;
};

struct InProcessRun {
    int code = 0;
    double seconds = 0;
    std::string out, err;
};

InProcessRun runInProcess(std::vector<std::string> args) {
    args.insert(args.end(), {"--report", "-"});
    std::ostringstream out, err;
    InProcessRun r;
    const auto t0 = std::chrono::steady_clock::now();
    {
        QuietLog quiet;
        r.code = runestorm::runMain(args, runestormHooks(), out, err);
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.out = out.str();
    r.err = err.str();
    return r;
}

void BM_HeadlessLevel(benchmark::State& state) {
    const HoldScript hold;
    const std::vector<std::string> args = hold.levelArgs(state.range(0) != 0);
    runInProcess(args);  // makes the process's art
    double wall = 0, game = 0;
    eng::Json last;
    for (auto _ : state) {
        const InProcessRun r = runInProcess(args);
        state.SetIterationTime(r.seconds);
        if (r.code != 0) {
            state.SkipWithError(("runestorm exited with " + std::to_string(r.code) + ": " + r.err).c_str());
            return;
        }
        auto report = eng::parseJson(r.out);
        if (!report) {
            state.SkipWithError("the report is not JSON");
            return;
        }
        last = *report;
        wall += r.seconds;
        game += last.value("seconds", 0.0);
    }
    state.counters["gameSecondsPerWallSecond"] = game / wall;
    state.counters["frames"] = last.value("frames", 0.0);
    // What the 90 seconds held: a level won, or a hero dead early and the screens after it.
    const eng::Json& run = last["run"];
    if (run.is_object()) {
        state.counters["levelsWon"] = run.value("winCount", 0);
        state.counters["enemiesKilled"] = run.value("enemiesKilled", 0);
    }
    double firstDeath = -1;
    if (last["events"].is_array())
        for (const eng::Json& e : last["events"])
            if (e.value("name", "") == "onPlayerDied") {
                firstDeath = e.value("t", -1.0);
                break;
            }
    state.counters["heroDiedAt_s"] = firstDeath;
}
BENCHMARK(BM_HeadlessLevel)->ArgName("autoplay")->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessPeakMemory(benchmark::State& state) {
    const HoldScript hold;
    long peak = 0;
    double wall = 0;
    int runs = 0;
    for (auto _ : state) {
        std::vector<std::string> argv{RUNESTORM_BINARY};
        for (std::string& a : hold.levelArgs(state.range(0) != 0)) argv.push_back(std::move(a));
        const ChildRun r = runChildThroughSpawner(argv);
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.maxRssKiB);
        wall += r.seconds;
        ++runs;
    }
    state.counters["peakRss_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["gameSecondsPerWallSecond"] = kGameSeconds * runs / wall;
}
BENCHMARK(BM_HeadlessPeakMemory)->ArgName("autoplay")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rs::bench
