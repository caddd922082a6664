#include "game/ui/panels/HomeScreenPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/WinPanel.h"
#include "PanelFixture.h"

namespace {

class HomeScreenPanelTest : public testsupport::PanelFixture {};

TEST_F(HomeScreenPanelTest, TheSceneOpensOnTheHomeScreenWithTheTopBar) {
    LoadLevel(1);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_TRUE(Ui()->topbarPanel->IsShowing());
    EXPECT_FALSE(Ui()->gameplayBtnPanel->IsShowing());
    EXPECT_FALSE(Ui()->winPanel->IsShowing());
    EXPECT_FALSE(Ui()->failPopup->IsShowing());
    EXPECT_FALSE(Ui()->tutPanel->IsShowing());
}

TEST_F(HomeScreenPanelTest, TheStartButtonStartsOneRunAndReportsItsLevel) {
    engine::Engine& engine = engine::Engine::Get();
    engine.services().analytics =
        std::make_unique<engine::FileAnalytics>(data.Path() / engine::FileAnalytics::FILE_NAME, engine.clock());
    LoadLevel(1);
    engine::Button* start = Ui()->homeScreenPanel->startBtn.Get();
    ASSERT_NE(start, nullptr);
    start->Press();
    // A second tap while the run starts: the screen is on its way out.
    Ui()->homeScreenPanel->OnBtnStartClicked();
    Frames(30);
    EXPECT_TRUE(Run()->isPlaying);
    EXPECT_FALSE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_TRUE(Ui()->gameplayBtnPanel->IsShowing());
    Frames(60);
    EXPECT_GT(Run()->DistanceTraveled(), 0);

    std::ifstream file(data.Path() / engine::FileAnalytics::FILE_NAME);
    int starts = 0;
    for (std::string line; std::getline(file, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] != "level_start") continue;
        ++starts;
        EXPECT_EQ(event["params"]["level"], "0_1");
    }
    EXPECT_EQ(starts, 1);
}

}  // namespace
