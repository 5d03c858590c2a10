/*
 * Plays many headless sessions in one process and judges them by exit code, report and heap
 * growth. soakMain reads the options and prints the verdict; runSoak loops, with soakSession
 * deriving each session from its index and runMain playing it, and reads the JSON report back from
 * a string. The heap is sampled after every session and SoakResult::ok compares the last sample
 * with the first, so what the first session leaves allocated is not counted as growth.
 */
#include "app/soak.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/app_runner.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/random.h"

#ifdef __SANITIZE_ADDRESS__
// Exported by the AddressSanitizer runtime; g++ ships no header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace runestorm {
namespace {

constexpr int kRandomTouchEvery = 3;      // every third session is random touches, the rest the bot
constexpr uint64_t kTouchStream = 0x50a4; // the script's own stream: unrelated to the game's

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

// A soak that played nothing fails as well. A negative sample skips the heap check, and a heap
// that shrank passes. With maxGrowthMb at 8 the last sample may exceed the first by 8388608 bytes;
// after a single session both samples are the same.
bool SoakResult::ok(const SoakOptions& o) const {
    if (failures > 0 || played == 0) return false;
    if (heapAfterFirst < 0 || heapAfterLast < 0) return true;
    return double(heapAfterLast - heapAfterFirst) <= o.maxGrowthMb * 1024 * 1024;
}

// One finger goes down, wanders in small moves and lifts with a 4 percent chance per step, then
// starts again elsewhere. The seed is the only source of randomness, so a script can be made again
// from it.
std::string randomTouchScript(uint64_t seed, double seconds) {
    eng::Random rng(eng::scrambleSeed(seed), kTouchStream);
    std::ostringstream s;
    double t = 0.05;
    bool down = false;
    float x = 0.5f, y = 0.8f;
    while (t < seconds) {
        if (!down) {
            x = rng.range(0.1f, 0.9f);
            y = rng.range(0.3f, 0.95f);
            s << fmt(t) << " down " << fmt(x) << ' ' << fmt(y) << '\n';
            down = true;
        } else if (rng.value() < 0.04f) {
            s << fmt(t) << " up\n";
            down = false;
        } else {
            // Kept in 0..1, since parseInputScript refuses the whole script over one position
            // outside it.
            x = std::clamp(x + rng.range(-0.08f, 0.08f), 0.0f, 1.0f);
            y = std::clamp(y + rng.range(-0.03f, 0.03f), 0.0f, 1.0f);
            s << fmt(t) << " move " << fmt(x) << ' ' << fmt(y) << '\n';
        }
        // Now and then a second finger taps, and now and then the back key.
        if (rng.value() < 0.01f) s << fmt(t) << " down 1 " << fmt(rng.value()) << ' ' << fmt(rng.value()) << '\n'
                                   << fmt(t + 0.05) << " up 1\n";
        // The step must not be shorter than the 0.05 s by which the second finger's up is written
        // ahead: with t = 1.000 that up stands at 1.050, and a next line before it would be a
        // decreasing time, which the parser refuses.
        t += rng.range(0.05f, 0.4f);
    }
    return s.str();
}

SoakSession soakSession(const SoakOptions& options, int index) {
    SoakSession s;
    // Levels go round from 1: with a cycle of 5, index 7 gives 1 + 7 % 5 = 3. max() keeps a cycle
    // of 0 from dividing by zero.
    s.level = 1 + index % std::max(1, options.levelCycle);
    s.seed = options.firstSeed + uint64_t(index);
    // Sessions 0, 3, 6 and so on are touches, so the heap baseline comes from a touch session.
    s.autoplay = index % kRandomTouchEvery != 0;
    if (!s.autoplay) s.script = randomTouchScript(s.seed, options.levelSeconds);
    return s;
}

int64_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer puts its own allocator in place of malloc, so malloc's statistics would miss
    // its blocks.
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are needed.
    return int64_t(m.uordblks + m.hblkhd);
#endif
}

