#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/Clock.h"

namespace engine {

/// A notification channel (the phone groups and ranks notifications by it).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  ///< 0 none .. 4 high
};

/// One reminder shown by the device at `fireTime`, whether or not the app runs.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
};

/// The device's local notifications: the app registers a channel and schedules on it.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Drops every notification the app scheduled or showed.
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    /// CancelAll then Schedule each, as one change (a stand-in that keeps a file writes it once).
    virtual void Replace(std::span<const Notification> notifications, const std::string& channelId) {
        CancelAll();
        for (const Notification& n : notifications) Schedule(n, channelId);
    }
};

}  // namespace engine
