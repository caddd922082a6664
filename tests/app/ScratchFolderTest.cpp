/*
 * Checks the life of a temporary folder: made by the constructor, removed with its contents by the
 * destructor. It also checks that making one clears folders of the same name whose process has
 * ended. The tests work in the real temporary directory, using process ids in folder names to
 * stand for ended and running owners.
 */
#include "app/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

/// A process id that was in use and is no longer: a child that has ended and been waited for.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child copied from the test
    // process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ScratchFolderTest, EachFolderIsNewUnguessableAndGoneWithEverythingInIt) {
    fs::path first, second;
    {
        ScratchFolder a("scratch-test"), b("scratch-test");
        first = a.path();
        second = b.path();
        EXPECT_NE(first, second);
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(first)));
        EXPECT_TRUE(fs::is_empty(first));
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(
            first.filename().string().rfind("tiptoe-scratch-test-" + std::to_string(::getpid()) + "-", 0),
            0u);
        std::ofstream(first / "prefs.json") << "{}";
        fs::create_directories(first / "replays" / "deep");
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST(ScratchFolderTest, FoldersLeftByAProcessThatEndedAreRemovedAndOthersKept) {
    const fs::path temp = fs::temp_directory_path();
    const fs::path crashed = temp / ("tiptoe-scratch-test-" + std::to_string(EndedProcess()) + "-abcdef");
    // The parent process serves as an owner that is still running and is not this process.
    const fs::path running = temp / ("tiptoe-scratch-test-" + std::to_string(::getppid()) + "-abcdef");
    // Its owner has ended, so only the longer name "scratch-test2" keeps it from being removed.
    const fs::path otherName = temp / ("tiptoe-scratch-test2-" + std::to_string(EndedProcess()) + "-abcdef");
    for (const fs::path& folder : {crashed, running, otherName})
        fs::create_directories(folder / "data");
    {
        ScratchFolder folder("scratch-test");
        EXPECT_FALSE(fs::exists(crashed));
        EXPECT_TRUE(fs::exists(running));
        EXPECT_TRUE(fs::exists(otherName));
    }
    fs::remove_all(running);
    fs::remove_all(otherName);
}

}  // namespace
}  // namespace app