SoakResult runSoak(const SoakOptions& options, const GameHooks& hooks, std::ostream* progress) {
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    SoakResult result;
    // A folder of this soak's own: soaks of other builds' tests may run at the
    // same time, and each removes its folder when it ends.
    std::string pattern = (fs::temp_directory_path() / "runestorm_soak_XXXXXX").string();
    // mkdtemp replaces the X's in `pattern` in place, so afterwards the string is the folder's
    // path.
    if (!mkdtemp(pattern.data())) {
        ++result.failures;
        result.errors.push_back("cannot make a folder for the touch scripts in " + fs::temp_directory_path().string());
        return result;
    }
    const fs::path dir = pattern;
    const fs::path script = dir / "touches.txt";
    const Clock::time_point start = Clock::now();

    for (int i = 0; i < options.levels; ++i) {
        // Checked between sessions only: one under way runs to its end, so the soak can outlast
        // the budget. A budget of 0 plays none, and ok() then fails.
        if (std::chrono::duration<double>(Clock::now() - start).count() >= options.budgetSeconds) {
            result.budgetHit = true;
            break;
        }
        const SoakSession session = soakSession(options, i);
        std::vector<std::string> args = {"--headless", "--autostart", "--prefs", ":memory:",
                                         "--seed", std::to_string(session.seed), "--level", std::to_string(session.level),
                                         "--seconds", fmt(options.levelSeconds), "--report", "-"};
        if (!options.dataDir.empty()) args.insert(args.end(), {"--data", options.dataDir});
        if (session.autoplay) {
            args.push_back("--autoplay");
        } else {
            // The temporary stream closes at the end of this statement, so the text is in the file
            // before runMain reads it. Each touch session overwrites the same file.
            std::ofstream(script) << session.script;
            args.insert(args.end(), {"--input", script.string()});
        }

        std::ostringstream out, err;
        int code;
        {
            eng::LogCapture quiet;  // a soak's sessions log plenty; failures are judged by the outcome
            code = runMain(args, hooks, out, err);
        }
        ++result.played;
        const auto report = eng::parseJson(out.str());
        // A successful exit code is not enough: the report must also parse and hold a stateHash.
        const bool good = code == kExitOk && report && report->contains("stateHash");
        if (!good) {
            ++result.failures;
            result.errors.push_back("session " + std::to_string(i) + " (seed " + std::to_string(session.seed) +
                                    ", level " + std::to_string(session.level) + "): exit " + std::to_string(code) +
                                    (err.str().empty() ? "" : ", " + err.str()));
        } else {
            const eng::Json& run = (*report)["run"];
            if (run.is_object() && run.value("winCount", 0) > 0) ++result.completed;
            // The boss a boss level drew, whether it is still standing or was killed.
            std::string boss;
            if (run.is_object() && run.contains("boss") && run["boss"].is_object())
                boss = run["boss"].value("kind", "");
            // A killed boss is gone from the report: its death is the enemyDied just before bossKilled.
            std::string lastDied;
            for (const eng::Json& e : (*report)["events"]) {
                const std::string name = e.value("name", "");
                if (name == "enemyDied") lastDied = e.value("kind", "");
                // The first kill decides, and only if the run named no boss: enemyDied A,
                // enemyDied B, bossKilled gives B. A session so adds at most one to bossesMet.
                if (name == "bossKilled" && boss.empty()) boss = lastDied;
            }
            if (!boss.empty()) ++result.bossesMet[boss];
        }
        // Taken while this session's report and streams are still alive, for the first and the
        // last sample alike.
        const int64_t heap = heapInUse();
        if (i == 0) result.heapAfterFirst = heap;
        result.heapAfterLast = heap;
        if (progress)
            *progress << "session " << i << " level " << session.level << " seed " << session.seed
                      << (session.autoplay ? " autoplay" : " touches") << (good ? " ok" : " FAILED")
                      << " heap " << heap << '\n';
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

int soakMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err) {
    SoakOptions o;
    bool verbose = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Accepts a number that uses up the whole word and is not negative. It moves `i`, so it
        // must run only after the option's name has matched, which the && below sees to. `a` still
        // refers to the option, so the error names that.
        auto value = [&](double& v) {
            if (i + 1 >= args.size()) return false;
            char* end = nullptr;
            v = std::strtod(args[++i].c_str(), &end);
            return end && *end == '\0' && v >= 0;
        };
        double v = 0;
        if (a == "--verbose") {
            verbose = true;
        } else if (a == "--data" && i + 1 < args.size()) {
            o.dataDir = args[++i];
        } else if ((a == "--levels" || a == "--budget" || a == "--seed" || a == "--level-seconds" ||
                    a == "--max-growth-mb" || a == "--cycle") && value(v)) {
            if (a == "--levels") o.levels = int(v);
            if (a == "--cycle") o.levelCycle = int(v);
            if (a == "--budget") o.budgetSeconds = v;
            if (a == "--seed") o.firstSeed = uint64_t(v);
            if (a == "--level-seconds") o.levelSeconds = v;
            if (a == "--max-growth-mb") o.maxGrowthMb = v;
        } else {
            err << "runestorm_soak: bad option '" << a << "'\n"
                << "usage: runestorm_soak [--levels N] [--budget SECONDS] [--seed N] [--level-seconds S]"
                   " [--cycle LEVELS] [--max-growth-mb M] [--data DIR] [--verbose]\n";
            return kExitBadUsage;
        }
    }
    const SoakResult r = runSoak(o, hooks, verbose ? &out : nullptr);
    for (const std::string& e : r.errors) err << "runestorm_soak: " << e << '\n';
    out << "soak: " << r.played << " sessions, " << r.completed << " levels won, " << r.failures << " failed"
        << (r.budgetHit ? " (time budget reached)" : "") << "; heap after the first " << r.heapAfterFirst
        << " bytes, after the last " << r.heapAfterLast << " bytes\n";
    if (!r.bossesMet.empty()) {
        out << "soak: bosses met:";
        for (const auto& [kind, n] : r.bossesMet) out << ' ' << kind << ' ' << n;
        out << '\n';
    }
    if (!r.ok(o)) {
        // Failed sessions are already listed above and a soak with none played shows in the
        // summary, which leaves heap growth as the cause to explain here.
        if (r.failures == 0 && r.played > 0)
            err << "runestorm_soak: the heap grew by more than " << o.maxGrowthMb << " MB\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace runestorm
