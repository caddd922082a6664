/*
 * Holds the channels and the schedule in memory and rebuilds the whole document from them whenever
 * the schedule changes. The text goes to a background writer, so its failures surface later, when
 * the next Write or Flush collects them. Registering a channel only marks it as pending.
 */
#include "engine/services/FileNotifications.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Zero-padded, so 7:04:09 on 5 March ends in 03-05T07:04:09. No zone is written.
std::string IsoTime(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path file) : path_(std::move(file)), file_(path_) {}

FileNotifications::~FileNotifications() {
    // Must come before the flush, which then waits for this write too and reports its errors.
    if (channelsPending_) Write();
    Flush();
}

void FileNotifications::Flush() {
    file_.Flush();
    ReportErrors();
}

void FileNotifications::ReportErrors() {
    for (const std::string& error : file_.TakeErrors()) Log::Error("cannot write the notification schedule: " + error);
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    // An id is kept once: registering it again replaces the entry in place, so the order in the
    // file stays the same.
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
    channelsPending_ = true;
}

void FileNotifications::CancelAll() {
    scheduled_.clear();
    Write();
}

void FileNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    scheduled_.push_back({channelId, notification});
    Write();
}

void FileNotifications::Replace(std::span<const Notification> notifications, const std::string& channelId) {
    // Overrides the inherited version to write once: three notifications would otherwise cause
    // four writes. An empty span leaves an empty schedule, as CancelAll does.
    scheduled_.clear();
    for (const Notification& n : notifications) scheduled_.push_back({channelId, n});
    Write();
}

void FileNotifications::Write() {
    // Every channel goes into the document below, so none is pending after this.
    channelsPending_ = false;
    nlohmann::json doc = {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    for (const NotificationChannel& c : channels_) {
        doc["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    }
    for (const Entry& e : scheduled_) {
        const Notification& n = e.notification;
        doc["scheduled"].push_back({{"channel", e.channel},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"smallIcon", n.smallIcon},
                                    {"largeIcon", n.largeIcon},
                                    {"fireTime", IsoTime(n.fireTime)}});
    }
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Collects the failures of earlier writes; those of the text handed over next are reported by
    // a later call.
    ReportErrors();
    file_.Write(std::move(text));
}

}  // namespace engine
