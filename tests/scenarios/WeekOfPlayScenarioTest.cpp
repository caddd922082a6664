#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "support/ContentFolder.h"
#include "support/DailySteps.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ClaimDaily;
using testsupport::HOME;
using testsupport::NextDay;

constexpr const char* START = "2026-03-01T10:00:00";

/// A script of one run of the game, with the player records it prints named, to be found
/// in the run's output by name.
struct RunScript {
    std::string text;
    std::map<std::string, std::size_t> records;

    RunScript& operator+=(const std::string& steps) {
        text += steps;
        return *this;
    }
    /// Prints the record here, under `name`.
    void Record(const std::string& name) {
        records[name] = records.size();
        text += "record\n";
    }
};

/// Test adverts fill nine loads in ten and retry 15 s after one that does not: this long
/// after the last advert the next one is loaded unless three loads in a row found no fill.
constexpr const char* ADVERT_RELOADED = "wait 31\n";

/// One store advert for its free gold, three minutes after the last one.
std::string StoreAdvert() {
    return std::string("clock +180\n") + ADVERT_RELOADED +
           "click storePanel/watchAdsBtn\n"
           "wait-until testAdvert active 5\n"
           "wait-until testAdvert inactive 5\n"
           "wait 2\n";
}

std::string StoreAdverts(int count) {
    std::string steps = "click homeTabGroup/shopBtn\nwait 0.5\n";
    for (int i = 0; i < count; ++i)
        steps += StoreAdvert();
    return steps + "click homeTabGroup/gameplayBtn\nwait 0.5\n";
}

/// Claims login item `id` from the daily list once its advert has loaded.
std::string Claim(int id, const std::string& badgeAfter) {
    return ADVERT_RELOADED + testsupport::ClaimDaily(id, badgeAfter);
}

constexpr const char* ROW = "achievementPanel/achievement";
constexpr const char* OPEN_ACHIEVEMENTS = "click homeScreenPanel/achievementBtn\nwait 0.5\n";
constexpr const char* CLOSE_ACHIEVEMENTS = "click achievementPanel/targetFx/backBtn\nwait 0.5\n";
constexpr const char* OPEN_EVENTS = "click homeScreenPanel/eventBtn\nwait 0.5\n";
constexpr const char* CLOSE_EVENTS = "click eventPanel/targetFx/closeBtn\nwait 0.5\n";

/// Claims achievement `id`, then opens the screen twice more to see it stay claimed.
void ClaimAchievement(RunScript& run, int id, const std::string& name) {
    const std::string row = ROW + std::to_string(id);
    run += std::string(OPEN_ACHIEVEMENTS) + "expect " + row + "/claimBtn active\n";
    run.Record("before " + name);
    run += "click " + row + "/claimBtn\nexpect " + row + "/checkIcon active\nwait 2\n";
    run.Record("after " + name);
    run += std::string(CLOSE_ACHIEVEMENTS) + OPEN_ACHIEVEMENTS + CLOSE_ACHIEVEMENTS + OPEN_ACHIEVEMENTS +
           "expect " + row + "/claimBtn inactive\nexpect " + row + "/checkIcon active\n" + CLOSE_ACHIEVEMENTS;
    run.Record("reopened " + name);
}

/// A week of play on the game binary, in two runs on one data folder: daily login items,
/// adverts watched toward two goals of one counter (10 and 50 videos) and toward the event
/// set (three tasks of watching), the set running out, a cat of the cat house tapped within
/// and after four hours, and the settings across a restart.
class WeekOfPlayScenarioTest : public ::testing::Test {
protected:
    testsupport::GameRun Play(const std::string& clock, const RunScript& script) {
        return testsupport::RunGameBinary(
            "--headless --seed 7 --ads complete --ad-seconds 1 --ad-latency 0.2 --clock " + clock +
            " --assets " + content.string() + " --data-dir " + data.string() + " --script " +
            folder.Write("run.txt", script.text).string());
    }
    static nlohmann::json Printed(const testsupport::GameRun& run, const RunScript& script,
                                  const std::string& name) {
        return testsupport::PrintedRecords(run.output).at(script.records.at(name));
    }
    static int Gold(const testsupport::GameRun& run, const RunScript& script, const std::string& name) {
        return Printed(run, script, name)["gold"].get<int>();
    }
    /// Each collection entry's status by item id, none granted twice.
    static std::map<int, int> Statuses(const nlohmann::json& record) {
        std::map<int, int> statuses;
        for (const auto& entry : record["collections"]) {
            const int id = entry["id"].get<int>();
            EXPECT_EQ(statuses.count(id), 0u) << "item " << id << " granted twice";
            statuses[id] = entry["status"].get<int>();
        }
        return statuses;
    }
    static int Vibrations(const testsupport::GameRun& run) {
        int count = 0;
        for (std::size_t at = run.output.find("vibrate "); at != std::string::npos;
             at = run.output.find("vibrate ", at + 1))
            ++count;
        return count;
    }

