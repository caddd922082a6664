/*
 * Sends each logged line to the history ring and then to either the installed sink or stderr. All
 * of it shares one process-wide LogState, whose mutex guards the sink pointer; the history does
 * its own locking.
 */
#include "engine/platform/Log.h"

#include "engine/platform/Printable.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogSink* sink = nullptr;
    LogHistory history;
};

// The local static is built on first use, so logging works even from another file's static
// initialiser.
LogState& State() {
    static LogState state;
    return state;
}

void WriteToStderr(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error" : "info";
    // One call per line, so lines from two threads never interleave.
    std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view raw) {
    // One call, one line, whatever the text quotes from outside.
    const std::string printable =
        raw.find_first_of("\n\r") == std::string_view::npos ? std::string() : Printable(raw);
    // Text without line breaks leaves printable empty, and raw is used without a copy.
    const std::string_view text = printable.empty() ? raw : std::string_view(printable);
    LogState& state = State();
    state.history.Add(level, text);
    // The lock is held while the sink writes, so once SetSink() returns, no write to the old sink
    // is still running.
    std::lock_guard lock(state.mutex);
    if (state.sink != nullptr) {
        state.sink->Write(level, text);
    } else {
        WriteToStderr(level, text);
    }
}

void Log::SetSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = sink;
}

LogSink* Log::Sink() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.sink;
}

const LogHistory& Log::History() {
    return State().history;
}

}  // namespace engine
