/*
 * Plays the game binary so that it records a replay, then starts it again on that file and expects
 * the same player record and last frame. A run leaves its replay under the data folder, LastReplay
 * picks it up and Replay plays it; the verdict is read from the exit status and from the "replay:"
 * line in the output. The recorded text is also inspected directly, for its inputs, frame times
 * and closing line. Further tests edit the file, kill the run that writes it, or change the time
 * zone between run and replay.
 */
#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "support/ContentFolder.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be opened gives an empty string instead of an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches, which equals lines only for a pattern anchored with ^ and built with the
// multiline flag; without the flag ^ would match just at the start of the text.
int CountLines(const std::string& text, const std::regex& pattern) {
    auto begin = std::sregex_iterator(text.begin(), text.end(), pattern);
    return static_cast<int>(std::distance(begin, std::sregex_iterator()));
}

// Matches the start of a frame's line, such as "12 frame 0.016666666666666666", whatever its time
// is.
const std::regex FRAME_LINE("^\\d+ frame ", std::regex::multiline);

/// Runs of the game binary that record their replay, and replays of them.
class ReplayScenarioTest : public ::testing::Test {
protected:
    /// The replay the last run wrote.
    std::filesystem::path LastReplay() const {
        // Last means the greatest path, since a directory is listed in no fixed order; an empty
        // path sorts before the others, so the first replay found replaces it. The result stays
        // empty when there is no replay, and a missing replays folder throws.
        std::filesystem::path last;
        for (const auto& entry : std::filesystem::directory_iterator(data / "replays")) {
            if (entry.path().extension() == ".replay" && entry.path() > last) last = entry.path();
        }
        return last;
    }
    // Passes no seed, data folder or advert option: what the run was started with has to come out
    // of the replay file.
    testsupport::GameRun Replay(const std::filesystem::path& file, const std::string& more = "") {
        return testsupport::RunGameBinary("--headless --replay " + file.string() + " " + more);
    }

    tiptoe_test::TempFolder folder;
    // Must stay declared after folder, because members are initialised in the order of their
    // declaration and this one uses folder's path.
    std::filesystem::path data = folder.Path() / "data";
};

