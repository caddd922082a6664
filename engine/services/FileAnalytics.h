#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/Analytics.h"

namespace engine {

class Clock;

/// The desktop stand-in of the analytics service: appends one JSON object per event,
/// one line each, to a file, e.g.
///   {"time":1766484000,"event":"level_start","params":{"level":"0_1"}}
/// `time` is the wall clock's Unix seconds. Each event is written and flushed on its own,
/// so a crash loses at most the event being written. A file that cannot be opened is
/// reported once in the log; its events are dropped.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    /// `clock` must outlive this object.
    FileAnalytics(std::filesystem::path file, const Clock& clock);

    const std::filesystem::path& File() const { return file_; }

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    const Clock& clock_;
    bool reportedFailure_ = false;
};

}  // namespace engine
