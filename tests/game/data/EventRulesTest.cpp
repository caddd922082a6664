/*
 * Exercises how a data model draws a timed event set, counts progress per event type, orders the
 * set for display and pays out each reward once. Each test gets a fresh model whose tables are
 * loaded from text, then draws a set or writes one straight into the record, and reads the outcome
 * from the record or the claim queries. Drawing resets counters and claims, so a test has to add
 * progress and claims after the draw, not before.
 */
#include "game/data/DataModel.h"

#include "tests/game/data/ContentFixture.h"
#include "support/RecordEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using game::EventType;

/// The rules of a timed event set: drawing it, reading its counters, claiming its rewards.
/// The catalogue holds two easy events, one medium and one hard; the medium one counts wins
/// like the first easy one.
class EventRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::ContentTexts texts = tests::MinimalContent();
        // Row order matters: tests reach events by position in eventsData, so index 0 is id 1,
        // index 1 is id 2, index 2 is id 8 and index 3 is id 17.
        texts["EventData"] = R"([
            {"id":1,"diff":1,"detail":"Win a level","value":1,"type":0,"reward":50},
            {"id":2,"diff":1,"detail":"Ride a rocket","value":1,"type":7,"reward":70},
            {"id":8,"diff":2,"detail":"Win 3 levels","value":3,"type":0,"reward":120},
            {"id":17,"diff":3,"detail":"Collect 2000 gold","value":2000,"type":1,"reward":350}])";
        std::string error;
        // A fatal failure here keeps the test body from running on a model without tables.
        ASSERT_TRUE(model.LoadTables(tests::SourceOf(texts), &error)) << error;
    }
    /// Draws a set taking the `index`-th event of every difficulty.
    std::vector<std::int32_t> Draw(std::size_t index) {
        // The picker ignores its argument, which makes the draw repeatable. The returned list
        // holds the difficulties that had no event to draw.
        return model.StartEventSet(NOW, [index](std::size_t) { return index; });
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const game::EventData& event : model.Record().eventList)
            ids.push_back(event.id);
        return ids;
    }

    static constexpr std::int64_t NOW = 1'790'000'000;
    game::DataModel model;
};

TEST_F(EventRulesTest, ANewSetForgetsTheOldOneAndTwoEventsOfOneTypeShareACounter) {
    // Leftovers are planted in the set, the counters and the claims, so the checks below fail if a
    // draw keeps any of them.
    testsupport::EditRecord(model, [&](game::PlayerData& r) {
        r.eventList = {model.eventsData[1]};
        r.playerEventDatas = {{EventType::UseRocket, 4}};
        r.eventIdHasClaim = {2, game::DataModel::COMPLETE_ALL_EVENT_ID};
    });

    EXPECT_EQ(Draw(0), std::vector<std::int32_t>{});
    EXPECT_EQ(model.Record().timeCdEvent, NOW);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 8, 17}));
    const auto& counters = model.Record().playerEventDatas;
    // Events 1 and 8 both have type 0 and event 17 has type 1, giving two counters plus the
    // bonus's. The check is fatal because the next lines index into the list.
    ASSERT_EQ(counters.size(), 3u) << "wins, gold, and the bonus's own";
    EXPECT_EQ(counters[0].type, EventType::LevelCompleted);
    EXPECT_EQ(counters[1].type, EventType::CollectionCoin);
    EXPECT_EQ(counters[2].type, EventType::CompleteAllEvent);
    for (const auto& counter : counters)
        EXPECT_EQ(counter.value, 0);
    EXPECT_TRUE(model.Record().eventIdHasClaim.empty());

    Draw(1);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2, 8, 17})) << "a pick past the end of a tier takes its last";
}

TEST_F(EventRulesTest, ATierWithoutEventsIsReportedAndTheOthersAreDrawn) {
    model.eventsData.erase(model.eventsData.begin() + 2);  // the only medium one
    // The 2 is the difficulty left empty, not an event id.
    EXPECT_EQ(Draw(0), std::vector<std::int32_t>{2});
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 17}));
}

