/*
 * Carries one session from the command line to an exit code. runMain parses the options and hands
 * them to runApp, which refuses bad input, builds the platform, preference store, world and audio,
 * lets the game's setup hook fill the world, and then loops over frames. In a frame, platform
 * events and scripted input go in first, then the world steps, then the picture is drawn if it is
 * wanted. After the loop the report is built and hashed while the world still exists, and then the
 * parts are taken down in a fixed order. Art and clips sit in function statics, so several
 * sessions in one process can share them.
 */
#include "app/app_runner.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/input_script.h"
#include "app/run_clock.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/assets/asset_db.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/sdl_window_platform.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/scene/world_hash.h"
#include "engine/services/clock.h"
#include "engine/services/data_check.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/services/prefs_sqlite_backend.h"
#include "engine/text/font_library.h"

#ifndef RUNESTORM_VERSION
#define RUNESTORM_VERSION "0.0.0"
#endif
#ifndef RUNESTORM_BUILD_TYPE
#define RUNESTORM_BUILD_TYPE "unknown"
#endif

namespace runestorm {

namespace fs = std::filesystem;
using eng::Json;

namespace {

// The step of a frame on a platform that is not paced: such a run does not measure real time, so
// the speed of the machine does not change its steps.
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kTimeSlack = 1e-6;  // "reaches" a time: float frame sums land a hair short

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Art is content for the whole process: generate it once per data folder.
// Its issues are told again to every run that uses it.
void loadArtOnce(const std::string& dataDir) {
    static std::string loaded;
    static std::vector<eng::DataIssue> issues;
    // Only the last folder is remembered: going back to an earlier one loads it again.
    if (loaded != dataDir) {
        // This check lives in the inner block, so it is gone by the time the loop below passes the
        // issues on. The first run and later ones thus report them in the same way, to the
        // caller's check.
        eng::DataCheck check;
        eng::art::loadArtDirectory((fs::path(dataDir) / "art").string(), eng::SpriteLibrary::shared());
        issues = check.release();
        loaded = dataDir;
    }
    for (const eng::DataIssue& i : issues) eng::dataIssue(i);
}

// Clips are content for the whole process too: synthesised once per data
// folder; they are immutable, and runs hold them by shared pointer.
const eng::ClipLibrary& clipsOnce(const std::string& dataDir) {
    // The reference handed out stays good until a call with a different folder, which replaces the
    // library.
    static std::unique_ptr<eng::ClipLibrary> clips;
    static std::string loaded;
    if (!clips || loaded != dataDir) {
        clips = std::make_unique<eng::ClipLibrary>();
        // A data folder without audio/ is not an error; it gives a library into which nothing was
        // loaded.
        if (isDir(fs::path(dataDir) / "audio")) clips->loadDirectory((fs::path(dataDir) / "audio").string());
        loaded = dataDir;
    }
    return *clips;
}

// False means the file could not be opened or written, which runApp turns into a failing exit code
// after the session itself is complete.
bool writeReport(const Json& report, const std::string& path, std::ostream& out, std::ostream& err) {
    std::string text = report.dump(2) + "\n";
    if (path == "-") {
        out << text;
        out.flush();
        return true;
    }
    std::ofstream f(path, std::ios::binary);
    if (!f || !(f << text)) {
        err << "runestorm: cannot write the report to " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

std::string findDataDir(const std::string& explicitDir) {
    // An explicit folder is returned without a look at the disk and without trying the other
    // places, so a mistyped --data ends in runApp's message instead of quietly using other data.
    if (!explicitDir.empty()) return explicitDir;
#ifdef RUNESTORM_DATA_DIR
    if (isDir(RUNESTORM_DATA_DIR)) return RUNESTORM_DATA_DIR;
#endif
    // SDL hands over a string that the caller must free, or null when it cannot tell; it is copied
    // into `b` before the free.
    if (char* base = SDL_GetBasePath()) {
        fs::path b(base);
        SDL_free(base);
        // Looks beside the executable, then one and two folders up, which covers an executable
        // inside a build folder. The first that exists wins.
        for (fs::path p : {b / "data", b / ".." / "data", b / ".." / ".." / "data"})
            if (isDir(p)) return p.lexically_normal().string();
    }
    // Relative to the working directory and not tested here; runApp tests it.
    return "data";
}

namespace {

// What a run saw, independent of the build that ran it and of where its
// screenshots went: the world's state and the report's game-facing fields.
std::string stateHash(const eng::World& world, const Json& report) {
    // The fields are erased from a copy, so the written report keeps them. A new report field that
    // depends on the build, the machine or a path must be erased here too, or equal runs will get
    // different hashes.
    Json seen = report;
    seen.erase("build");
    seen.erase("screenshots");
    // What network servers answered, and when, comes from outside the run.
    seen.erase("net");
    eng::Fnv1a h;
    // The order, world first and then text, is part of the hash; swapping the two would change the
    // value for the same run.
    h.u64(eng::hashWorldState(world));
    h.text(seen.dump());
    return eng::hashToHex(h.value());
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro under -fsanitize=address. The value goes into the report's build field,
// which stateHash leaves out.
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

}  // namespace

int runApp(const AppOptions& o, const GameHooks& hooks, std::ostream& out, std::ostream& err) {
    // Everything that can be refused is checked before anything starts.
    std::vector<ScriptEvent> script;
    if (!o.inputPath.empty()) {
        ScriptResult r = loadInputScript(o.inputPath);
        if (!r.ok()) {
            err << "runestorm: " << r.error << "\n";
            return kExitBadUsage;
        }
        script = std::move(r.events);
    }
    std::string dataDir = findDataDir(o.dataDir);
    if (!isDir(dataDir)) {
        err << "runestorm: no data directory at " << dataDir << " (use --data DIR)\n";
        return kExitFailure;
    }
    if (!o.fontPath.empty())
        eng::FontLibrary::shared().setFontPaths(o.fontPath, eng::FontLibrary::kDefaultFallback);
    // Every data file the start-up reads is checked; the first issue stops it.
    auto dataCheck = std::make_unique<eng::DataCheck>();
    // Must come after the data check was created, or the art's issues would not reach it.
    loadArtOnce(dataDir);

    std::unique_ptr<eng::Platform> platform;
    if (o.headless) {
        auto p = std::make_unique<eng::HeadlessPlatform>(o.width, o.height);
        if (!p->ok()) {
            err << "runestorm: cannot create the headless screen\n";
            return kExitFailure;
        }
        platform = std::move(p);
    } else {
        eng::WindowConfig wc;
        wc.width = o.width;
        wc.height = o.height;
        auto p = std::make_unique<eng::SdlWindowPlatform>(wc);
        if (!p->ok()) {
            err << "runestorm: " << p->error() << " (try --headless)\n";
            return kExitFailure;
        }
        platform = std::move(p);
    }

    ScriptRecorder recorder;
    if (!o.recordPath.empty() && !recorder.open(o.recordPath)) {
        err << "runestorm: cannot write the recording to " << o.recordPath << "\n";
        return kExitFailure;
    }

    std::string prefsPath = o.prefsPath.empty() ? eng::defaultPrefsPath("runestorm") : o.prefsPath;
    std::shared_ptr<eng::PrefsBackend> prefsBackend = eng::makePrefsBackend(prefsPath);
    // The cast gives null for another kind of backend, such as one that is not SQLite, and the
    // test is then skipped.
    if (auto* sqlite = dynamic_cast<eng::SqlitePrefsBackend*>(prefsBackend.get()); sqlite && sqlite->heldElsewhere()) {
        err << "runestorm: the preference store " << prefsPath << " is in use by another session";
        if (sqlite->holderPid() > 0) err << " (process " << sqlite->holderPid() << ")";
        err << "; close it first or pass another --prefs\n";
        return kExitFailure;
    }
    eng::Prefs prefs(prefsBackend);
    eng::AssetDb assets;

    eng::WorldConfig config;
    config.seed = o.seed;
    auto world = std::make_unique<eng::World>(config);
    eng::SystemClock systemClock;
    std::unique_ptr<RunClock> runClock;
    // Headless without --clock takes the fixed default; a window without --clock leaves the text
    // empty. Both an empty text and "now" leave runClock null and so choose the system clock. The
    // parse below is dereferenced without a check, so code that fills AppOptions by hand must give
    // a text that LocalDateTime::parse accepts.
    std::string clockText = o.clock.empty() && o.headless ? kDefaultHeadlessClock : o.clock;
    if (!clockText.empty() && clockText != "now")
        runClock = std::make_unique<RunClock>(*eng::LocalDateTime::parse(clockText), world->time());
    // The world is given the addresses of locals, so prefs, clock and assets have to outlive its
    // use of them. This is why the world is reset by hand at the end of the function.
    world->setPrefs(&prefs);
    world->setClock(runClock ? static_cast<eng::Clock*>(runClock.get()) : &systemClock);
    world->setAssets(&assets);
    world->input().setScreenSize(platform->screenSize());

    std::unique_ptr<eng::AudioDevice> device;
    if (o.headless) device = std::make_unique<eng::NullAudioDevice>();
    else device = eng::openAudioDevice();
    auto audio = std::make_unique<eng::AudioSystem>(*world, std::move(device));
    const eng::ClipLibrary& clips = clipsOnce(dataDir);

    EventLog events;
    AppContext ctx{*world, o, events, *audio, clips, dataDir};
    if (hooks.setup) hooks.setup(ctx);
    // Ends the start-up check: issues raised later, in the frame loop, are no longer collected by
    // it.
    const std::vector<eng::DataIssue> issues = dataCheck->release();
    dataCheck.reset();
    // The setup hook can refuse an option by filling badOption. This is tested before the data
    // issues, so a run with both faults exits as bad usage. Setup has already run on both of these
    // exits, so the shutdown hook is called on both.
    if (!ctx.badOption.empty()) {
        err << "runestorm: " << ctx.badOption << "\n" << usageText();
        if (hooks.shutdown) hooks.shutdown(ctx);
        return kExitBadUsage;
    }
    if (!issues.empty()) {
        err << "runestorm: " << issues.front().text();
        if (issues.size() > 1) err << " (and " << issues.size() - 1 << " more)";
        err << "\n";
        if (hooks.shutdown) hooks.shutdown(ctx);
        return kExitFailure;
    }

    eng::Renderer renderer(platform->sdlRenderer());
    ScriptPlayer player(std::move(script));
    player.onGameEvent = [&](const ScriptEvent& e) {
        if (hooks.scriptEvent) hooks.scriptEvent(ctx, e.eventName, e.eventPayload);
    };
    // A tap is a press and a release in one frame, with the highest pointer id not down.
    player.onTap = [&](const ScriptEvent& e, eng::Input& input) {
        if (!hooks.scriptTap) {
            eng::Log::error("runestorm: script tap '" + e.eventName + "': this game has no buttons");
            return;
        }
        const std::optional<eng::Vec2> at = hooks.scriptTap(ctx, e.eventName);
        // Without a position the tap is dropped, and no message is written here.
        if (!at) return;
        for (int id = eng::Input::kMaxPointers - 1; id >= 0; --id) {
            if (input.pointer(id)) continue;
            input.pointerDown(id, *at);
            input.pointerUp(id, *at);
            return;
        }
        eng::Log::error("runestorm: script tap '" + e.eventName + "': every pointer is down");
    };
    std::vector<eng::PlatformEvent> platformEvents;
    std::vector<bool> shotTaken(o.screenshots.size(), false);
    Json shots = Json::array();
    bool failed = false;

    const double runSeconds = o.runSeconds();
    // Rounds up to whole frames: 0.01 s is 0.6 of a frame and gives 1. The small subtraction keeps
    // a division that lands just above a whole number, such as 600.0000000001 for 10 s, from
    // adding a 601st frame.
    const int64_t headlessFrames =
        o.headless ? int64_t(std::ceil(runSeconds / kHeadlessFrame - 1e-6)) : std::numeric_limits<int64_t>::max();
    uint64_t lastCounter = SDL_GetPerformanceCounter();
    const double counterRate = double(SDL_GetPerformanceFrequency());
    bool quit = false;
    int64_t frames = 0;

    while (!quit) {
        double dt = kHeadlessFrame;
        // The two kinds of platform end in different ways. A paced one measures its steps and
        // stops by world time; the other counts frames, so its length does not depend on summed
        // floats.
        if (platform->paced()) {
            uint64_t now = SDL_GetPerformanceCounter();
            dt = double(now - lastCounter) / counterRate;
            lastCounter = now;
            // The first frame has no earlier frame to measure from, and a counter that has not
            // moved would give an empty step; both use the nominal step.
            if (frames == 0 || dt <= 0) dt = kHeadlessFrame;
        } else if (frames >= headlessFrames) {
            break;
        }
        const eng::Time& time = world->time();
        if (platform->paced() && time.unscaledTime + kTimeSlack >= runSeconds) break;
        // The time this frame will reach, worked out before the world steps and with the step
        // capped at maximumDeltaTime. Recording and replay both use this value, so a recorded
        // event is stamped with the time by which the player is driven.
        double frameTime = time.unscaledTime + std::min(dt, double(time.maximumDeltaTime));

        platformEvents.clear();
        platform->pollEvents(platformEvents);
        for (const eng::PlatformEvent& e : platformEvents) {
            // The frame under way is still finished, drawn and counted; the loop condition then
            // ends the run.
            if (e.kind == eng::PlatformEvent::Kind::Quit) quit = true;
            eng::applyPlatformEvent(world->input(), e);
            if (recorder.isOpen()) recorder.record(frameTime, e, platform->screenSize());
        }
        // After the real events and before the world's step, so both kinds of input act in this
        // same frame.
        player.inject(frameTime, world->input());

        world->frame(float(dt));
        ++frames;
        if (!platform->paced() && hooks.waitOutside) hooks.waitOutside(ctx, kHeadlessFrame);

        // Headless frames are drawn only when a screenshot wants them: drawing
        // never feeds back into the game, so skipping it changes nothing.
        bool shotDue = false;
        for (size_t i = 0; i < o.screenshots.size(); ++i)
            if (!shotTaken[i] && time.unscaledTime + kTimeSlack >= o.screenshots[i].seconds) shotDue = true;
        if (!o.headless || shotDue) {
            renderer.setTarget(platform->sdlRenderer());
            renderer.renderWorld(*world);
            for (size_t i = 0; i < o.screenshots.size(); ++i) {
                // Several requests may fall due in one frame and then share its picture. One asked
                // for at 1.01 s in steps of 1/60 is taken at about 1.0167 s, the first frame to
                // reach it, and the report gives that time.
                if (shotTaken[i] || time.unscaledTime + kTimeSlack < o.screenshots[i].seconds) continue;
                // Marked before the write is tried, so a path that cannot be written fails once
                // and not on each later frame. The run goes on, and the exit code tells of the
                // failure.
                shotTaken[i] = true;
                bool ok = renderer.screenshot(o.screenshots[i].path);
                if (!ok) {
                    err << "runestorm: cannot write screenshot " << o.screenshots[i].path << "\n";
                    failed = true;
                }
                shots.push_back({{"file", o.screenshots[i].path}, {"t", time.unscaledTime}, {"frame", time.frameCount}});
            }
            platform->present();
        }
        // Tested after the drawing, so screenshots due in the last frame are still taken.
        if (ctx.quitRequested) break;
    }

    Json report = Json::object();
    report["build"] = {{"version", RUNESTORM_VERSION},   {"type", RUNESTORM_BUILD_TYPE}, {"game", hooks.name},
                       {"commit", RUNESTORM_COMMIT},     {"compiler", __VERSION__},
                       {"sanitizers", kSanitizedBuild}};
    report["seed"] = o.seed;
    report["seconds"] = world->time().unscaledTime;
    report["frames"] = frames;
    report["timeScale"] = world->timeScale();
    report["objects"] = world->objectCount();
    report["platform"] = platform->describe();
    report["screenshots"] = shots;
    report["inputEventsLeft"] = player.remaining();
    // Runs after the common fields are set and before the hash, so what the game adds here is
    // hashed as well.
    if (hooks.report) hooks.report(ctx, report);
    // The event log stays the report's last field; the hash covers it too.
    Json eventList = events.toJson();
    // A hash cannot cover itself, so it is taken from a copy made before stateHash is set.
    Json hashed = report;
    hashed["events"] = eventList;
    report["stateHash"] = stateHash(*world, hashed);
    report["events"] = std::move(eventList);

    // The order matters. The hook runs while world and audio still exist, the flush comes after it
    // so that preferences it sets are saved, and audio goes before the world it was built on.
    if (hooks.shutdown) hooks.shutdown(ctx);
    prefs.flush();
    recorder.close();
    audio.reset();
    world.reset();

    if (!o.reportPath.empty() && !writeReport(report, o.reportPath, out, err)) failed = true;
    return failed ? kExitFailure : kExitOk;
}

int runMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err) {
    OptionsResult r = parseAppOptions(args);
    // Errors are looked at before help, so "--help --bogus" is bad usage. Usage text goes to `err`
    // after a mistake and to `out` when it was asked for.
    if (!r.ok()) {
        err << "runestorm: " << r.error << "\n" << usageText();
        return kExitBadUsage;
    }
    if (r.options.help) {
        out << usageText();
        return kExitOk;
    }
    return runApp(r.options, hooks, out, err);
}

}  // namespace runestorm
