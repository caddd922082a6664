/*
 * Checks the reminders scheduled when the app is paused, by reading back the JSON file of the
 * file-backed notification service. LeaveAt() sets the clock and pauses; Schedule() flushes the
 * service and parses the file, so the assertions see what was stored. They rely on fourteen
 * entries in firing order.
 */
#include "game/services/PushNotification.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/FileNotifications.h"
#include "engine/services/Services.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using game::PushNotification;
using nlohmann::json;

class PushNotificationTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine.services().notifications = std::make_unique<engine::FileNotifications>(File());
        push = engine::GameObject::Create("push")->AddComponent<PushNotification>();
        // Titles and texts pair up by index, and each text is its title plus " text", so a
        // mismatched pair shows up.
        push->weekdayTitle = {"wd0", "wd1", "wd2"};
        push->weekdayDescribe = {"wd0 text", "wd1 text", "wd2 text"};
        push->weekendTitle = {"we0"};
        push->weekendDescribe = {"we0 text"};
    }
    std::filesystem::path File() const { return folder.Path() / engine::FileNotifications::FILE_NAME; }
    json Schedule() {
        // Flushing first makes sure the file holds the latest schedule. The cast holds because
        // SetUp installed this very type.
        static_cast<engine::FileNotifications&>(*engine.services().notifications).Flush();
        return json::parse(std::ifstream(File()))["scheduled"];
    }
    void LeaveAt(const char* time) {
        // The clock is set before the pause, since the reminder times are worked out from the
        // moment of leaving.
        engine.clock().Set(*engine::Clock::Parse(time));
        engine.SetApplicationPaused(true);
    }

    tiptoe_test::TempFolder folder;
    PushNotification* push = nullptr;
};

TEST_F(PushNotificationTest, TheFirstTwoRemindersFollowTheHourTheAppWasLeft) {
    struct Case {
        const char* left;
        const char* first;
        const char* second;
    };
    // Leaving from 08:00 up to but not including 19:00 gives 19:00 that day, then 06:00 the next.
    // Any other hour gives the next 08:00, then 19:00. The rows test both edges to the minute, and
    // the last one crosses into a new year.
    const Case cases[] = {
        {"2026-12-23T14:30:00", "2026-12-23T19:00:00", "2026-12-24T06:00:00"},  // a Wednesday afternoon
        {"2026-12-23T23:00:00", "2026-12-24T08:00:00", "2026-12-24T19:00:00"},
        {"2026-12-23T07:59:00", "2026-12-23T08:00:00", "2026-12-23T19:00:00"},
        {"2026-12-23T08:00:00", "2026-12-23T19:00:00", "2026-12-24T06:00:00"},
        {"2026-12-23T18:59:00", "2026-12-23T19:00:00", "2026-12-24T06:00:00"},
        {"2026-12-23T19:00:00", "2026-12-24T08:00:00", "2026-12-24T19:00:00"},
        {"2026-12-31T23:30:00", "2027-01-01T08:00:00", "2027-01-01T19:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        LeaveAt(c.left);
        // Resuming lets the next row's pause count as a new departure.
        engine.SetApplicationPaused(false);
        json scheduled = Schedule();
        ASSERT_EQ(scheduled.size(), 14u) << "the earlier schedule is replaced, not added to";
        EXPECT_EQ(scheduled[0]["fireTime"], c.first);
        EXPECT_EQ(scheduled[1]["fireTime"], c.second);
        EXPECT_EQ(scheduled[13]["channel"], PushNotification::CHANNEL_ID);
    }
}

TEST_F(PushNotificationTest, WeekendDaysTakeWeekendTextsAndWeekdayTextsAllComeBeforeRepeating) {
    LeaveAt("2026-12-23T14:30:00");  // Wednesday: the week runs to the next Wednesday morning
    json scheduled = Schedule();
    std::vector<std::string> weekdayTitles;
    for (const json& n : scheduled) {
        const std::string time = n["fireTime"];
        // These two dates are the Saturday and Sunday of that week.
        const bool weekend = time.starts_with("2026-12-26") || time.starts_with("2026-12-27");
        const std::string title = n["title"];
        EXPECT_EQ(title.substr(0, 2), weekend ? "we" : "wd") << time;
        EXPECT_EQ(n["text"], title + " text");
        if (!weekend) weekdayTitles.push_back(title);
    }
    ASSERT_GE(weekdayTitles.size(), 3u);
    // Three different titles in the first three weekday entries mean that the whole list is used
    // before a text repeats.
    EXPECT_EQ(std::set<std::string>(weekdayTitles.begin(), weekdayTitles.begin() + 3).size(), 3u);
    // Friday 19:00 against Saturday 19:00.
    EXPECT_EQ(scheduled[4]["fireTime"], "2026-12-25T19:00:00");
    EXPECT_EQ(scheduled[4]["title"].get<std::string>().substr(0, 2), "wd");
    // Two entries a day put Saturday evening two places after Friday evening.
    EXPECT_EQ(scheduled[6]["fireTime"], "2026-12-26T19:00:00");
    EXPECT_EQ(scheduled[6]["title"], "we0");
}

}  // namespace
