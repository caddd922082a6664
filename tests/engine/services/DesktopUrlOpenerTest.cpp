#include "engine/services/DesktopUrlOpener.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace {

/// An opener program that writes what it was given, one argument a line.
std::filesystem::path RecordingOpener(const tiptoe_test::TempFolder& folder) {
    std::filesystem::path program =
        folder.Write("opener", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

/// The opener leaves its program running on its own (its parent exits at once). While this lives,
/// such an orphan becomes this process's child, so a test can wait for it to finish.
class AdoptedOrphans {
public:
    AdoptedOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptedOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    /// Waits for the one process started; false when none was.
    bool WaitForTheOne() {
        int status = 0;
        return waitpid(-1, &status, 0) > 0;
    }
    bool NoneStarted() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }
};

std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(DesktopUrlOpenerTest, AWindowedRunHandsTheAddressOverAsOneArgumentNeverToAShell) {
    tiptoe_test::TempFolder folder;
    std::filesystem::path program = RecordingOpener(folder);
    engine::LogCapture log;
    AdoptedOrphans orphans;
    const std::string url = "https://example.org/a b?x=1;touch pwned&y=$(id)";
    engine::DesktopUrlOpener(true, program.string()).Open(url);
    ASSERT_TRUE(orphans.WaitForTheOne());
    EXPECT_EQ(Read(program.string() + ".args"), url + "\n");
    EXPECT_TRUE(log.Contains("open url " + url));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST(DesktopUrlOpenerTest, AHeadlessRunOnlyLogs) {
    tiptoe_test::TempFolder folder;
    std::filesystem::path program = RecordingOpener(folder);
    engine::LogCapture log;
    AdoptedOrphans orphans;
    engine::DesktopUrlOpener(false, program.string()).Open("market://details?id=games.tiptoe.cat");
    EXPECT_TRUE(orphans.NoneStarted());
    EXPECT_FALSE(std::filesystem::exists(program.string() + ".args"));
    EXPECT_TRUE(log.Contains("open url market://details?id=games.tiptoe.cat"));
}

}  // namespace
