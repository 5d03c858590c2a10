#pragma once
// The executable's command line, as plain data. Documented in AUTOMATION.md;
// options may be added, never renamed.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace runestorm {

struct ScreenshotRequest {
    std::string path;
    double seconds = 0;  // unscaled time since launch
};

// Longer runs are refused: the frame count of a run must stay exact.
inline constexpr double kMaxSeconds = 1e6;

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;  // default: 10 headless, until closed in a window
    uint64_t seed = 1;
    std::string inputPath;          // script to replay
    std::string recordPath;         // script to write
    std::string prefsPath;          // empty: the XDG data dir; ":memory:" keeps nothing
    std::vector<ScreenshotRequest> screenshots;
    std::string reportPath;         // empty: none; "-": standard output
    int width = 540, height = 960;  // window size, or the virtual screen headless
    std::string dataDir;            // empty: found next to the build or the working directory
    std::string fontPath;           // empty: the engine's default (WenQuanYi Micro Hei)
    bool autostart = false;         // the game starts a run once start-up is done
    bool autoplay = false;          // a bot plays the runs through the touch input (implies autostart)
    bool skipSplash = false;        // the menu comes without the launch splash (as with --autostart)
    std::optional<int> level;       // the level that run plays
    std::optional<int> hero;        // the hero that plays, by its index in the hero table (from 0)
    // The bot plays this many levels in a row through the screens (implies autoplay).
    std::optional<int> campaign;
    static constexpr double kCampaignSecondsPerLevel = 900;
    bool demo = false;              // the engine's demo scene instead of the game
    std::string world = "main";     // "main": the game; "stage": the stage world
    std::string sdkHostPath;        // the desktop SDK host's script (JSON); empty: its defaults
    // Local time at launch for every once-a-day rule; it then advances with
    // unscaled game time. Empty: fixed kDefaultHeadlessClock headless, the
    // system clock in a window. "now": the system clock.
    std::string clock;
    // Every network server (server time and address) at this one address.
    // Empty: the addresses of data/assets/net_servers.json.
    std::string netServer;
    bool help = false;

    double runSeconds() const {
        if (seconds) return *seconds;
        if (campaign) return *campaign * kCampaignSecondsPerLevel;  // it ends the session itself when done
        return headless ? 10.0 : std::numeric_limits<double>::infinity();
    }
};

struct OptionsResult {
    AppOptions options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
OptionsResult parseAppOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace runestorm
