/*
 * Runs the game binary with various command lines and looks at what a shell would see: the exit
 * status, the printed lines and the files left behind. In these tests status 2 goes with options
 * and paths refused at the start, 3 with a script that fails, 4 with content that cannot be used
 * and 1 with a screenshot that cannot be written. WithoutLogLines and LinesWith separate the plain
 * messages from the game's own log, so a test can ask for exactly one line about a fault.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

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
    // What remains can be compared whole. Each kept line gets a newline, so a last line printed
    // without one gains it here.
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[info] ") || line.starts_with("[error] ")) continue;
        kept += line + "\n";
    }
    return kept;
}

/// How many lines of the output contain `text`.
int LinesWith(const std::string& output, const std::string& text) {
    std::istringstream in(output);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
}

class CommandLineTest : public ::testing::Test {
protected:
    std::string Script(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // Runs within one test share this data folder, so a later run starts from what an earlier one
    // saved.
    std::string Common() { return "--headless --data-dir " + (folder.Path() / "data").string(); }

    tiptoe_test::TempFolder folder;
};

TEST_F(CommandLineTest, HeadlessRunForAFixedNumberOfFramesExitsCleanly) {
    RunResult r = RunGame(Common() + " --frames 120");
    EXPECT_EQ(r.status, 0) << r.output;
    // Status 0 alone is not enough: the store has to exist as well, in a data folder that the test
    // did not create.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "prefs.json"));
}

// Bad options, scripts and script files, data folders that cannot be used, and content folders
// that hold no game.
TEST_F(CommandLineTest, BadInputExitsNonZeroWithOneLine) {
    const std::filesystem::path file = folder.Path() / "a-file";
    std::ofstream(file) << "x";
    const std::filesystem::path fifo = folder.Path() / "fifo";
    // Nothing writes to this pipe, so a plain blocking open would hang the test. Its cases pass
    // only when the kind of file is found out without waiting on it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // One path component of 300 characters, above the usual limit of 255, so the folder cannot
    // even be created.
    const std::string longName = (folder.Path() / std::string(300, 'x')).string();
    const std::filesystem::path empty = folder.Path() / "empty";
    std::filesystem::create_directory(empty);
    const std::string missingTemplate = "[error] UI/LoadingScence.json: no such template";
    // The plain output must match `line` to the letter, while `error` is only searched for, and
    // only when given; its default lets the other cases leave it out.
    struct Case {
        std::string args;
        int status;
        std::string line;   ///< the output less the game's log lines
        std::string error = {};  ///< an error line of the game's that tells what was refused
    };
    // /dev/full can be opened but refuses writes for want of space, and /dev/zero can be read for
    // ever, so testing that the path exists would catch neither.
    const Case cases[] = {
        {"--bogus", 2, "tiptoe: unknown option: --bogus (try --help)\n"},
        {"--frames", 2, "tiptoe: missing value for --frames (try --help)\n"},
        {Common() + " --script " + Script("missing.txt", "wait 0.1\nexpect nowhere active\n"), 3,
         "script:2: no object at nowhere\n"},
        {Common() + " --script " + Script("unknown.txt", "fly away\n"), 3, "script:1: unknown command 'fly'\n"},
        {Common() + " --script /nonexistent/script.txt", 2,
         "tiptoe: cannot read the script /nonexistent/script.txt: No such file or directory\n"},
        {Common() + " --script " + Script("nan.txt", "wait 0.1\nwait nan\n"), 3, "script:2: wait: bad seconds 'nan'\n"},
        {Common() + " --frames 2 --screenshot /dev/full", 1,
         "tiptoe: screenshot: cannot write /dev/full\n"},
        {"--headless --frames 5 --data-dir " + file.string(), 2,
         "tiptoe: cannot use the data folder " + file.string() + ": Not a directory\n"},
        {"--headless --frames 5 --data-dir " + longName, 2,
         "tiptoe: cannot use the data folder " + longName + ": File name too long\n"},
        {Common() + " --script " + folder.Path().string(), 2,
         "tiptoe: cannot read the script " + folder.Path().string() + ": is a folder, not a file\n"},
        {Common() + " --script /dev/zero", 2, "tiptoe: cannot read the script /dev/zero: is not a regular file\n"},
        {Common() + " --replay " + fifo.string(), 2,
         "tiptoe: cannot read the replay " + fifo.string() + ": is not a regular file\n"},
        {Common() + " --replay " + folder.Path().string(), 2,
         "tiptoe: cannot read the replay " + folder.Path().string() + ": is a folder, not a file\n"},
        {Common() + " --script " + fifo.string(), 2,
         "tiptoe: cannot read the script " + fifo.string() + ": is not a regular file\n"},
        {Common() + " --frames 30 --assets " + (folder.Path() / "nothing").string(), 4, "", missingTemplate},
        {Common() + " --frames 30 --assets " + file.string(), 4, "", missingTemplate},
        {Common() + " --frames 30 --assets " + empty.string(), 4, "", missingTemplate},
        {Common() + " --frames 30 --assets /", 4, "", missingTemplate},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(WithoutLogLines(r.output), c.line) << c.args;
        if (!c.error.empty()) {
            // Both counts being 1 means that the single error line is also the one that names the
            // template.
            EXPECT_EQ(LinesWith(r.output, "[error] "), 1) << r.output;
            EXPECT_EQ(LinesWith(r.output, c.error), 1) << r.output;
        }
    }
}

TEST_F(CommandLineTest, BrokenTemplatesTheGameCannotRunWithoutStopItAtOnceNamingTheFile) {
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::copy(TIPTOE_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is missing
        const char* line;  ///< how the error line starts: a template inside another is named after its holder
    };
    const Case cases[] = {
        {"UI/Canvas.json", nullptr, "UI/Canvas.json: "},
        {"UI/Canvas.json", "{\"name\": ", "UI/Canvas.json: "},
        {"UI/LoadingScence.json", "null", "UI/LoadingScence.json: "},
        {"UI/HiddenObject.json", nullptr, "UI/"},
        // What a run is built from: a cat that cannot finish would run for ever, no coins no win's end.
        {"Characters/Cat.json", "{\"name\": \"playerController\"}",
         "Characters/Cat.json: the root has no PlayerController"},
        {"Characters/enermy.json", "", "Characters/enermy.json: "},
        {"UI/Gold.json", nullptr, "UI/Gold.json: "},
        {"Objects/0_finish.json", "{\"name\": \"finish\", \"components\": [{\"type\": \"FinishOb\"}]}",
         "Objects/0_finish.json: "},
        {"Objects/10_coin.json", "{\"name\": \"coin\"}", "Objects/10_coin.json: the root has no Object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.text ? c.text : " missing"));
        const std::filesystem::path target = assets / c.file;
        // Read in full before the damage, and inside a lambda so that the stream is closed by the
        // time the file is rewritten or removed.
        const std::string original = [&] {
            std::ifstream in(target);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        if (c.text) {
            std::ofstream(target) << c.text;
        } else {
            std::filesystem::remove(target);
        }
        RunResult r = RunGame(Common() + " --frames 300 --assets " + assets.string());
        EXPECT_EQ(r.status, 4);
        // One line says what is wrong; a service the game had started may still say it stopped.
        EXPECT_EQ(LinesWith(r.output, "[error] ") - LinesWith(r.output, "[error] Fetch failed!"), 1)
            << r.output;
        EXPECT_EQ(LinesWith(r.output, "[error] " + std::string(c.line)), 1) << r.output;
        // For UI/HiddenObject.json the error line may start with the template that holds it, so
        // this second search makes sure that the damaged file is named too.
        EXPECT_EQ(LinesWith(r.output, std::string(c.file) + ": "), 1) << r.output;
        // Puts the file back, also where it was removed, so that each case has a single broken
        // template.
        std::ofstream(target) << original;
    }
}

TEST_F(CommandLineTest, AScreenTemplateWithoutAChildItsCodeBindsStopsTheGameNamingTheFileAndTheChild) {
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::copy(TIPTOE_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path target = assets / "UI/Panels/HomeScreenPanel.json";
    std::string text = [&] {
        std::ifstream in(target);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string bound = "\"name\": \"startBtn\"";
    // Without this check a changed template would give npos, and replace would throw instead of
    // telling what is missing.
    ASSERT_NE(text.find(bound), std::string::npos);
    text.replace(text.find(bound), bound.size(), "\"name\": \"playBtn\"");
    std::ofstream(target) << text;

    // The home screen wakes once the loading screen is done.
    RunResult r = RunGame(Common() + " --frames 1200 --assets " + assets.string());
    EXPECT_EQ(r.status, 4);
    const std::string line =
        "[error] UI/Panels/HomeScreenPanel.json: homeScreenPanel: no child 'startBtn' with a Button";
    EXPECT_EQ(LinesWith(r.output, line), 1) << r.output;
}

TEST_F(CommandLineTest, ADamagedStoreFileStartsTheGameFromItsBackupAndAFailingSaveIsLoggedOnce) {
    const std::filesystem::path data = folder.Path() / "data";
    ASSERT_EQ(RunGame(Common() + " --frames 5").status, 0);
    ASSERT_EQ(RunGame(Common() + " --frames 5").status, 0);
    std::filesystem::remove(data / "prefs.json");
    // A folder under the store's name cannot be read as a file, whoever runs the test, whereas
    // permission bits would not stop root.
    std::filesystem::create_directory(data / "prefs.json");
    RunResult r = RunGame(Common() + " --frames 5");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(LinesWith(r.output, "[error] Could not read preferences"), 1) << r.output;
    EXPECT_EQ(LinesWith(r.output, "is a folder, not a file"), 1) << r.output;

    // A temporary a crash left behind, even a folder, is cleared: the saves of the run go through.
    std::filesystem::create_directories(data / "prefs.json.tmp" / "inside");
    r = RunGame(Common() + " --clock 2099-01-02T10:00:00 --script " +
                Script("pauses.txt", "wait 0.2\npause\nresume\npause\nresume\n"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(LinesWith(r.output, "[error] Could not save preferences"), 0) << r.output;
    // The record sits in prefs.json as a string, so its inner quotes are escaped and the raw
    // literal has to include the backslash. The comma after the 2 keeps days 20 to 29 from
    // matching.
    EXPECT_NE(folder.Read("data/prefs.json").find(R"(lastDayLogin\":2,)"), std::string::npos)
        << "the login day of 2 January is saved";
}

TEST_F(CommandLineTest, AFolderWhereNoSaveCanBeMadeIsRefusedBeforeThePlayStarts) {
    // Not even root may make a file here.
    RunResult r = RunGame("--headless --frames 5 --data-dir /proc/self");
    // The folder itself exists, so the refusal has to come from trying to create something in it,
    // and status 2 puts it with the other refused paths.
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(LinesWith(r.output, "tiptoe: cannot use the data folder /proc/self: cannot create"), 1) << r.output;
    EXPECT_EQ(LinesWith(r.output, "app event start_game"), 0) << r.output;
}

TEST_F(CommandLineTest, TheSameSeedClockAndScriptGiveTheSameOutputAndRecord) {
    // The script crosses a day, 86400 s, so the comparison covers the change of date as well as
    // plain play.
    std::string script = Script("play.txt",
                                "wait 1\n"
                                "clock +86400\n"
                                "wait 0.5\n"
                                "record\n"
                                "log\n");
    // Each run gets a data folder of its own, or the second would load the record of the first.
    // Error output is dropped, so only standard output is compared.
    auto run = [&](const char* dataName) {
        return RunGame("--headless --seed 42 --clock 2026-12-23T10:00:00 --data-dir " +
                       (folder.Path() / dataName).string() + " --script " + script + " 2>/dev/null");
    };
    RunResult first = run("a");
    RunResult second = run("b");
    EXPECT_EQ(first.status, 0) << first.output;
    // Finding a known field first makes sure that the record was printed, since two empty outputs
    // would be equal as well.
    EXPECT_NE(first.output.find("\"dayLoginCount\":0"), std::string::npos) << first.output;
    EXPECT_EQ(first.output, second.output);
}

}  // namespace
