#pragma once
// Process-wide logging with a replaceable sink, so tests and tools can capture
// or redirect what the engine reports.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warn = 1, Error = 2 };

std::string_view logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warn(std::string_view text) { write(LogLevel::Warn, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // An empty function discards everything.
    static void setSink(LogSink sink);
    // Back to "[level] text" lines on stderr.
    static void resetSink();
    // Installs `sink` and returns the one it replaced, atomically.
    static LogSink exchangeSink(LogSink sink);

    // Lines below this level never reach the sink.
    static void setMinLevel(LogLevel level);
    static LogLevel minLevel();
};

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// Records every line logged while it lives and then reinstates the sink that
// was active before it. Nest them in strict LIFO order.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True if a line of `level` contains `fragment`.
    bool contains(LogLevel level, std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear();

private:
    // Shared with the installed sink so a thread still holding that sink
    // never writes into a destroyed capture.
    struct Store {
        mutable std::mutex mutex;
        std::vector<LogLine> lines;
    };
    std::shared_ptr<Store> store_;
    LogSink previous_;
};

}  // namespace eng