    void SetUp() override {
        const nlohmann::json goals = nlohmann::json::parse(R"([
            {"id":1,"eventType":-13,"value":10,"detail":"Watch 10 videos","rewardType":1,"reward":100},
            {"id":2,"eventType":-13,"value":50,"detail":"Watch 50 videos","rewardType":1,"reward":500}])");
        content = testsupport::ShippedContentWith(folder.Path() / "assets", {{"Achievement", goals.dump()}});
        // Two levels done (events open), the free first gift used (the reward panel can be
        // declined), and the event set drawn at the start: three tasks of watching videos.
        const nlohmann::json record = {
            {"usaLevel", 3},
            {"isFirstTimeOpenGift", false},
            {"timeCdEvent", engine::Clock::ToUnixSeconds(*engine::Clock::Parse(START))},
            {"eventList", nlohmann::json::parse(R"([
                {"id":4,"diff":1,"detail":"Watch a video","value":1,"type":3,"reward":50},
                {"id":11,"diff":2,"detail":"Watch 3 videos","value":3,"type":3,"reward":120},
                {"id":18,"diff":3,"detail":"Watch 6 videos","value":6,"type":3,"reward":300}])")},
            {"playerEventDatas", {{{"type", 3}, {"value", 0}}, {{"type", 8}, {"value", 0}}}}};
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
    }

    tiptoe_test::TempFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path content;
};

/// 1 March, the menu music playing: the first advert of the week finishes the easy task,
/// whose gold is claimed.
void FirstDay(RunScript& run) {
    run += std::string(HOME) + "expect sourceBGM playing\nexpect startUnlockDailyPopup inactive\n" +
           StoreAdverts(1) + "expect homeScreenPanel/eventBtn/notifiIcon active\n" + OPEN_EVENTS +
           "click eventPanel/event1/claimBtn\n"
           "expect eventPanel/event1/checkIcon active\n"
           "wait 2\n" +
           CLOSE_EVENTS;
}

/// 2 March: the first login item, claimed for the second advert; eight more in the store
/// make ten, and the first goal pays.
void SecondDay(RunScript& run) {
    run += NextDay(2, "Marshmallow Puff") + Claim(103, "inactive") + StoreAdverts(8);
    ClaimAchievement(run, 1, "ten videos");
    run += std::string(OPEN_ACHIEVEMENTS) + "expect " + ROW + "2/processTxt text=10 / 50\nexpect " + ROW +
           "2/goBtn active\n" + CLOSE_ACHIEVEMENTS;
}

void ThirdDay(RunScript& run) {
    run += NextDay(3, "Cosy Knit Scarf") + Claim(203, "inactive");
}

/// Still 3 March, in the cat house: the tabby drops coins at the first tap, none at a second
/// one within four hours, and drops again once they are over.
void CatHouseDay(RunScript& run) {
    run += "click homeTabGroup/catHouseBtn\nwait 1\n";
    run.Record("house opened");
    run += "click catHousePanel/cat_1\nwait 3\n";
    run.Record("first tap");
    run += "clock +3600\nclick catHousePanel/cat_1\nexpect catHousePanel/cat_1 playing\nwait 3\n";
    run.Record("second tap");
    run += "clock +10802\nclick catHousePanel/cat_1\nwait 3\n";
    run.Record("four hours on");
    run += "click homeTabGroup/gameplayBtn\nwait 0.5\n";
}

/// 4 March, a minute before the set's three days are over: the events screen is open when
/// they are, closes, and a new set starts with nothing done or claimed.
void SetRunsOut(RunScript& run) {
    run += "clock 2026-03-04T09:59:00\nwait 0.1\nexpect startUnlockDailyPopup inactive\n" +
           std::string(OPEN_EVENTS) + "expect eventPanel/event3/claimBtn active\n";
    run.Record("old set");
    run +=
        "wait-until eventPanel inactive 90\n"
        "expect homeScreenPanel/eventBtn/notifiIcon inactive\n";
    run.Record("new set");
    run += std::string(OPEN_EVENTS) +
           "expect eventPanel/completeAllEvent/fillAmountTxt text=0/3\n"
           "expect eventPanel/completeAllEvent/goBtn active\n" +
           CLOSE_EVENTS;
}

/// Music and vibration off, sound effects left on.
void SettingsChanged(RunScript& run) {
    run +=
        "click homeScreenPanel/settingBtn\nwait 0.5\n"
        "click settingPopup/toggleBgm\n"
        "click settingPopup/toggleVib\n"
        "expect sourceBGM silent\n"
        "click settingPopup/targetFx/closeBtn\nwait 0.5\n";
}

