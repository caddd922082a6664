/*
 * Checks how a run is recorded to disk: Start opens a new file in the folder and deletes the
 * oldest runs, Write appends events, and End adds the closing line. What was written is read back
 * through ParseReplay, so the tests judge a file by whether it can be played. RecordingLimits
 * replaces the real free space with chosen figures.
 */
#include "app/replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace app {
namespace {

// Opens the file anew on each call, so it sees what has reached the file and nothing still held in
// the recorder's buffer.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A set, because a directory is listed in no particular order.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(ReplayRecorderTest, ANewRunKeepsTheTwoNewestBeforeItAndLeavesOtherFilesAlone) {
    tiptoe_test::TempFolder folder;
    // Written out of date order, so the age has to come from the name and not from when the file
    // was made. The one from the first of January is the oldest and goes.
    for (const char* name : {"20200101-000000-00.replay", "20200103-000000-00.replay", "20200102-000000-00.replay",
                             "notes.txt"}) {
        folder.Write(name, "x");
    }
    std::string error;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::Start(folder.Path(), ReplayHeader{}, error);
    ASSERT_TRUE(recorder) << error;
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"20200102-000000-00.replay", "20200103-000000-00.replay",
                                                           "notes.txt", recorder->file().filename()}));
}

TEST(ReplayRecorderTest, TheRunStaysEvenWhenTheSystemClockWentBack) {
    tiptoe_test::TempFolder folder;
    // These names sort after today's date. Going by name alone, the new run would look like the
    // oldest and be deleted as it starts.
    for (const char* name : {"99990101-000000-00.replay", "99990102-000000-00.replay", "99990103-000000-00.replay"}) {
        folder.Write(name, "x");
    }
    std::string error;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::Start(folder.Path(), ReplayHeader{}, error);
    ASSERT_TRUE(recorder) << error;
    EXPECT_TRUE(std::filesystem::exists(recorder->file()));
    // The limit includes the new run, so old ones make room for it.
    EXPECT_EQ(Names(folder.Path()).size(), static_cast<size_t>(ReplayRecorder::KEPT_RUNS));
}

TEST(ReplayRecorderTest, EachFrameIsOnDiskBeforeTheNextOneRuns) {
    tiptoe_test::TempFolder folder;
    std::string error;
    ReplayHeader header;
    // The parser refuses a header without a screen size, so tests that read the file back must set
    // one.
    header.width = 540;
    header.height = 960;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::Start(folder.Path(), header, error);
    ASSERT_TRUE(recorder) << error;
    ReplayEvent press;
    press.kind = ReplayEvent::Kind::Input;
    press.input = {engine::InputEvent::Kind::Press, {10, 20}};
    recorder->Write(press);
    ReplayEvent frame;
    frame.seconds = 0.25;
    recorder->Write(frame);
    // Read while the run goes on, as after a crash.
    ParsedReplay parsed = ParseReplay(ReadAll(recorder->file()));
    ASSERT_EQ(parsed.error, "");
    // The recorder is still open and End has not been called, yet the press and its frame can
    // already be read.
    EXPECT_EQ(parsed.replay->frames, 1);
    EXPECT_FALSE(parsed.replay->end);

    // The count matches the one frame written; with another number the file would not parse.
    recorder->End({1, "aa", "bb"});
    parsed = ParseReplay(ReadAll(recorder->file()));
    ASSERT_TRUE(parsed.replay && parsed.replay->end);
    EXPECT_EQ(parsed.replay->end->lastFrame, "bb");
}

TEST(ReplayRecorderTest, ALinkedFolderIsRefusedSoNoRunOutsideTheDataFolderIsDeleted) {
    tiptoe_test::TempFolder data, outside;
    for (const char* name : {"20200101-000000-00.replay", "20200102-000000-00.replay", "20200103-000000-00.replay"})
        outside.Write(name, "x");
    std::filesystem::create_symlink(outside.Path(), data.Path() / "replays");
    std::string error;
    // The linked folder already holds three runs, so an accepted start would have deleted the
    // oldest of them.
    EXPECT_FALSE(ReplayRecorder::Start(data.Path() / "replays", ReplayHeader{}, error));
    EXPECT_NE(error.find("the folder is a link"), std::string::npos) << error;
    EXPECT_EQ(Names(outside.Path()).size(), 3u);
}

// The record's saves come first: a replay that would take their room stops at a whole frame, with
// one line, and plays as far as it got.
TEST(ReplayRecorderTest, RecordingStopsAtItsCapOrWhenTheDiskRunsLowAndTheFilePlaysThatFar) {
    struct Case {
        const char* name;
        std::uintmax_t maxBytes;
        std::uintmax_t freeAfterStart;  ///< what the disk has left once the header is written
        std::uintmax_t largestFile;
        const char* why;
    };
    // In each case the other limit is far away at 1 GiB, so just one can stop the recording. In
    // the second, the free space equals the reserve of 8 MiB exactly, which already counts as
    // nearly full.
    const Case cases[] = {
        {"the file's cap", 20000, 1u << 30, 20000, "reached 20000 bytes"},
        // Looked at every few kilobytes: the file grows no further once the disk is below the reserve.
        {"a nearly full disk", 1u << 30, 8u << 20, 8192, "the disk is nearly full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tiptoe_test::TempFolder folder;
        // Start checks the free space too and would refuse to record. The flag lets it see 1 GiB
        // and switches to the case's figure afterwards.
        bool started = false;
        RecordingLimits limits;
        limits.maxBytes = c.maxBytes;
        limits.reserveBytes = 8u << 20;
        limits.freeBytes = [&](const std::filesystem::path&) -> std::uintmax_t {
            return started ? c.freeAfterStart : 1u << 30;
        };
        std::string error;
        ReplayHeader header;
        header.width = 540;
        header.height = 960;
        std::unique_ptr<ReplayRecorder> recorder =
            ReplayRecorder::Start(folder.Path(), header, error, limits);
        ASSERT_TRUE(recorder) << error;
        started = true;
        engine::LogCapture log;
        ReplayEvent frame;
        // The bound ends the loop even if recording does not stop, and the check below then fails.
        for (frame.frame = 0; frame.frame < 5000 && recorder->Recording(); ++frame.frame)
            recorder->Write(frame);
        EXPECT_FALSE(recorder->Recording());
        // After a stop this must add neither an end line nor a second error, as the checks that
        // follow show.
        recorder->End({frame.frame, "aa", "bb"});
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.why), std::string::npos) << log.Errors()[0];
        EXPECT_LE(std::filesystem::file_size(recorder->file()), c.largestFile);
        const ParsedReplay parsed = ParseReplay(ReadAll(recorder->file()));
        // A file cut in the middle of a frame line could still parse, so the frame count below
        // also shows that a useful stretch was kept.
        ASSERT_EQ(parsed.error, "");
        EXPECT_FALSE(parsed.replay->end);
        EXPECT_GT(parsed.replay->frames, 100);
    }
}

TEST(ReplayRecorderTest, NoRecordingStartsOnADiskWithTooLittleRoom) {
    tiptoe_test::TempFolder folder;
    RecordingLimits limits;
    limits.freeBytes = [](const std::filesystem::path&) -> std::uintmax_t { return 1u << 20; };
    std::string error;
    EXPECT_FALSE(ReplayRecorder::Start(folder.Path(), ReplayHeader{}, error, limits));
    EXPECT_NE(error.find("too little free space"), std::string::npos) << error;
    // The refusal comes before any file is created, so no empty replay is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace app
