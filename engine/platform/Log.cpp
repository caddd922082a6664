#include "engine/platform/Log.h"

#include "engine/platform/Printable.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

/// A line past this quotes something whole that it should not; the rest is cut.
constexpr std::size_t MAX_LINE_BYTES = 4096;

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
    // One call, one line of a readable length, whatever the text quotes from outside.
    const bool plain = raw.size() <= MAX_LINE_BYTES && raw.find_first_of("\n\r") == std::string_view::npos;
    const std::string printable = plain ? std::string() : Printable(raw, MAX_LINE_BYTES);
    const std::string_view text = printable.empty() ? raw : std::string_view(printable);
    LogState& state = State();
    state.history.Add(level, text);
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
