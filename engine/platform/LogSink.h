#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line. Info is the normal level; Error marks a lookup or load that failed.
enum class LogLevel { Info, Error };

/// One line as it was logged, without the level prefix.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

/// Receives every line the log writes. Called under the log's lock: a sink must not log itself.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace engine