TEST_F(ReplayScenarioTest, AWindowGamePlayedWithPointerAndKeysReplaysHeadlessToTheSameRecordAndLastFrame) {
    // In a window (SDL's display-less video driver): real frame times, the pointer starts the run,
    // keys ask to quit and stay, sit out the watcher's scan and jump.
    const std::filesystem::path script = folder.Write("window.txt",
                                                      "wait-until homeScreenPanel/startBtn active 15\n"
                                                      "key Escape\n"
                                                      "wait-until quitPopup active 2\n"
                                                      "key Escape\n"
                                                      "wait-until quitPopup inactive 2\n"
                                                      "tap 0.5 0.5\n"
                                                      "wait-until tutPanel active 5\n"
                                                      "key Left down\n"
                                                      "wait-until enermy/fov active 5\n"
                                                      "wait-until enermy/fov inactive 10\n"
                                                      "key Left up\n"
                                                      "wait 1\n"
                                                      "key Space\n"
                                                      "wait 2\n"
                                                      "record\n");
    const std::filesystem::path played = folder.Path() / "played.png";
    testsupport::GameRun run = testsupport::RunGameBinary(
        "--mute --ads skip --seed 3 --data-dir " + data.string() + " --script " + script.string() + " --screenshot " +
            played.string(),
        "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json record = testsupport::PrintedRecord(run.output);
    ASSERT_FALSE(record.is_null()) << run.output;
    // With gold earned, an equal record after the replay says more than that both runs started
    // alike.
    EXPECT_GT(record["gold"].get<int>(), 0) << "the coins after the scan change the record";

    const std::filesystem::path file = LastReplay();
    const std::string recorded = ReadAll(file);
    EXPECT_NE(recorded.find(" press "), std::string::npos);
    // The script's "key Escape" and "key Space" name no direction; the replay holds the press and
    // the release as separate lines, hence "down" here and "up" for Space.
    EXPECT_NE(recorded.find(" key Escape down\n"), std::string::npos);
    EXPECT_NE(recorded.find(" key Left down\n"), std::string::npos);
    EXPECT_NE(recorded.find(" key Space up\n"), std::string::npos);
    // The number is 1/60 s written out in full. Fewer than half the frames may have exactly that
    // length: of 600 frames, at most 299.
    EXPECT_LT(CountLines(recorded, std::regex("^\\d+ frame 0.016666666666666666$", std::regex::multiline)),
              CountLines(recorded, FRAME_LINE) / 2)
        << "a window goes by real frame times";

    const std::filesystem::path replayed = folder.Path() / "replayed.png";
    testsupport::GameRun replay = Replay(file, "--screenshot " + replayed.string());
    ASSERT_EQ(replay.status, 0) << replay.output;
    // The replay must report exactly as many frames as the file has frame lines, so one that stops
    // early does not pass.
    EXPECT_NE(replay.output.find("replay: " + std::to_string(CountLines(recorded, FRAME_LINE)) +
                                 " frames, the same player record and last frame as its run\n"),
              std::string::npos)
        << replay.output;
    EXPECT_TRUE(ReadAll(played) == ReadAll(replayed)) << "the last frame, pixel for pixel";
}

// The gallery's tours click through every screen, popup and tab; the store's cells sit in rows
// that are all named "row", so a click there is only found again by its place among them.
TEST_F(ReplayScenarioTest, SessionsThroughEveryScreenReplayToTheSameEnd) {
    const std::filesystem::path tours =
        std::filesystem::path(TIPTOE_SOURCE_DIR) / "tools/gallery_sheets/tours";
    // Takes the place of the tour's closing quit, so it has to end with a quit of its own.
    const std::string buyInASecondRow =
        "click homeTabGroup/shopBtn\nwait 1\nclick storePanel/decoTab\nwait 1\n"
        "click storePanel/deco_5\nwait 1\nclick storePanel/buyBtn\nwait 2\nrecord\nquit\n";
    struct Case {
        const char* tour;
        std::string after;  ///< what the session does once the tour is through, in place of its quit
    };
    const Case cases[] = {{"meta", buyInASecondRow}, {"win", "record\nquit\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tour);
        // Both cases use the fixture's one data folder; clearing it keeps the first session's
        // replay and saved data out of the second.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        nlohmann::json record =
            nlohmann::json::parse(ReadAll(tours / (std::string(c.tour) + ".record.json")));
        // A known sum that covers the purchase, so the gold left at the end can be checked as
        // 20000 minus the shipped price.
        record["gold"] = 20000;
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        std::string script = ReadAll(tours / (std::string(c.tour) + ".txt"));
        // Searches from the back, so the last quit is the one replaced; 5 is the length of
        // "quit\n". A tour without that line makes replace throw std::out_of_range.
        script.replace(script.rfind("quit\n"), 5, c.after);
        // The fixed clock gives the session the same date on whatever day the test runs.
        testsupport::GameRun run = testsupport::RunGameBinary(
            "--headless --mute --seed 7 --clock 2026-12-24T08:00:00 --data-dir " + data.string() +
            " --script " + folder.Write("session.txt", script).string());
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json ended = testsupport::PrintedRecord(run.output);
        ASSERT_FALSE(ended.is_null()) << run.output;
        if (std::string(c.tour) == "meta") {
            EXPECT_EQ(ended["gold"], 20000 - testsupport::ShippedPrice("deco_5"));
        }

        const std::filesystem::path file = LastReplay();
        const std::string recorded = ReadAll(file);
        EXPECT_NE(recorded.find(" click "), std::string::npos);
        testsupport::GameRun replay = Replay(file);
        EXPECT_EQ(replay.status, 0) << replay.output;
        EXPECT_NE(replay.output.find("frames, the same player record and last frame as its run\n"),
                  std::string::npos)
            << replay.output;
        // A click that finds no target need not change the record or the last frame, so it is
        // looked for separately.
        EXPECT_EQ(replay.output.find("no object there"), std::string::npos) << replay.output;
    }
}

TEST_F(ReplayScenarioTest, AReplayFromAnotherVersionOrContentIsRefusedInOneLine) {
    ASSERT_EQ(testsupport::RunGameBinary("--headless --frames 20 --data-dir " + data.string()).status, 0);
    const std::string recorded = ReadAll(LastReplay());
    // The untouched file has to play first; otherwise the refusals below could have another cause
    // than the edited field.
    ASSERT_EQ(Replay(LastReplay()).status, 0) << "as recorded, it plays";
    struct Case {
        std::regex field;
        std::string replacement;
        std::string says;
    };
    // Each case rewrites one field of the recorded text and leaves the rest as it was, so the
    // message must name that field's mismatch.
    const Case cases[] = {
        {std::regex("\"version\":\"[^\"]*\""), "\"version\":\"0.0.1-other\"",
         "tiptoe: the replay was recorded by version 0.0.1-other, this is "},
        {std::regex("\"content\":\"[0-9a-f]*\""), "\"content\":\"0000000000000000\"",
         "tiptoe: the replay was recorded with other content (0000000000000000, these assets are "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::filesystem::path file = folder.Write("other.replay", std::regex_replace(recorded, c.field, c.replacement));
        testsupport::GameRun replay = Replay(file);
        EXPECT_EQ(replay.status, 2);
        // rfind with position 0 can match only at the very start, so this asks whether the output
        // begins with the expected text.
        EXPECT_EQ(replay.output.rfind(c.says, 0), 0u) << replay.output;
        EXPECT_EQ(std::count(replay.output.begin(), replay.output.end(), '\n'), 1) << replay.output;
    }
}

TEST_F(ReplayScenarioTest, ARunKilledMidwayLeavesAReplayThatPlaysUpToItsLastFrame) {
    // The shell puts the game in the background and prints its process id with echo $!. The game's
    // own output goes to /dev/null, which leaves the id alone in the pipe. The frame count is far
    // beyond what the wait below allows, so the run does not end by itself.
    const std::string command = std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe --headless --frames 100000000 --data-dir " +
                                data.string() + " >/dev/null 2>&1 & echo $!";
    FILE* shell = popen(command.c_str(), "r");
    ASSERT_TRUE(shell);
    long pid = 0;
    ASSERT_EQ(std::fscanf(shell, "%ld", &pid), 1);
    // Waits for the shell, not for the game it left running.
    pclose(shell);
    // Let it play a few hundred frames, then end it as a crash would. The deadline is generous
    // because a sanitizer build on a loaded machine can take its time to start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ec;
        // The order matters: LastReplay throws while the folder is missing, and there is nothing
        // to read until a replay exists. The error_code overload keeps the check itself from
        // throwing.
        if (std::filesystem::exists(data / "replays", ec) && !LastReplay().empty() &&
            CountLines(ReadAll(LastReplay()), FRAME_LINE) >= 300)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Comes before the checks on the replay, so a run that was too slow for the deadline is still
    // ended. A result of 0 also shows that the process was there to be killed.
    ASSERT_EQ(kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(std::filesystem::exists(data / "replays")) << "the run never started its replay";
    // Signal 0 sends nothing and only asks whether the process exists. It is not a child of this
    // test, so waitpid cannot be used; the loop polls for up to 250 x 20 ms = 5 s before the file
    // is read.
    for (int i = 0; i < 250 && kill(static_cast<pid_t>(pid), 0) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const std::string recorded = ReadAll(LastReplay());
    EXPECT_EQ(recorded.find("\nend "), std::string::npos) << "a killed run writes no end";
    // Counted from the file after the kill, since the run went on past the 300 frames the loop
    // waited for.
    const int frames = CountLines(recorded, FRAME_LINE);
    ASSERT_GE(frames, 300);
    testsupport::GameRun replay = Replay(LastReplay());
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("replay: the file ends at frame " + std::to_string(frames) +
                                 ", before its run ended; played that far\n"),
              std::string::npos)
        << replay.output;
}

// The two zones are 25 hours apart, so their calendar dates differ at whatever moment the test
// runs. A replay that took its day from the local zone would see another date than the run did.
TEST_F(ReplayScenarioTest, ARunFromTheFarSideOfTheDateLineReplaysOnThePlayersDays) {
    // Fourteen hours ahead of UTC there, eleven behind it here: not the same day of the year.
    const std::filesystem::path script = folder.Write("home.txt", "wait-until homeScreenPanel/startBtn active 15\n");
    ASSERT_EQ(testsupport::RunGameBinary("--headless --data-dir " + data.string() + " --script " + script.string(),
                                         "TZ=Pacific/Kiritimati")
                  .status,
              0);
    // Calls RunGameBinary directly because the Replay helper has no parameter for the environment.
    testsupport::GameRun replay =
        testsupport::RunGameBinary("--headless --replay " + LastReplay().string(), "TZ=Pacific/Pago_Pago");
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("the same player record and last frame as its run"), std::string::npos)
        << replay.output;
}

}  // namespace
