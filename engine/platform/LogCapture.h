#pragma once

#include "engine/platform/LogSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Collects log lines while it lives: installs itself as the log's sink on construction and puts the
/// previous sink back on destruction. Meant for tests; nest them in stack order only.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    /// Lines captured so far, oldest first.
    const std::vector<LogLine>& Lines() const { return lines; }

    /// True when some captured line, of either level, contains `text`.
    bool Contains(std::string_view text) const;

    /// Texts of the error lines, oldest first.
    std::vector<std::string> Errors() const;

    void Clear() { lines.clear(); }

private:
    LogSink* previous;
    std::vector<LogLine> lines;
};

}  // namespace engine
