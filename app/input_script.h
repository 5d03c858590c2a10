#pragma once
// Recorded input: plain text, one event a line, "SECONDS VERB ARGS".
//
//   # comment (anywhere on a line); blank lines are ignored
//   0.5  down 0.5 0.8        pointer 0 goes down at the middle, near the bottom
//   0.6  move 0.55 0.7
//   0.9  up                  at its last position
//   1.0  down 1 0.2 0.2      pointer 1
//   1.1  up 1 0.25 0.2
//   2.0  back                the Back key (Escape, Android back)
//   2.5  key Space
//   3.0  event addCoinFromUIEvent 100   raise a game event by name, with a payload
//   3.5  tap btn_play        tap the middle of the button of that name on screen
//
// SECONDS is unscaled time since launch; coordinates are normalised (0 0 top
// left, 1 1 bottom right). An event is injected before the first frame whose
// unscaled time reaches its SECONDS, in file order; times must not decrease.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace runestorm {

struct ScriptEvent {
    enum class Verb : uint8_t { Down, Move, Up, Back, Key, Event, Tap };
    double time = 0;
    Verb verb = Verb::Down;
    int pointer = 0;
    bool hasPosition = false;
    eng::Vec2 position;  // normalised
    eng::Key key = eng::Key::None;
    std::string eventName;     // Event: the game event's name; Tap: the button's
    std::string eventPayload;  // Event: the rest of the line, words joined by one space
    int line = 0;
    bool operator==(const ScriptEvent&) const = default;
};

struct ScriptResult {
    std::vector<ScriptEvent> events;
    std::string error;  // "name:line: reason"
    bool ok() const { return error.empty(); }
};

// A script is at most 16 MiB with lines of at most 4096 bytes; anything
// larger is refused (an endless file such as /dev/zero included).
inline constexpr size_t kMaxScriptBytes = size_t(16) << 20;
inline constexpr size_t kMaxScriptLine = 4096;

ScriptResult parseInputScript(std::string_view text, std::string_view name);
ScriptResult loadInputScript(const std::string& path);

// One line (without newline) that parses back to the same event.
std::string formatScriptEvent(const ScriptEvent& e);

// Injects the events whose time has come.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events = {}) : events_(std::move(events)) {}
    // `frameTime`: the unscaled time the coming frame will have.
    void inject(double frameTime, eng::Input& input);
    size_t remaining() const { return events_.size() - next_; }
    // Receives the "event" lines, which are the game's, not the input's.
    std::function<void(const ScriptEvent&)> onGameEvent;
    // Receives the "tap" lines: only the game knows where its buttons are.
    std::function<void(const ScriptEvent&, eng::Input&)> onTap;

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

// Turns what a window delivered into script lines.
class ScriptRecorder {
public:
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // `frameTime`: the unscaled time of the frame the event will be applied in.
    void record(double frameTime, const eng::PlatformEvent& e, eng::Vec2 screen);
    void close();
    ~ScriptRecorder() { close(); }
    size_t written() const { return written_; }

    // The script event for a platform event, if it has one (key releases and
    // resizes have none).
    static std::optional<ScriptEvent> toScriptEvent(double frameTime, const eng::PlatformEvent& e, eng::Vec2 screen);

private:
    std::FILE* file_ = nullptr;
    size_t written_ = 0;
};

}  // namespace runestorm
