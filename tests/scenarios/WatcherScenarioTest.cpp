#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// USA level 1 holds only cover and coins, so the watcher is the one way to lose it. Its
/// first scan wakes at 11 units and comes down at about 5 s of running. The hide hint stops
/// the run in front of the first cover; this cat sits only to wave the hint away, runs on,
/// and when the hint comes back with the cone it sits out in the open, where it is seen.
TEST(WatcherScenarioTest, UsaLevelOneIsLostToTheWatcherWhenTheCatDoesNotHide) {
    tiptoe_test::TempFolder folder;
    const auto script = folder.Write("lose.txt",
                                     "wait-until homeScreenPanel active 15\n"
                                     "click homeScreenPanel/startBtn\n"
                                     "wait-until tutPanel active 5\n"
                                     "tap 0.2 0.6\n"
                                     "wait 0.5\n"
                                     "tap 0.2 0.6\n"
                                     "wait-until tutPanel active 3\n"
                                     "press 0.2 0.6\n"
                                     "wait 0.5\n"
                                     "expect tutPanel inactive\n"
                                     "expect failPopup inactive\n"
                                     "expect enermy/fov active\n"
                                     "wait-until failPopup active 10\n"
                                     "expect enermy/fov inactive\n");
    const auto data = folder.Path() / "data";
    testsupport::GameRun run = testsupport::RunGameBinary("--headless --seed 7 --data-dir " + data.string() +
                                                          " --script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream analytics(data / "analytics.jsonl");
    std::stringstream events;
    events << analytics.rdbuf();
    EXPECT_NE(events.str().find(R"("event":"level_lose","params":{"level":"0_1"})"), std::string::npos)
        << events.str();
}

}  // namespace
