/*
 * Reads timed input scripts, plays them into the input system and writes live input back out in
 * the same format. loadInputScript reads a file under a size cap and hands it to parseInputScript,
 * which gives either the whole list of events or one error. ScriptPlayer walks that list with a
 * single forward cursor, so it relies on the parser refusing times that decrease. The recorder
 * goes the other way, from platform event to ScriptEvent to text. Positions are fractions of the
 * screen in a script and pixels on the input side.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/data_check.h"

namespace runestorm {

using eng::Key;
using eng::Vec2;

namespace {

// The words are views into `line`, so they last only as long as the script text does. '\r' counts
// as a gap, which lets files with CRLF line ends parse.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t b = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > b) out.push_back(line.substr(b, i - b));
    }
    return out;
}

// The whole word has to be used up, so "1.5x" fails. from_chars also reads "inf" and "nan", and a
// nan would slip through the range checks below, as those comparisons are false for it.
bool number(std::string_view w, double& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

bool integer(std::string_view w, int& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

}  // namespace

ScriptResult parseInputScript(std::string_view text, std::string_view name) {
    ScriptResult r;
    double last = 0;
    int lineNo = 0;
    size_t pos = 0;
    // Without a further newline `pos` becomes size + 1, which ends the loop. For "a\n" (size 2) it
    // goes 0, 2, 3: the empty rest after the newline passes as a blank line.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Checked before the comment is cut off, so a long comment counts towards the limit too.
        if (line.size() > kMaxScriptLine) {
            r.events.clear();
            r.error = std::string(name) + ":" + std::to_string(lineNo) + ": a line longer than " +
                      std::to_string(kMaxScriptLine) + " bytes";
            return r;
        }
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;
        // Drops the events read so far, so a failed result never carries the first half of a
        // script.
        auto fail = [&](const std::string& why) {
            r.events.clear();
            r.error = std::string(name) + ":" + std::to_string(lineNo) + ": " + why;
            return r;
        };
        ScriptEvent e;
        e.line = lineNo;
        if (!number(w[0], e.time)) return fail("bad time '" + eng::cutText(w[0]) + "'");
        if (e.time < 0) return fail("negative time " + eng::cutText(w[0]));
        // Equal times are fine and keep their file order. ScriptPlayer stops at the first event
        // that is not due, so an earlier time behind it would be played late.
        if (e.time < last) return fail("time " + eng::cutText(w[0]) + " is before the previous line's");
        if (w.size() < 2) return fail("missing verb after the time");
        std::string_view verb = w[1];
        std::vector<std::string_view> args(w.begin() + 2, w.end());
        if (verb == "down" || verb == "move" || verb == "up") {
            e.verb = verb == "down" ? ScriptEvent::Verb::Down : verb == "move" ? ScriptEvent::Verb::Move : ScriptEvent::Verb::Up;
            // [id] x y; "up" may also leave the position out.
            size_t n = args.size();
            // An up takes 0 to 3 arguments: none, an id ("up 1"), a position for pointer 0 ("up
            // 0.5 0.5") or both. Down and move need the position.
            bool arity = e.verb == ScriptEvent::Verb::Up ? n <= 3 : (n == 2 || n == 3);
            if (!arity) return fail(eng::cutText(verb) + " needs [id] x y");
            // An odd count means an id comes first; without one the pointer stays 0.
            if (n == 1 || n == 3) {
                if (!integer(args[0], e.pointer)) return fail("bad pointer id '" + eng::cutText(args[0]) + "'");
                if (e.pointer < 0 || e.pointer >= eng::Input::kMaxPointers)
                    return fail("pointer id " + eng::cutText(args[0]) + " is outside 0.." +
                                std::to_string(eng::Input::kMaxPointers - 1));
            }
            if (n >= 2) {
                double x = 0, y = 0;
                if (!number(args[n - 2], x)) return fail("bad x '" + eng::cutText(args[n - 2]) + "'");
                if (!number(args[n - 1], y)) return fail("bad y '" + eng::cutText(args[n - 1]) + "'");
                if (x < 0 || x > 1 || y < 0 || y > 1) return fail("position outside 0..1");
                e.hasPosition = true;
                e.position = {float(x), float(y)};
            }
        } else if (verb == "back") {
            if (!args.empty()) return fail("back takes no arguments");
            e.verb = ScriptEvent::Verb::Back;
        } else if (verb == "key") {
            if (args.size() != 1) return fail("key needs one key name");
            auto k = eng::keyFromName(args[0]);
            if (!k) return fail("unknown key '" + eng::cutText(args[0]) + "'");
            e.verb = ScriptEvent::Verb::Key;
            e.key = *k;
        } else if (verb == "event") {
            if (args.empty()) return fail("event needs a game event name");
            e.verb = ScriptEvent::Verb::Event;
            e.eventName = std::string(args[0]);
            for (size_t k = 1; k < args.size(); ++k) e.eventPayload += (k > 1 ? " " : "") + std::string(args[k]);
        } else if (verb == "tap") {
            if (args.size() != 1) return fail("tap needs one button name");
            e.verb = ScriptEvent::Verb::Tap;
            e.eventName = std::string(args[0]);
        } else {
            return fail("unknown verb '" + eng::cutText(verb) + "'");
        }
        last = e.time;
        r.events.push_back(e);
    }
    return r;
}

ScriptResult loadInputScript(const std::string& path) {
    ScriptResult r;
    std::error_code ec;
    // Opening a folder as a stream can succeed and fail only at the read. With `ec` a missing path
    // gives false instead of throwing, and the open below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        r.error = path + ": a folder, not an input script";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = path + ": cannot read the file";
        return r;
    }
    // Read at most one byte past the cap: /dev/zero and the like never end.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer ends the read with eof and fail set, which is the normal
    // case; only bad() means a read error.
    if (in.bad()) {
        r.error = path + ": cannot read the file";
        return r;
    }
    text.resize(size_t(in.gcount()));
    // True only when the extra byte was filled: 16777216 bytes pass, 16777217 do not.
    if (text.size() > kMaxScriptBytes) {
        r.error = path + ": larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        return r;
    }
    return parseInputScript(text, path);
}

// Times and positions keep six decimals, a rounding that ScriptPlayer::inject allows for. `line`
// is not written.
std::string formatScriptEvent(const ScriptEvent& e) {
    char t[32];
    std::snprintf(t, sizeof t, "%.6f", e.time);
    std::string s = t;
    char pos[64];
    switch (e.verb) {
        case ScriptEvent::Verb::Down:
        case ScriptEvent::Verb::Move:
        case ScriptEvent::Verb::Up:
            s += e.verb == ScriptEvent::Verb::Down ? " down " : e.verb == ScriptEvent::Verb::Move ? " move " : " up ";
            // The id is written even for pointer 0, so an up has one argument or three, and the
            // parser reads the first as the id in both cases.
            s += std::to_string(e.pointer);
            if (e.hasPosition) {
                std::snprintf(pos, sizeof pos, " %.6f %.6f", double(e.position.x), double(e.position.y));
                s += pos;
            }
            break;
        case ScriptEvent::Verb::Back: s += " back"; break;
        case ScriptEvent::Verb::Key: s += " key " + std::string(eng::keyName(e.key)); break;
        case ScriptEvent::Verb::Event:
            s += " event " + e.eventName;
            if (!e.eventPayload.empty()) s += " " + e.eventPayload;
            break;
        case ScriptEvent::Verb::Tap: s += " tap " + e.eventName; break;
    }
    return s;
}

void ScriptPlayer::inject(double frameTime, eng::Input& input) {
    Vec2 screen = input.screenSize();
    // The 1e-6 covers times rounded to six decimals: a frame at 1/60 s is recorded as 0.016667,
    // slightly after the frame itself, and would otherwise play a frame late. After a long frame
    // all the events that fell due are injected together, in order.
    while (next_ < events_.size() && events_[next_].time <= frameTime + 1e-6) {
        const ScriptEvent& e = events_[next_++];
        Vec2 px{e.position.x * screen.x, e.position.y * screen.y};
        switch (e.verb) {
            case ScriptEvent::Verb::Down: input.pointerDown(e.pointer, px); break;
            case ScriptEvent::Verb::Move: input.pointerMove(e.pointer, px); break;
            case ScriptEvent::Verb::Up:
                if (e.hasPosition) input.pointerUp(e.pointer, px);
                else input.pointerUp(e.pointer);
                break;
            case ScriptEvent::Verb::Back: input.pressKey(Key::Back); break;
            case ScriptEvent::Verb::Key: input.pressKey(e.key); break;
            case ScriptEvent::Verb::Event:
                // Calling an empty std::function throws, so without a handler the line is passed
                // over.
                if (onGameEvent) onGameEvent(e);
                break;
            case ScriptEvent::Verb::Tap:
                if (onTap) onTap(e, input);
                break;
        }
    }
}

std::optional<ScriptEvent> ScriptRecorder::toScriptEvent(double frameTime, const eng::PlatformEvent& pe, Vec2 screen) {
    using K = eng::PlatformEvent::Kind;
    ScriptEvent e;
    e.time = frameTime;
    switch (pe.kind) {
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp: {
            e.verb = pe.kind == K::PointerDown ? ScriptEvent::Verb::Down
                     : pe.kind == K::PointerMove ? ScriptEvent::Verb::Move
                                                 : ScriptEvent::Verb::Up;
            e.pointer = pe.pointer;
            e.hasPosition = true;
            // Clamped because the parser refuses positions outside 0..1: a drag to x = 800 on a
            // 720 wide window becomes 1. A screen with no size gives 0 rather than a division by
            // zero.
            auto norm = [](float v, float size) { return size > 0 ? std::fmin(1.0f, std::fmax(0.0f, v / size)) : 0.0f; };
            e.position = {norm(pe.position.x, screen.x), norm(pe.position.y, screen.y)};
            return e;
        }
        case K::KeyDown:
            if (pe.key == Key::Back) e.verb = ScriptEvent::Verb::Back;
            else {
                e.verb = ScriptEvent::Verb::Key;
                e.key = pe.key;
            }
            return e;
        default: return std::nullopt;
    }
}

// Closes a recording still open so its handle is not lost; "w" empties an existing file. The first
// line starts with '#', so the parser skips it.
bool ScriptRecorder::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (file_) std::fputs("# runestorm input recording: SECONDS VERB ARGS (see app/AUTOMATION.md)\n", file_);
    return file_ != nullptr;
}

// Does nothing while no file is open. Events without a script form are neither written nor
// counted.
void ScriptRecorder::record(double frameTime, const eng::PlatformEvent& pe, Vec2 screen) {
    if (!file_) return;
    auto e = toScriptEvent(frameTime, pe, screen);
    if (!e) return;
    std::string line = formatScriptEvent(*e) + "\n";
    std::fputs(line.c_str(), file_);
    ++written_;
}

// Clearing file_ makes a second call harmless; open() and the destructor both call this whether or
// not a file is open.
void ScriptRecorder::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace runestorm
