/*
 * Routes log lines through one process-wide sink that can be swapped while other threads are
 * logging. Log::write filters by level, copies the shared pointer to the current sink under the
 * mutex and calls the sink after unlocking. LogCapture builds on the same swap: its constructor
 * installs a sink that appends to a shared store, and its destructor puts the previous sink back.
 */
#include "engine/services/log.h"

#include <atomic>
#include <cstdio>

namespace eng {
namespace {

void stderrSink(LogLevel level, std::string_view text) {
    std::string line;
    // Brackets, a level name of up to five letters, the space and the newline add at most 9 bytes,
    // so the line is built without regrowing.
    line.reserve(text.size() + 10);
    line += '[';
    line += logLevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    // One fwrite per line keeps lines from different threads from interleaving.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

struct SinkState {
    std::mutex mutex;
    // Held by shared_ptr so write() can call the sink outside the lock while
    // another thread swaps it.
    std::shared_ptr<const LogSink> sink = std::make_shared<const LogSink>(stderrSink);
    std::atomic<LogLevel> minLevel{LogLevel::Info};
};

// Built on first use, so logging from another file's static initialiser finds it ready.
SinkState& state() {
    static SinkState s;
    return s;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    SinkState& s = state();
    // Relaxed order is enough because the level guards no other data.
    if (level < s.minLevel.load(std::memory_order_relaxed)) return;
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
    }
    // Runs without the mutex, so a sink may itself log or swap the sink without deadlocking on it.
    // In return, calls from several threads can overlap, and a replaced sink can still receive a
    // line already on its way.
    if (*sink) (*sink)(level, text);
}

LogSink Log::exchangeSink(LogSink sink) {
    auto next = std::make_shared<const LogSink>(std::move(sink));
    SinkState& s = state();
    std::lock_guard lock(s.mutex);
    LogSink previous = *s.sink;
    s.sink = std::move(next);
    return previous;
}

void Log::setSink(LogSink sink) { exchangeSink(std::move(sink)); }

void Log::resetSink() { exchangeSink(stderrSink); }

void Log::setMinLevel(LogLevel level) { state().minLevel.store(level, std::memory_order_relaxed); }

LogLevel Log::minLevel() { return state().minLevel.load(std::memory_order_relaxed); }

LogCapture::LogCapture() : store_(std::make_shared<Store>()) {
    previous_ = Log::exchangeSink([store = store_](LogLevel level, std::string_view text) {
        std::lock_guard lock(store->mutex);
        // The text is copied because the view only borrows it from the caller.
        store->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(store_->mutex);
    return store_->lines;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(store_->mutex);
    for (const LogLine& line : store_->lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::count(LogLevel level) const {
    std::lock_guard lock(store_->mutex);
    size_t n = 0;
    for (const LogLine& line : store_->lines) n += line.level == level;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
}

}  // namespace eng
