#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Clock.h"

namespace engine {
class LocalNotifications;
struct Notification;
}

namespace game {

/// Keeps a week of reminders scheduled on the device: whenever the app starts, goes to
/// the background or quits, it cancels what it scheduled before and schedules 14 new ones,
/// two a day, with texts from the weekday set (Monday to Friday) or the weekend set. Made
/// once, in the start scene, and kept for the app's life.
class PushNotification : public engine::Behaviour {
public:
    static constexpr const char* CHANNEL_ID = "channel_id";
    static constexpr int REMINDERS = 14;

    /// Titles and bodies; entry i of a title list goes with entry i of its body list.
    std::vector<std::string> weekdayTitle;
    std::vector<std::string> weekdayDescribe;
    std::vector<std::string> weekendTitle;
    std::vector<std::string> weekendDescribe;

    void RegisterChannel();
    /// Replaces the whole schedule with the next 14 reminders, from the wall clock's now.
    void SetupNotification();
    void SendNotification(const std::string& title, const std::string& text, const engine::LocalTime& date);

    /// The first reminder's time for a departure at `now`: 19:00 that day from 08:00 to
    /// 18:59, 08:00 that day before 08:00, 08:00 the next day from 19:00.
    static engine::LocalTime FirstFireTime(const engine::LocalTime& now);
    /// `time` moved by whole hours on the calendar (a day always has 24 of them here).
    static engine::LocalTime AddHours(engine::LocalTime time, int hours);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// A reminder on the game's icons, logged as it is sent.
    static engine::Notification Reminder(const std::string& title, const std::string& text,
                                         const engine::LocalTime& date);
    /// The device's service, or nullptr after one error line.
    engine::LocalNotifications* Service();

    bool reportedMissing = false;
};

}  // namespace game
