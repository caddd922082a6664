/*
 * Keeps a batch of local reminders booked ahead. The batch is rebuilt at start, on each pause and
 * at quit, so its times count from the latest of these moments. SetupNotification picks a first
 * slot from the clock, steps on by hours, takes weekday or weekend texts in shuffled order and
 * replaces the schedule in one call. The date helpers count in whole days, so month and year ends
 * need no special case.
 */
#include "game/services/PushNotification.h"

#include <cstdio>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/services/Services.h"
#include "game/services/Ultils.h"

namespace game {
namespace {

/// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back.
long long DaysFromCivil(int y, int m, int d) {
    // January and February count as part of the previous year, which puts the leap day at the
    // year's end.
    y -= m <= 2;
    // Rounds down where plain division would round toward zero: year -1 gives (-1 - 399) / 400 =
    // -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day within a year that begins in March: 1 March gives 0 and 1 April gives (153 + 2) / 5 =
    // 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. Subtracting 719468, the days from 0000-03-01 to
    // 1970-01-01, makes the latter day 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing: day 1460, the last of the first four years, gives
    // 1459 / 365 = 3, not 4.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, which belong to the next civil
    // year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsWeekend(const engine::LocalTime& t) {
    return t.dayOfWeek == 0 || t.dayOfWeek == 6;
}

std::string TimeText(const engine::LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Shuffles indices rather than texts, so a title and its description stay paired.
std::vector<int> ShuffledIndices(size_t count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    Ultils::Shuffle(indices);
    return indices;
}

}  // namespace

void PushNotification::VisitFields(engine::FieldVisitor& v) {
    v.Field("weekdayTitle", weekdayTitle);
    v.Field("weekdayDescribe", weekdayDescribe);
    v.Field("weekendTitle", weekendTitle);
    v.Field("weekendDescribe", weekendDescribe);
}

void PushNotification::Awake() {
    engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
}

void PushNotification::Start() {
    // The channel must exist before reminders are booked on it.
    RegisterChannel();
    SetupNotification();
}

void PushNotification::OnApplicationPause(bool paused) {
    if (paused) SetupNotification();
}

void PushNotification::OnApplicationQuit() {
    SetupNotification();
}

engine::LocalNotifications* PushNotification::Service() {
    engine::LocalNotifications* service = engine::Engine::Get().services().notifications.get();
    if (!service && !reportedMissing) engine::Log::Error("no local notification service");
    reportedMissing = reportedMissing || !service;
    return service;
}

void PushNotification::RegisterChannel() {
    if (engine::LocalNotifications* service = Service()) {
        service->RegisterChannel({CHANNEL_ID, "Default Channel", "Generic notifications", 4});
    }
}

engine::LocalTime PushNotification::AddHours(engine::LocalTime time, int hours) {
    long long total = static_cast<long long>(time.hour) + hours;
    // Rounds down for negative totals too: 19 + 13 = 32 gives the next day at 8, and -1 gives the
    // day before at 23.
    long long days =
        DaysFromCivil(time.year, time.month, time.day) + (total >= 0 ? total / 24 : (total - 23) / 24);
    time.hour = static_cast<int>(((total % 24) + 24) % 24);
    CivilFromDays(days, time.year, time.month, time.day);
    // The 11 is 7, to lift a negative remainder, plus 4 for Thursday, with Sunday as 0.
    time.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    time.dayOfYear = static_cast<int>(days - DaysFromCivil(time.year, 1, 1) + 1);
    return time;
}

engine::LocalTime PushNotification::FirstFireTime(const engine::LocalTime& now) {
    engine::LocalTime midnight = now;
    midnight.hour = midnight.minute = midnight.second = 0;
    const int h = now.hour;
    // Before 8 the slot is today at 8, from 8 to 18:59 today at 19, and later 32 hours after
    // midnight, which is tomorrow at 8.
    return AddHours(midnight, h < 8 ? 8 : h <= 18 ? 19 : 32);
}

void PushNotification::SetupNotification() {
    engine::LocalNotifications* service = Service();
    if (!service) return;
    // Both lists need a title, since an empty one would leave its cursor nothing to index.
    if (weekdayTitle.empty() || weekendTitle.empty()) {
        service->CancelAll();
        engine::Log::Error("no reminder texts");
        return;
    }
    engine::LocalTime fire = FirstFireTime(engine::Engine::Get().clock().Now());
    const std::vector<int> weekday = ShuffledIndices(weekdayTitle.size());
    const std::vector<int> weekend = ShuffledIndices(weekendTitle.size());
    size_t weekdayCursor = 0;
    size_t weekendCursor = 0;
    std::vector<engine::Notification> reminders;
    for (int j = 0; j < REMINDERS; ++j) {
        // When a list runs out, its texts repeat in the same shuffled order.
        if (weekdayCursor >= weekday.size()) weekdayCursor = 0;
        if (weekendCursor >= weekend.size()) weekendCursor = 0;
        // Judged by the reminder's own date, so one batch can draw on both lists.
        const bool weekendDay = IsWeekend(fire);
        const size_t d =
            static_cast<size_t>(weekendDay ? weekend[weekendCursor++] : weekday[weekdayCursor++]);
        const std::vector<std::string>& titles = weekendDay ? weekendTitle : weekdayTitle;
        const std::vector<std::string>& bodies = weekendDay ? weekendDescribe : weekdayDescribe;
        // A title without a matching description gets an empty body.
        reminders.push_back(Reminder(titles[d], d < bodies.size() ? bodies[d] : std::string(), fire));
        // The two steps add up to 24 hours, so every second reminder falls at the same hour a day
        // later.
        fire = AddHours(fire, j % 2 == 0 ? 11 : 13);
    }
    // One change of the schedule, however many reminders it holds.
    service->Replace(reminders, CHANNEL_ID);
}

void PushNotification::SendNotification(const std::string& title, const std::string& text,
                                        const engine::LocalTime& date) {
    engine::LocalNotifications* service = Service();
    if (!service) return;
    service->Schedule(Reminder(title, text, date), CHANNEL_ID);
}

engine::Notification PushNotification::Reminder(const std::string& title, const std::string& text,
                                                const engine::LocalTime& date) {
    engine::Log::Info("Send notification " + title + " - " + text + " Time: " + TimeText(date));
    return {title, text, "icon_small", "icon_large", date};
}

}  // namespace game
