#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/BackgroundFile.h"
#include "engine/services/LocalNotifications.h"

namespace engine {

/// The desktop stand-in of local notifications: the channels and the schedule are kept
/// in a JSON file, rewritten whole (atomically) on every change, e.g.
///   {"channels":[{"id":"channel_id",...}],
///    "scheduled":[{"channel":"channel_id","title":"...","text":"...","smallIcon":"...",
///                  "largeIcon":"...","fireTime":"2026-12-23T19:00:00"}]}
/// Fire times are local. The file is written by a thread of its own (BackgroundFile), so a change
/// never holds up a frame; the service waits for the last write as it closes. A file that already
/// holds the text is not written again, and a channel is written with the next change of the
/// schedule (an app registers its channel right before scheduling), or as the service closes. A
/// file that cannot be written costs one error line per failure, at the next change or the close.
class FileNotifications final : public LocalNotifications {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    explicit FileNotifications(std::filesystem::path file);
    ~FileNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void Replace(std::span<const Notification> notifications, const std::string& channelId) override;

    const std::filesystem::path& File() const { return path_; }
    /// Returns once every change so far is on disk.
    void Flush();

private:
    struct Entry {
        std::string channel;
        Notification notification;
    };

    void Write();
    void ReportErrors();

    std::filesystem::path path_;
    BackgroundFile file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    /// A channel registered since the last write.
    bool channelsPending_ = false;
};

}  // namespace engine
