/*
 * Gathers log lines in memory by standing in as the log's sink; while it is installed the previous
 * sink receives nothing.
 */
#include "engine/platform/LogCapture.h"

#include "engine/platform/Log.h"

namespace engine {

// The old sink is read before this one replaces it. With B created inside A, destroying B hands
// the log back to A.
LogCapture::LogCapture() : previous(Log::Sink()) {
    Log::SetSink(this);
}

LogCapture::~LogCapture() {
    Log::SetSink(previous);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    lines.push_back({level, std::string(text)});
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogLine& line : lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : lines) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace engine
