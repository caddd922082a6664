/*
 * Turns each LogEvent call into one JSON line and appends it to the file. Each overload stamps the
 * clock's time, builds the object through Event, adds at most one parameter, and passes Line's
 * text to Append, which drops a line it fails to write.
 */
#include "engine/services/FileAnalytics.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/FileWrite.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

nlohmann::json Event(std::int64_t time, std::string_view name) {
    return {{"time", time}, {"event", std::string(name)}, {"params", nlohmann::json::object()}};
}

// An indent of -1 keeps the object on one line, and JSON escapes line breaks inside strings, so an
// event can't split in two.
std::string Line(const nlohmann::json& event) {
    // Names come from game code but may hold any bytes; never throw over them.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}

void FileAnalytics::LogEvent(std::string_view name) { Append(Line(Event(clock_.UnixSeconds(), name))); }

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    nlohmann::json event = Event(clock_.UnixSeconds(), name);
    event["params"][std::string(parameter)] = std::string(value);
    Append(Line(event));
}

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    nlohmann::json event = Event(clock_.UnixSeconds(), name);
    event["params"][std::string(parameter)] = value;
    Append(Line(event));
}

void FileAnalytics::Append(const std::string& line) {
    const std::string error = AppendToFile(file_, line);
    if (error.empty()) return;
    // The flag is never cleared, so later failures stay silent.
    if (!reportedFailure_) Log::Error("cannot write analytics to " + error);
    reportedFailure_ = true;
}

}  // namespace engine
