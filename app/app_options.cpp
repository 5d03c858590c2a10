/*
 * Turns the command line into an AppOptions, or into one error text. parseAppOptions walks the
 * arguments once from left to right; a branch checks its value with the small parsers in this
 * file, stores it, and the first bad argument ends the walk. Rules that tie two options together
 * wait until the loop is over, so the order in which the options were typed does not matter to
 * them. A non-empty error is the sign of failure, and whatever was stored before it comes back
 * too.
 */
#include "app/app_options.h"

#include <charconv>
#include <cmath>

#include "engine/services/clock.h"
#include "engine/services/data_check.h"
#include "engine/services/format.h"

namespace runestorm {

namespace {

// The test of r.ptr refuses trailing text, so "5s" fails although from_chars reads the 5. isfinite
// is needed because from_chars also accepts "inf" and "nan". `out` may have been written even when
// the result is false.
bool parseDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// For an unsigned type from_chars takes no sign, so "-1" fails here instead of wrapping to a huge
// number. A value that does not fit in 64 bits fails through r.ec.
bool parseU64(const std::string& s, uint64_t& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

// "540x960" splits at the first x into 540 and 960; "540x960x2" fails because "960x2" is not a
// whole number. The range is tested on the 64-bit values before they are narrowed, and w and h are
// written only once both sides have passed, so a refused size leaves them as they were.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!parseU64(s.substr(0, x), a) || !parseU64(s.substr(x + 1), b)) return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = int(a);
    h = int(b);
    return true;
}

// A server address: scheme, host, nothing that is not printable ASCII.
bool isServerUrl(const std::string& v) {
    size_t host = v.starts_with("http://") ? 7 : v.starts_with("https://") ? 8 : 0;
    if (host == 0 || host >= v.size() || v[host] == '/' || v.size() > 2000) return false;
    // Bytes from 0x80 up are refused whether char is signed or not: they are either negative, and
    // so below 0x20, or above 0x7f.
    for (char c : v)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: runestorm [--headless] [--seconds S] [--seed N] [--input FILE] [--record FILE]\n"
           "                 [--prefs PATH|:memory:] [--screenshot FILE@SECONDS]... [--report FILE|-]\n"
           "                 [--screen WxH] [--data DIR] [--font FILE] [--autostart] [--autoplay] [--level N]\n"
           "                 [--hero N] [--demo] [--clock \"YYYY-MM-DD HH:MM:SS\"|now] [--world main|stage]\n"
           "                 [--net-server URL] [--skip-splash] [--sdk-host FILE] [--campaign N]\n"
           "See app/AUTOMATION.md.\n";
}

OptionsResult parseAppOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    AppOptions& o = r.options;
    // Returns a copy of the whole result, so a branch can refuse its argument with a single return
    // statement.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (arg.starts_with("--")) {
            // The first '=' splits, so "--input=a=b" is the option --input with the value "a=b".
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // Takes the next argument whatever it looks like, and moves `i` so that the loop does not
        // read it again as an option. "--input=" counts as having a value, an empty one, which is
        // why the path options also test value.empty().
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // Lets a switch refuse "--demo=1" instead of ignoring the value.
        auto flag = [&]() { return !inlineValue; };