TEST_F(EventRulesTest, TheSetIsShownByDifficultyKeepingTheOrderWithinOne) {
    const auto& e = model.eventsData;
    // Stored as 17, 2, 8, 1. Events 2 and 1 share difficulty 1, so only a stable ordering shows 2
    // before 1.
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.eventList = {e[3], e[1], e[2], e[0]}; });
    std::vector<std::int32_t> ids;
    for (const game::EventData& event : model.SortedEvents())
        ids.push_back(event.id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1, 8, 17}));
    EXPECT_EQ(model.Record().eventList.front().id, 17) << "the record keeps its order";
}

TEST_F(EventRulesTest, AnEventOrTheBonusIsClaimableOnlyWhenDoneAndOnlyOnce) {
    struct Case {
        const char* name;
        std::int32_t wins;
        std::int32_t gold;
        std::vector<std::int32_t> claimed;
        std::vector<std::int32_t> claimable;  // of 1, 8, 17 and the bonus (0)
    };
    const Case cases[] = {
        {"nothing done", 0, 0, {}, {}},
        {"one win: the easy one", 1, 0, {}, {1}},
        {"progress beyond the target", 5, 0, {}, {1, 8}},
        {"two of three: no bonus yet", 3, 1999, {1}, {8}},
        {"all three, none claimed: the bonus too", 3, 2000, {}, {1, 8, 17, 0}},
        {"all claimed: the bonus still", 3, 2500, {1, 8, 17}, {0}},
        {"the bonus claimed", 3, 2500, {1, 8, 17, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Redrawing clears the counters and claims of the previous case, so each row's wins and
        // gold are its full totals.
        Draw(0);
        model.TrackGameEvent(EventType::LevelCompleted, c.wins);
        model.TrackGameEvent(EventType::CollectionCoin, c.gold);
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.eventIdHasClaim = c.claimed; });
        std::vector<std::int32_t> claimable;
        // Ids are probed in the order the table lists them, since the vectors are compared element
        // by element.
        for (std::int32_t id : {1, 8, 17, 0, 2}) {
            if (model.CanClaimEvent(id)) claimable.push_back(id);
        }
        EXPECT_EQ(claimable, c.claimable) << "event 2 is not in the set";
        // When only the bonus is left, claimable is {0} and this is false.
        const bool eventWaits =
            std::any_of(claimable.begin(), claimable.end(), [](std::int32_t id) { return id != 0; });
        EXPECT_EQ(model.IsEventWaiting(), eventWaits) << "the badge leaves the bonus aside";
        // The list was gathered before any claim, with the bonus last, so this also shows that
        // claiming the events does not take the bonus away.
        for (std::int32_t id : claimable) {
            EXPECT_TRUE(model.ClaimEvent(id));
            EXPECT_FALSE(model.ClaimEvent(id)) << "a second claim of " << id;
        }
        EXPECT_FALSE(model.IsEventWaiting());
    }
}

TEST_F(EventRulesTest, AnEventWhoseCounterIsMissingReadsAsNothingDone) {
    Draw(0);
    // The drawn set stays in place; only its counters go, so the lookups below must cope with a
    // type that has no entry.
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.playerEventDatas.clear(); });
    EXPECT_EQ(model.EventProgress(EventType::LevelCompleted), 0);
    EXPECT_FALSE(model.IsEventDone(model.eventsData[0]));
    EXPECT_FALSE(model.CanClaimEvent(1));
    EXPECT_FALSE(model.CanClaimEvent(game::DataModel::COMPLETE_ALL_EVENT_ID));
}

TEST_F(EventRulesTest, AnEmptySetEarnsNoBonus) {
    // Nothing has been drawn, so "every event is done" would hold trivially; the bonus must still
    // be refused, and the refused claim must leave no id behind.
    EXPECT_FALSE(model.CanClaimEvent(game::DataModel::COMPLETE_ALL_EVENT_ID));
    EXPECT_FALSE(model.ClaimEvent(game::DataModel::COMPLETE_ALL_EVENT_ID));
    EXPECT_TRUE(model.Record().eventIdHasClaim.empty());
}

}  // namespace
