/*
 * Starts the game binary on scripted runs that get paused and judges them from outside: by exit
 * status, by the player record a script prints and by the bytes of its screenshots. Play turns a
 * level and a script into a data folder and a script file, then runs the process on them. The
 * tests build scripts by joining command strings, so a pause enters a run as text placed between
 * its two halves. The jumps are timed by plain waits, so their lengths and order must be kept when
 * a script is changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

namespace fs = std::filesystem;

/// The pause of a run on the game binary: scripted runs played once straight through and once
/// with a pause in the middle, which must end the same, frame for frame.
class PauseScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` from a record whose next USA level is `level`; the run's data in `name`.
    testsupport::GameRun Play(int level, const std::string& script, const std::string& name) {
        // The name keeps two runs of one test apart. Loops reuse their names, so a later case
        // finds the folder of the case before it and overwrites its prefs.json.
        const fs::path data = folder.Path() / name;
        fs::create_directories(data);
        // PlayerData is a string that itself holds JSON, hence the inner dump: level 3 gives
        // {"PlayerData":"{\"usaLevel\":3}"}. The stream is a temporary, so the file is flushed and
        // closed at the end of this statement, before the game starts.
        std::ofstream(data / "prefs.json")
            << nlohmann::json{{"PlayerData", nlohmann::json{{"usaLevel", level}}.dump()}}.dump();
        // The seed is the same for each run, so two runs of one level can be compared frame for
        // frame.
        return testsupport::RunGameBinary("--headless --mute --seed 7 --ads skip --data-dir " +
                                          data.string() + " --script " +
                                          folder.Write(name + ".txt", script).string());
    }
    // The same call names the file inside the script and finds it again afterwards, so both sides
    // agree on the path. The picture lies beside the data folders, not in them.
    std::string Shot(const std::string& name) const { return (folder.Path() / (name + ".png")).string(); }
    // Reads in binary mode so that the picture's bytes arrive unchanged. A file that cannot be
    // opened gives an empty string, so callers check the run's exit status first.
    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // GoogleTest builds a new fixture for each test, so runs of different tests share no files.
    tiptoe_test::TempFolder folder;
};

/// Paused for two seconds, then resumed through the count-in: the game stands still meanwhile.
constexpr const char* PAUSE =
    "click gameplayBtnPanel/pauseBtn\n"
    "wait 2\n"
    "expect pausePopup active\n"
    "click pausePopup/resumeBtn\n"
    "wait 0.7\n"
    "expect pausePopup/countTxt text=2\n"
    "wait-until pausePopup inactive 5\n";

// A plain pointer, so one side of the first + must be a std::string; where a literal follows, the
// tests wrap it in std::string first.
constexpr const char* HOME = "wait-until homeScreenPanel active 15\n";

// Plays before + after, then before + PAUSE + after, and compares the two ends. The second half is
// timed by waits that know nothing of the pause, so it wins only if the run picks up where it
// stood.
TEST_F(PauseScenarioTest, APausedAndResumedRunEndsAsItWouldHaveWithoutThePause) {
    struct Case {
        const char* name;
        int level;
        std::string before, after;  ///< the run, split where the pause comes
    };
    // The split falls inside a stretch the run depends on. In "mid-jump" the tap before the split
    // and the next one are 0.2 + 2.39 = 2.59 s of play apart; if the street moved on during the
    // pause, that next jump would come too late for its place.
    const Case cases[] = {
        // USA 1, seated behind the first bin while the watcher's cone is down.
        {"mid-scan", 1,
         "click homeScreenPanel/startBtn\n"
         "wait-until tutPanel active 5\n"
         "press 0.2 0.6\n"
         "wait-until enermy/fov active 5\n"
         "wait 0.5\n",
         "wait-until enermy/fov inactive 10\n"
         "release\n"
         "wait 5.95\n" +
             testsupport::SIT_OUT_A_SCAN + "wait 5.96\n" + testsupport::SIT_OUT_A_SCAN +
             "wait-until winPanel active 15\n"},
        // USA 2, in the air over its second obstacle.
        {"mid-jump", 2,
         "click homeScreenPanel/startBtn\n"
         "wait-until tutPanel active 5\n"
         "tap 0.7 0.6\n"
         "wait 2.48\n"
         "tap 0.7 0.6\n"
         "wait 0.2\n",
         "wait 2.39\n"
         "tap 0.7 0.6\n"
         "wait 2.71\n" +
             testsupport::SIT_OUT_A_SCAN +
             "wait 2.29\n"
             "tap 0.7 0.6\n"
             "wait 2.6\n"
             "tap 0.7 0.6\n"
             "wait 2.71\n" +
             testsupport::SIT_OUT_A_SCAN + "wait-until winPanel active 15\n"},
        // USA 6, running the bonus street behind its portal.
        {"bonus street", 6,
         "click homeScreenPanel/startBtn\n"
         "wait 2.9\ntap 0.8 0.6\nwait 3.71\n" +
             testsupport::SIT_OUT_A_SCAN +
             "wait 1.29\ntap 0.8 0.6\n"
             "wait-until gameplayTravelController active 5\n"
             "wait 1.3\n"
             "tap 0.8 0.6\n"
             "wait 2\n",
         "wait-until travelCat inactive 40\n"
         "wait-until playerController active 5\n"
         "wait 3.0\n" +
             testsupport::SIT_OUT_A_SCAN +
             "wait 1.29\ntap 0.8 0.6\nwait 2.4\ntap 0.8 0.6\nwait 4.8\ntap 0.8 0.6\nwait 2.51\n" +
             testsupport::SIT_OUT_A_SCAN + "wait-until winPanel active 15\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Appended to both runs alike, so the two pictures are taken equally long after the win
        // panel came up. The record is printed last, for PrintedRecord to read from the output.
        const auto end = [&](const std::string& shot) { return "wait 1\nscreenshot " + shot + "\nrecord\n"; };
        const testsupport::GameRun straight =
            Play(c.level, HOME + c.before + c.after + end(Shot("straight")), "straight");
        const testsupport::GameRun paused =
            Play(c.level, HOME + c.before + PAUSE + c.after + end(Shot("paused")), "paused");
        // An ASSERT leaves the whole test, later cases included; the output of a failed run may
        // hold no record to compare.
        ASSERT_EQ(straight.status, 0) << straight.output;
        ASSERT_EQ(paused.status, 0) << paused.output;
        const nlohmann::json a = testsupport::PrintedRecord(straight.output);
        const nlohmann::json b = testsupport::PrintedRecord(paused.output);
        // Ties the comparison to a real win: two runs that both stayed on their level would
        // otherwise agree with each other.
        EXPECT_EQ(a["usaLevel"], c.level + 1) << "the level is won";
        EXPECT_EQ(b["usaLevel"], a["usaLevel"]);
        EXPECT_EQ(b["gold"], a["gold"]);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' bytes on a
        // failure.
        EXPECT_TRUE(Bytes(Shot("paused")) == Bytes(Shot("straight"))) << "the last frames differ";
    }
}

// Nobody jumps here, and USA 3's cone ends such a run after about 3.6 s. Shot b comes 1.5 + 0.1 +
// 3 = 4.6 s after the start, so a run that went on under the popup would have failed by then. The
// failure must still come after the resume, which shows that the run really continues.
TEST_F(PauseScenarioTest, TheButtonTheBackKeyAndTheBackgroundPauseARunThatThenStandsStill) {
    struct Case {
        const char* name;
        const char* pause;
    };
    // The last case pauses and resumes the app itself, not the popup: coming back must leave the
    // popup open.
    const Case cases[] = {
        {"button", "click gameplayBtnPanel/pauseBtn\n"},
        {"back key", "key Escape\n"},
        {"background", "pause\nresume\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::GameRun run = Play(3,
                                              std::string(HOME) +
                                                  "click homeScreenPanel/startBtn\n"
                                                  "wait 1.5\n" +
                                                  c.pause +
                                                  "wait 0.1\n"
                                                  "expect pausePopup active\n"
                                                  "screenshot " +
                                                  Shot("a") +
                                                  "\n"
                                                  "wait 3\n"
                                                  "screenshot " +
                                                  Shot("b") +
                                                  "\n"
                                                  // The back key resumes, through the count-in.
                                                  "key Escape\n"
                                                  "wait 0.2\n"
                                                  "expect pausePopup/card inactive\n"
                                                  "expect pausePopup/countTxt active\n"
                                                  "wait-until pausePopup inactive 5\n"
                                                  "expect failPopup inactive\n"
                                                  "wait-until failPopup active 10\n",
                                              "opened");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(Bytes(Shot("a")) == Bytes(Shot("b"))) << "nothing moves under the pause";
    }
}

TEST_F(PauseScenarioTest, RestartPlaysTheLevelAgainAndHomeLeavesIt) {
    // Shared start of both runs, ending with the popup open so that the next command can press one
    // of its buttons.
    const std::string paused = std::string(HOME) +
                               "click homeScreenPanel/startBtn\n"
                               "wait 1.5\n"
                               "click gameplayBtnPanel/pauseBtn\n"
                               "wait 0.1\n";
    const testsupport::GameRun restart =
        Play(3,
             paused +
                 "click pausePopup/restartBtn\n"
                 "wait 1\n"
                 "wait-until homeScreenPanel inactive 5\n"
                 "expect gameplayBtnPanel active\n"
                 "expect pausePopup inactive\n"
                 // The street is played from its start: USA 3's cone comes again.
                 "wait-until failPopup active 10\n"
                 "record\n",
             "restart");
    ASSERT_EQ(restart.status, 0) << restart.output;
    // The level was neither won nor skipped, so the record still points at USA 3.
    EXPECT_EQ(testsupport::PrintedRecord(restart.output)["usaLevel"], 3);

    // HOME serves a second time in mid-script, now to wait for the way back. This run prints no
    // record; its exit status is the whole verdict.
    const testsupport::GameRun home = Play(3,
                                           paused +
                                               "click pausePopup/homeBtn\n"
                                               "wait 1\n" +
                                               HOME +
                                               "wait 2\n"
                                               "expect homeScreenPanel/startBtn active\n"
                                               "expect pausePopup inactive\n",
                                           "home");
    EXPECT_EQ(home.status, 0) << home.output;
}

}  // namespace
