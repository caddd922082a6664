/*
 * Follows a notification schedule from calls on the service to the JSON file it keeps. Replace
 * sets the schedule, and Flush is called before each look at the file so that the write is done by
 * then. Destroying the service also writes what is still pending, which two of the tests rely on
 * in place of Flush. File identity shows whether a write took place, and captured errors show how
 * often a failed one is reported.
 */
#include "engine/services/FileNotifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::FileNotifications;
using nlohmann::json;

// The inode number tells a replaced file from an untouched one even when the contents match. This
// works because a rewrite is expected to put a new file in place of the old. A file that cannot be
// examined gives 0.
ino_t FileIdentity(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

engine::Notification Reminder(const char* title) {
    engine::Notification n;
    n.title = title;
    n.fireTime.year = 2026;
    n.fireTime.month = 12;
    n.fireTime.day = 24;
    return n;
}

TEST(FileNotificationsTest, TheChannelIsWrittenWithTheScheduleAndAnUnchangedScheduleIsNotRewritten) {
    tiptoe_test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / FileNotifications::FILE_NAME;
    FileNotifications notifications(file);
    notifications.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    notifications.Flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "a channel alone waits for the schedule";

    const engine::Notification week[] = {Reminder("one"), Reminder("two")};
    notifications.Replace(week, "channel_id");
    notifications.Flush();
    json written = json::parse(folder.Read(FileNotifications::FILE_NAME));
    EXPECT_EQ(written["channels"][0]["id"], "channel_id");
    EXPECT_EQ(written["scheduled"].size(), 2u);

    // Registering the same channel and schedule again must keep this inode, and a different
    // schedule must change it.
    const ino_t first = FileIdentity(file);
    notifications.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    notifications.Replace(week, "channel_id");
    notifications.Flush();
    EXPECT_EQ(FileIdentity(file), first) << "the same schedule again changes nothing on disk";

    const engine::Notification other[] = {Reminder("three")};
    notifications.Replace(other, "channel_id");
    notifications.Flush();
    EXPECT_NE(FileIdentity(file), first);
    EXPECT_EQ(json::parse(folder.Read(FileNotifications::FILE_NAME))["scheduled"][0]["title"], "three");
}

TEST(FileNotificationsTest, AChannelRegisteredWithoutAScheduleIsWrittenAsTheServiceCloses) {
    tiptoe_test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / FileNotifications::FILE_NAME;
    // Held in an optional so that reset() runs the destructor at a chosen point, before the file
    // is read.
    std::optional<FileNotifications> notifications(file);
    notifications->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    notifications.reset();
    json written = json::parse(folder.Read(FileNotifications::FILE_NAME));
    EXPECT_EQ(written["channels"][0]["name"], "Default Channel");
    EXPECT_TRUE(written["scheduled"].empty());
}

TEST(FileNotificationsTest, ChangesInARowLeaveTheLastOnDiskAndAFileThatCannotBeWrittenSaysSoOnceAFailure) {
    tiptoe_test::TempFolder folder;
    {
        FileNotifications notifications(folder.Path() / FileNotifications::FILE_NAME);
        // No Flush comes between the three replacements, so intermediate schedules may be skipped,
        // but "three" must be on disk once the scope closes.
        for (const char* title : {"one", "two", "three"}) {
            const engine::Notification week[] = {Reminder(title)};
            notifications.Replace(week, "channel_id");
        }
    }
    EXPECT_EQ(json::parse(folder.Read(FileNotifications::FILE_NAME))["scheduled"][0]["title"], "three");

    // A plain file where a folder is needed makes each write beneath it fail.
    folder.Write("not-a-folder", "");
    engine::LogCapture log;
    {
        FileNotifications notifications(folder.Path() / "not-a-folder" / FileNotifications::FILE_NAME);
        const engine::Notification week[] = {Reminder("one")};
        notifications.Replace(week, "channel_id");
        notifications.Flush();
        EXPECT_EQ(log.Errors().size(), 1u);
        const engine::Notification other[] = {Reminder("two")};
        // This second failed write happens without a Flush, as the scope closes, and must add an
        // error of its own: one for "one", then one for "two".
        notifications.Replace(other, "channel_id");
    }
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[1].find("cannot write the notification schedule"), std::string::npos);
}

}  // namespace
