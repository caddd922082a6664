#pragma once

#include "engine/platform/LogHistory.h"
#include "engine/platform/LogSink.h"

#include <string_view>

namespace engine {

/// The engine's one log. Each call writes one line (line breaks in the text are written as escapes):
/// to stderr as "[info] text" / "[error] text" unless
/// a sink is installed, and always into the history ring. Safe to call from any thread.
class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Routes lines to `sink` (not owned; it must outlive its installation). nullptr restores stderr.
    static void SetSink(LogSink* sink);

    /// The installed sink, or nullptr when lines go to stderr.
    static LogSink* Sink();

    /// Every line logged in this process, kept in a bounded ring.
    static const LogHistory& History();
};

}  // namespace engine
