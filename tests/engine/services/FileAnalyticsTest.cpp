/*
 * Checks that analytics whose file cannot be used log an error and leave the caller running, for a
 * folder that does not exist and for a link in the file's place.
 */
#include "engine/services/FileAnalytics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace {

TEST(FileAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    tiptoe_test::TempFolder folder;
    engine::Clock clock;
    engine::LogCapture capture;
    engine::FileAnalytics analytics(folder.Path() / "missing" / "analytics.jsonl", clock);
    analytics.LogEvent("level_start", "level", "0_1");
    analytics.LogEvent("level_lose", "level", "0_1");
    // Two events but one error: the failure is not repeated per event. The assert also guards the
    // index below.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("cannot write analytics to"), std::string::npos);
}

TEST(FileAnalyticsTest, AFileThatIsALinkIsNotAppendedThrough) {
    tiptoe_test::TempFolder folder, outside;
    // Kept in a second folder, so a write that followed the link would show as changed text here.
    const std::filesystem::path victim = outside.Write("victim", "keep me");
    std::filesystem::create_symlink(victim, folder.Path() / "analytics.jsonl");
    engine::Clock clock;
    engine::LogCapture capture;
    engine::FileAnalytics analytics(folder.Path() / "analytics.jsonl", clock);
    analytics.LogEvent("level_start", "level", "0_1");
    EXPECT_EQ(outside.Read("victim"), "keep me");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("is a link, not a file"), std::string::npos) << capture.Errors()[0];
}

}  // namespace
