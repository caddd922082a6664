#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using RunResult = testsupport::GameRun;

RunResult RunGame(const std::string& args) { return testsupport::RunGameBinary(args); }

/// The output without the game's own log lines, which a run writes as it goes.
std::string WithoutLogLines(const std::string& output) {
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[info] ") || line.starts_with("[error] ")) continue;
        kept += line + "\n";
    }
    return kept;
}

class CommandLineTest : public ::testing::Test {
protected:
    std::string Script(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Common() { return "--headless --data-dir " + (folder.Path() / "data").string(); }

    tiptoe_test::TempFolder folder;
};

TEST_F(CommandLineTest, HeadlessRunForAFixedNumberOfFramesExitsCleanly) {
    RunResult r = RunGame(Common() + " --frames 120");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "prefs.json"));
}

TEST_F(CommandLineTest, BadOptionsAndScriptsExitNonZeroWithOneLine) {
    struct Case {
        std::string args;
        int status;
        std::string line;
    };
    const Case cases[] = {
        {"--bogus", 2, "tiptoe: unknown option: --bogus (try --help)\n"},
        {"--frames", 2, "tiptoe: missing value for --frames (try --help)\n"},
        {Common() + " --script " + Script("missing.txt", "wait 0.1\nexpect nowhere active\n"), 3,
         "script:2: no object at nowhere\n"},
        {Common() + " --script " + Script("unknown.txt", "fly away\n"), 3, "script:1: unknown command 'fly'\n"},
        {Common() + " --script /nonexistent/script.txt", 2, "tiptoe: cannot read the script /nonexistent/script.txt\n"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(WithoutLogLines(r.output), c.line) << c.args;
    }
}

TEST_F(CommandLineTest, TheSameSeedClockAndScriptGiveTheSameOutputAndRecord) {
    std::string script = Script("play.txt",
                                "wait 1\n"
                                "clock +86400\n"
                                "wait 0.5\n"
                                "record\n"
                                "log\n");
    auto run = [&](const char* dataName) {
        return RunGame("--headless --seed 42 --clock 2026-12-23T10:00:00 --data-dir " +
                       (folder.Path() / dataName).string() + " --script " + script + " 2>/dev/null");
    };
    RunResult first = run("a");
    RunResult second = run("b");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("\"dayLoginCount\":0"), std::string::npos) << first.output;
    EXPECT_EQ(first.output, second.output);
}

}  // namespace
