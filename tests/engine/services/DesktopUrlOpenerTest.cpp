/*
 * Runs the opener against a small shell script that stands in for the real opener program and
 * records its arguments in a file beside itself. A windowed run must start the script with the
 * whole address as one argument, while a headless run must leave no such file. Both runs must log
 * the address.
 */
#include "engine/services/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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

// Polls for at most 200 waits of 10 ms, about two seconds, as the program runs in a process of its
// own. A file that does not appear gives an empty string, so the caller's comparison fails instead
// of hanging.
std::string ReadWhenWritten(const std::filesystem::path& file) {
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The shell creates the file before the echoes fill it, so existing does not yet mean
    // complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(DesktopUrlOpenerTest, AWindowedRunHandsTheAddressOverAsOneArgumentNeverToAShell) {
    tiptoe_test::TempFolder folder;
    std::filesystem::path program = RecordingOpener(folder);
    engine::LogCapture log;
    const std::string url = "https://example.org/a b?x=1;touch pwned&y=$(id)";
    engine::DesktopUrlOpener(true, program.string()).Open(url);
    EXPECT_EQ(ReadWhenWritten(program.string() + ".args"), url + "\n");
    EXPECT_TRUE(log.Contains("open url " + url));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST(DesktopUrlOpenerTest, AHeadlessRunOnlyLogs) {
    tiptoe_test::TempFolder folder;
    std::filesystem::path program = RecordingOpener(folder);
    engine::LogCapture log;
    engine::DesktopUrlOpener(false, program.string()).Open("market://details?id=games.tiptoe.cat");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(program.string() + ".args"));
    EXPECT_TRUE(log.Contains("open url market://details?id=games.tiptoe.cat"));
}

}  // namespace
