#include "app/replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "support/TempFolder.h"

namespace app {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(ReplayRecorderTest, ANewRunKeepsTheTwoNewestBeforeItAndLeavesOtherFilesAlone) {
    tiptoe_test::TempFolder folder;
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
    for (const char* name : {"99990101-000000-00.replay", "99990102-000000-00.replay", "99990103-000000-00.replay"}) {
        folder.Write(name, "x");
    }
    std::string error;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::Start(folder.Path(), ReplayHeader{}, error);
    ASSERT_TRUE(recorder) << error;
    EXPECT_TRUE(std::filesystem::exists(recorder->file()));
    EXPECT_EQ(Names(folder.Path()).size(), static_cast<size_t>(ReplayRecorder::KEPT_RUNS));
}

TEST(ReplayRecorderTest, EachFrameIsOnDiskBeforeTheNextOneRuns) {
    tiptoe_test::TempFolder folder;
    std::string error;
    ReplayHeader header;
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
    EXPECT_EQ(parsed.replay->frames, 1);
    EXPECT_FALSE(parsed.replay->end);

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
    EXPECT_FALSE(ReplayRecorder::Start(data.Path() / "replays", ReplayHeader{}, error));
    EXPECT_NE(error.find("the folder is a link"), std::string::npos) << error;
    EXPECT_EQ(Names(outside.Path()).size(), 3u);
}

}  // namespace
}  // namespace app