/// 5 March, the app started again: the menu music stays off, the switches are as they were
/// left, and the day's item unlocks at the start.
void Restarted(RunScript& run) {
    run += std::string(HOME) +
           "expect sourceBGM silent\n"
           "expect startUnlockDailyPopup active\n"
           "expect startUnlockDailyPopup/targetFx/nameTxt text=Tuxedo Toast\n"
           "wait-until rewardPanel active 8\n"
           "wait-until rewardPanel/noThanksBtn active 3\n"
           "click rewardPanel/noThanksBtn\n"
           "wait-until rewardPanel inactive 2\n" +
           Claim(108, "inactive") +
           "click homeScreenPanel/settingBtn\nwait 0.5\n"
           "expect settingPopup/toggleBgm/off active\n"
           "expect settingPopup/toggleSfx/on active\n"
           "expect settingPopup/toggleVib/off active\n"
           "click settingPopup/targetFx/closeBtn\nwait 0.5\n";
}

/// 6 March: the day's item, then adverts in the store up to fifty, and the second goal pays.
void SixthDay(RunScript& run) {
    run += NextDay(6, "Bramble the Hedgehog") + Claim(503, "inactive") + StoreAdverts(36) +
           OPEN_ACHIEVEMENTS + "expect " + ROW + "2/processTxt text=49 / 50\n" + CLOSE_ACHIEVEMENTS +
           StoreAdverts(1);
    ClaimAchievement(run, 2, "fifty videos");
}

void SeventhDay(RunScript& run) {
    run += NextDay(7, "");
}

void EighthDay(RunScript& run) {
    run += NextDay(8, "Cardboard Castle") + Claim(406, "inactive");
    run.Record("week over");
}

TEST_F(WeekOfPlayScenarioTest, EachDayGrantsItsItemOnceGoalsAndEventsPayOnceAndSettingsOutliveARestart) {
    using Step = void (*)(RunScript&);
    const std::vector<Step> firstRun = {FirstDay, SecondDay, ThirdDay, CatHouseDay, SetRunsOut, SettingsChanged};
    const std::vector<Step> secondRun = {Restarted, SixthDay, SeventhDay, EighthDay};

    RunScript first;
    for (Step step : firstRun)
        step(first);
    first += "quit\n";
    const testsupport::GameRun one = Play(START, first);
    ASSERT_EQ(one.status, 0) << one.output << first.text;
    EXPECT_EQ(Gold(one, first, "after ten videos") - Gold(one, first, "before ten videos"), 100);
    EXPECT_EQ(Gold(one, first, "reopened ten videos"), Gold(one, first, "after ten videos"));
    const nlohmann::json oldSet = Printed(one, first, "old set");
    const nlohmann::json newSet = Printed(one, first, "new set");
    EXPECT_EQ(oldSet["eventIdHasClaim"], nlohmann::json({4}));
    EXPECT_EQ(newSet["eventIdHasClaim"], nlohmann::json::array());
    EXPECT_NEAR(newSet["timeCdEvent"].get<std::int64_t>() - oldSet["timeCdEvent"].get<std::int64_t>(),
                3 * 86400, 1)
        << "chosen within the countdown's second";
    ASSERT_EQ(newSet["eventList"].size(), 3u);
    for (int diff = 1; diff <= 3; ++diff)
        EXPECT_EQ(newSet["eventList"][diff - 1]["diff"], diff);
    EXPECT_GT(Vibrations(one), 0) << "coins landing buzz while vibration is on";
    const int firstDrop = Gold(one, first, "first tap") - Gold(one, first, "house opened");
    EXPECT_GE(firstDrop, 1);
    EXPECT_LE(firstDrop, 5);
    EXPECT_EQ(Gold(one, first, "second tap"), Gold(one, first, "first tap")) << "within four hours";
    const int secondDrop = Gold(one, first, "four hours on") - Gold(one, first, "second tap");
    EXPECT_GE(secondDrop, 1);
    EXPECT_LE(secondDrop, 5);

    RunScript second;
    for (Step step : secondRun)
        step(second);
    second += "quit\n";
    const testsupport::GameRun two = Play("2026-03-05T10:00:00", second);
    ASSERT_EQ(two.status, 0) << two.output << second.text;
    EXPECT_EQ(Gold(two, second, "after fifty videos") - Gold(two, second, "before fifty videos"), 500);
    EXPECT_EQ(Gold(two, second, "reopened fifty videos"), Gold(two, second, "after fifty videos"));
    EXPECT_EQ(Vibrations(two), 0) << "vibration stays off after the restart";
    const nlohmann::json end = Printed(two, second, "week over");
    EXPECT_EQ(end["music"], false);
    EXPECT_EQ(end["vibrations"], false);
    EXPECT_EQ(end["dayLoginCount"], 7);
    const std::map<int, int> statuses = Statuses(end);
    for (int id : {103, 203, 108, 503, 406})
        EXPECT_EQ(statuses.at(id), 2) << "login item " << id << " claimed";
    for (const auto& entry : end["achievementPlayerDataList"]) {
        if (entry["eventType"] == -13) {
            EXPECT_EQ(entry["value"], 51) << "the last login item was claimed for an advert too";
            EXPECT_EQ(entry["achievementHasClaim"], nlohmann::json({1, 2}));
        }
    }
}

}  // namespace
