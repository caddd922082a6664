#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "support/ContentFolder.h"
#include "support/PrintedRecords.h"
#include "support/RecordedRun.h"
#include "support/TempFolder.h"

namespace {

/// The events screen on the game binary, on a set of the test's making: three tasks of
/// watching adverts, drawn hard, easy, medium. Test adverts run 1 s and pay when watched.
class EventsScenarioTest : public ::testing::Test {
protected:
    static constexpr const char* START = "2026-03-01T10:00:00";

    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script) {
        return testsupport::PlayFromRecord(
            folder, record, "--ads complete --ad-seconds 1 --clock " + std::string(START), script);
    }
    /// Events open (two levels done), the set drawn at START, `watched` adverts counted.
    static nlohmann::json RecordWithSet(int watched) {
        return {{"usaLevel", 3},
                {"gold", 10},
                {"isFirstTimeOpenGift", false},
                {"dayLoginCount", 0},
                {"lastDayLogin", 60},
                {"timeCdEvent", engine::Clock::ToUnixSeconds(*engine::Clock::Parse(START))},
                {"eventList", nlohmann::json::parse(R"([
                    {"id":18,"diff":3,"detail":"Watch 6 videos","value":6,"type":3,"reward":300},
                    {"id":4,"diff":1,"detail":"Watch a video","value":1,"type":3,"reward":50},
                    {"id":11,"diff":2,"detail":"Watch 3 videos","value":3,"type":3,"reward":120}])")},
                {"playerEventDatas", {{{"type", 3}, {"value", watched}}, {{"type", 8}, {"value", 0}}}}};
    }

    tiptoe_test::TempFolder folder;
};

TEST_F(EventsScenarioTest, CompleteCampaignComesWithTheThirdTaskAndPaysItsRewardOnce) {
    // Five adverts watched: the easy and the medium task are done, the hard one is at 5 of 6.
    // The sixth is the store's free gold; the first advert at this seed finds no fill, the
    // retry comes 15 s later.
    const std::string script = R"(wait-until homeScreenPanel/startBtn active 15
expect homeScreenPanel/eventBtn/notifiIcon active
click homeScreenPanel/eventBtn
wait 0.5
expect eventPanel/event1/detailTxt text=Watch a video
expect eventPanel/event2/detailTxt text=Watch 3 videos
expect eventPanel/event3/fillAmountTxt text=5/6
expect eventPanel/event3/goBtn active
expect eventPanel/completeAllEvent/detailTxt text=Complete Campaign
expect eventPanel/completeAllEvent/fillAmountTxt text=2/3
expect eventPanel/completeAllEvent/goBtn active
click eventPanel/event1/claimBtn
expect eventPanel/event1/checkIcon active
click eventPanel/event3/goBtn
wait 0.5
expect eventPanel inactive
click homeTabGroup/shopBtn
wait 16
click storePanel/watchAdsBtn
wait-until testAdvert active 5
wait-until testAdvert inactive 5
wait 2
click homeTabGroup/gameplayBtn
wait 0.5
click homeScreenPanel/eventBtn
wait 0.5
expect eventPanel/event3/fillAmountTxt text=6/6
expect eventPanel/event2/claimBtn active
expect eventPanel/completeAllEvent/fillAmountTxt text=3/3
record
click eventPanel/completeAllEvent/claimBtn
expect eventPanel/completeAllEvent/checkIcon active
expect eventPanel/completeAllEvent/claimBtn inactive
wait 2
click eventPanel/targetFx/closeBtn
wait 0.5
click homeScreenPanel/eventBtn
wait 0.5
click eventPanel/targetFx/closeBtn
wait 0.5
click homeScreenPanel/eventBtn
wait 0.5
expect eventPanel/completeAllEvent/checkIcon active
expect eventPanel/event2/claimBtn active
click eventPanel/targetFx/closeBtn
wait 0.5
expect homeScreenPanel/eventBtn/notifiIcon active
record
quit
)";
    testsupport::GameRun run = Play(RecordWithSet(5), script);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["eventIdHasClaim"], nlohmann::json({4}));
    EXPECT_EQ(records[1]["gold"].get<int>() - records[0]["gold"].get<int>(),
              testsupport::ShippedTemplateField("UI/Panels/EventPanel", "EventUI", "reward", 1000));
    EXPECT_EQ(records[1]["eventIdHasClaim"], nlohmann::json({4, 0}));
}

}  // namespace