        if (arg == "--headless") {
            if (!flag()) return fail("--headless takes no value");
            o.headless = true;
        } else if (arg == "--demo") {
            if (!flag()) return fail("--demo takes no value");
            o.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help does not end the parsing: a bad option after it still gives an error.
            o.help = true;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!takeValue() || !parseDouble(value, s) || s <= 0)
                return fail("--seconds needs a positive number of seconds, got '" + eng::cutText(value) + "'");
            if (s > kMaxSeconds)
                return fail("--seconds is at most " + eng::formatGeneral(kMaxSeconds) + ", got '" + eng::cutText(value) +
                            "'");
            o.seconds = s;
        } else if (arg == "--seed") {
            uint64_t s = 0;
            if (!takeValue() || !parseU64(value, s))
                return fail("--seed needs a whole number, got '" + eng::cutText(value) + "'");
            o.seed = s;
        } else if (arg == "--input") {
            if (!takeValue() || value.empty()) return fail("--input needs a file");
            o.inputPath = value;
        } else if (arg == "--record") {
            if (!takeValue() || value.empty()) return fail("--record needs a file");
            o.recordPath = value;
        } else if (arg == "--prefs") {
            if (!takeValue() || value.empty()) return fail("--prefs needs a path or :memory:");
            o.prefsPath = value;
        } else if (arg == "--screenshot") {
            if (!takeValue()) return fail("--screenshot needs FILE@SECONDS");
            size_t at = value.rfind('@');
            double s = -1;
            if (at == std::string::npos || at == 0 || !parseDouble(value.substr(at + 1), s) || s < 0)
                return fail("--screenshot needs FILE@SECONDS, got '" + eng::cutText(value) + "'");
            // Repeated screenshots add up, while a second --seed replaces the first.
            o.screenshots.push_back({value.substr(0, at), s});
        } else if (arg == "--report") {
            if (!takeValue() || value.empty()) return fail("--report needs a file or -");
            o.reportPath = value;
        } else if (arg == "--screen") {
            if (!takeValue() || !parseSize(value, o.width, o.height))
                return fail("--screen needs WIDTHxHEIGHT (16..8192), got '" + eng::cutText(value) + "'");
        } else if (arg == "--data") {
            if (!takeValue() || value.empty()) return fail("--data needs a directory");
            o.dataDir = value;
        } else if (arg == "--font") {
            if (!takeValue() || value.empty()) return fail("--font needs a font file");
            o.fontPath = value;
        } else if (arg == "--autostart") {
            if (!flag()) return fail("--autostart takes no value");
            o.autostart = true;
        } else if (arg == "--autoplay") {
            if (!flag()) return fail("--autoplay takes no value");
            o.autoplay = true;
        } else if (arg == "--skip-splash") {
            if (!flag()) return fail("--skip-splash takes no value");
            o.skipSplash = true;
        } else if (arg == "--sdk-host") {
            if (!takeValue() || value.empty()) return fail("--sdk-host needs a JSON file");
            o.sdkHostPath = value;
        } else if (arg == "--clock") {
            // The parsed time is dropped and the text is kept; runApp parses it again and relies
            // on this check having passed.
            if (!takeValue() || (value != "now" && !eng::LocalDateTime::parse(value)))
                return fail("--clock needs \"YYYY-MM-DD HH:MM:SS\" or now, got '" + eng::cutText(value) + "'");
            o.clock = value;
        } else if (arg == "--level") {
            uint64_t n = 0;
            // The upper bound is tested before the cast, so the value fits an int.
            if (!takeValue() || !parseU64(value, n) || n < 1 || n > 1000000)
                return fail("--level needs a level number from 1, got '" + eng::cutText(value) + "'");
            o.level = int(n);
        } else if (arg == "--campaign") {
            uint64_t n = 0;
            if (!takeValue() || !parseU64(value, n) || n < 1 || n > 1000)
                return fail("--campaign needs a number of levels from 1, got '" + eng::cutText(value) + "'");
            o.campaign = int(n);
            // With "--campaign 3" and no --seconds, runSeconds() gives 3 * 900 = 2700.
            o.autoplay = true;
        } else if (arg == "--world") {
            if (!takeValue() || (value != "main" && value != "stage"))
                return fail("--world needs main or stage, got '" + value + "'");
            o.world = value;
        } else if (arg == "--hero") {
            uint64_t n = 0;
            if (!takeValue() || !parseU64(value, n) || n > 1000)
                return fail("--hero needs a hero index from 0, got '" + eng::cutText(value) + "'");
            o.hero = int(n);
        } else if (arg == "--net-server") {
            if (!takeValue() || !isServerUrl(value))
                return fail("--net-server needs an http:// or https:// address, got '" + value + "'");
            o.netServer = value;
        } else {
            // Quotes args[i], not `arg`, so that the message still shows a part after '='.
            return fail("unknown option '" + eng::cutText(args[i]) + "'");
        }
    }
    // Tested after the loop because --headless may follow --record.
    if (o.headless && !o.recordPath.empty()) return fail("--record needs a window (it records what you do)");
    // The end of the run depends on --seconds, --campaign and --headless together. A plain
    // headless run lasts 10 seconds, so "a.png@12" is refused; the same request in a window
    // without a set length passes, since its end is infinite.
    for (const ScreenshotRequest& s : o.screenshots)
        if (s.seconds > o.runSeconds())
            return fail("--screenshot " + s.path + "@" + eng::formatGeneral(s.seconds) + " is after the end of the run");
    return r;
}

}  // namespace runestorm
