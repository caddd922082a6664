#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/ContentFolder.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

/// The game binary killed without a word (as a phone ends an app in the background) right
/// after a moment of a script: what it had written by then is all that is left.
class KilledAfterAWinScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` and kills the game with SIGKILL as soon as it echoes "now"; the player
    /// record as it was left on disk.
    nlohmann::json RecordKilledAt(const std::string& script) {
        const std::string run = std::to_string(++runs);
        const std::filesystem::path data = folder.Path() / ("data" + run);
        const std::string outputName = "output" + run + ".txt";
        const std::filesystem::path output = folder.Path() / outputName;
        const std::string command =
            std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe --headless --seed 1 --ads skip " +
            "--clock 2026-12-24T10:00:00 --data-dir " + data.string() + " --script " +
            folder.Write("run" + run + ".txt", script + "echo now\nwait 3600\n").string() + " >" +
            output.string() + " 2>&1 & echo $!";
        FILE* shell = popen(command.c_str(), "r");
        if (!shell) return {};
        long pid = 0;
        const bool started = std::fscanf(shell, "%ld", &pid) == 1;
        pclose(shell);
        if (!started) return {};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline &&
               folder.Read(outputName).find("\nnow\n") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kill(static_cast<pid_t>(pid), SIGKILL);
        for (int i = 0; i < 250 && kill(static_cast<pid_t>(pid), 0) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_NE(folder.Read(outputName).find("\nnow\n"), std::string::npos) << folder.Read(outputName);
        const nlohmann::json store =
            nlohmann::json::parse(folder.Read("data" + run + "/prefs.json"), nullptr, false);
        if (!store.is_object() || !store.contains("PlayerData")) return {};
        return nlohmann::json::parse(store["PlayerData"].get<std::string>(), nullptr, false);
    }

    tiptoe_test::TempFolder folder;
    int runs = 0;  ///< each in a data folder of its own
};

/// What the win panel's claim pays for the very first level, where its bonus needs no advert:
/// three times the gold of Data/WinRewardData.
int UsaOneReward() { return 3 * testsupport::ShippedWinGold(0, 1); }

TEST_F(KilledAfterAWinScenarioTest, TheWinAndTheClaimAreOnDiskFromTheFrameTheyHappen) {
    const std::string win = "wait-until homeScreenPanel active 15\n" + testsupport::WIN_USA_LEVEL_ONE;

    const nlohmann::json won = RecordKilledAt(win);
    ASSERT_TRUE(won.is_object());
    EXPECT_EQ(won["usaLevel"], 2) << "the won level, as the win panel shows";
    const int goldOfTheRun = won["gold"];
    EXPECT_GT(goldOfTheRun, 0) << "the run's coins came along";

    const nlohmann::json claimed = RecordKilledAt(win +
                                                  "wait-until winPanel/claimBonusBtn active 25\n"
                                                  "click winPanel/claimBonusBtn\n"
                                                  "wait 1\n");
    ASSERT_TRUE(claimed.is_object());
    EXPECT_EQ(claimed["usaLevel"], 2);
    EXPECT_EQ(claimed["gold"], goldOfTheRun + UsaOneReward()) << "the run's coins and the level's reward";
}

}  // namespace
