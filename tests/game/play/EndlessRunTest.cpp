/*
 * Runs the endless mode frame by frame over short made-up streets and checks layout, scoring,
 * scans, continues, overlay markers and portals. StartEndless overwrites USA levels and the
 * player's record, loads the gameplay scene and starts the run; the tests then steer the cat with
 * the fixture's helpers and read the run's state. Placements are written as "distance_id", with
 * distances counted from the start of their street, so nearly all expectations add
 * `endlessLvStart`. That value changes when the next street is laid out, so tests copy it before
 * running on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/UIController.h"
#include "game/play/objects/Object.h"
#include "support/RunFixture.h"
#include "support/RecordEdit.h"

namespace {

using game::MapRegion;

/// Endless runs over streets made up by the test: USA levels 1 to N replaced, the record's
/// region of normal play elsewhere.
class EndlessRunTest : public testsupport::RunFixture {
protected:
    struct Street {
        std::vector<std::string> placements;
        float totalDistance;
        std::vector<std::vector<float>> scans;
    };

    /// USA level n (from 1) becomes `streets[n - 1]`; the player has reached them all and no
    /// other region; the street on screen is France's; the endless run starts. One street is
    /// both level 1 and 2: a region is in play once its next level is past 1.
    void StartEndless(std::vector<Street> streets) {
        // The copy gives both levels placements and scans of their own, so moving them out in the
        // loop below leaves neither level empty.
        if (streets.size() == 1) streets.push_back(streets.front());
        game::DataManager* data = game::DataManager::Instance();
        for (size_t i = 0; i < streets.size(); ++i) {
            game::Level& level = *data->RegionLevels(MapRegion::USA)->Find(static_cast<int>(i) + 1);
            level.object = std::move(streets[i].placements);
            level.milestone.clear();
            level.totalDistance = streets[i].totalDistance;
            level.enermyDataString.clear();
            level.enermyData = std::move(streets[i].scans);
        }
        // With four streets `usaLevel` is 4, with a single one it is 2, which is past 1 and so
        // puts the region in play; France and Japan at 1 stay out of the draw.
        testsupport::EditRecord(*data, [&](game::PlayerData& r) {
            r.usaLevel = static_cast<int>(streets.size());
            r.franceLevel = 1;
            r.japanLevel = 1;
            r.map = MapRegion::FRANCE;
        });
        // The scene is loaded after the levels and the record are changed, and gets two frames
        // before the run is started.
        engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
        Frames(2);
        ASSERT_TRUE(Run()->StartRun(game::GameplayMode::Endless));
        Frames(1);
    }
    /// Sits for `seconds`, then runs on.
    void SitFor(float seconds) {
        Press(-2);
        // The press is held over these frames: 2.5 seconds make 150 of them. A fraction of a frame
        // is cut off.
        Frames(static_cast<int>(seconds * 60));
        engine.input().Release();
        Frames(1);
    }
    /// The coin rows of the streets below, one a street: which street a spawn came from.
    static std::vector<Street> CoinStreets(int count) {
        // For n = 1 this gives "3_11" and "9_10" on a street 11 long, for n = 4 "6_14" and "9_10"
        // on one 14 long. The id is 10 + n only while n is a single digit.
        std::vector<Street> streets;
        for (int n = 1; n <= count; ++n)
            streets.push_back({{std::to_string(2 + n) + "_1" + std::to_string(n), "9_10"}, 10.0f + n, {}});
        return streets;
    }
};

TEST_F(EndlessRunTest, EveryStreetIsAReachedUsaLevelWithItsObjectsShiftedToWhereItBegan) {
    StartEndless(CoinStreets(4));
    struct Seen {
        int level;
        float start;
    };
    std::vector<Seen> streets;
    size_t checked = 0;
    for (int frame = 0; frame < 60 * 30 && !Run()->hasLose(); ++frame) {
        Frames(1);
        const game::Level& lv = Run()->curEndlessLv;
        // A changed start marks a new street, since the same level may be drawn twice running.
        // This comes before the object loop so that objects laid out in this frame are measured
        // from the new start.
        if (streets.empty() || streets.back().start != Run()->endlessLvStart)
            streets.push_back({lv.level, Run()->endlessLvStart});
        // `checked` carries over between frames, so an object is examined once, when it first
        // appears. On a level 3 street that began at 20, coin 13 is expected at 5 + 20 = 25 and
        // coin 10 at 29.
        for (; checked < Run()->street.objects.size(); ++checked) {
            const game::Object* o = Run()->street.objects[checked].Get();
            ASSERT_NE(o, nullptr);
            // Coin 1n belongs to level n, at 2 + n; coin 10 to every level, at 9.
            const float expected = (o->id == 10 ? 9.0f : 2.0f + (o->id - 10)) + streets.back().start;
            if (o->id != 10) {
                EXPECT_EQ(o->id - 10, streets.back().level) << "a coin of another street";
            }
            EXPECT_FLOAT_EQ(o->distance, expected) << "object " << o->id << " of street " << streets.size();
        }
    }
    ASSERT_GE(streets.size(), 6u);
    std::set<int> levels;
    for (size_t i = 0; i < streets.size(); ++i) {
        EXPECT_GE(streets[i].level, 1);
        EXPECT_LE(streets[i].level, 4);
        EXPECT_EQ(Run()->curEndlessLv.map, MapRegion::USA);
        if (i > 0) {
            EXPECT_GT(streets[i].start, streets[i - 1].start);
        }
        levels.insert(streets[i].level);
    }
    EXPECT_GT(levels.size(), 1u) << "streets are drawn, not repeated";
    EXPECT_EQ(Run()->EndlessScore(), static_cast<int>(streets.size()) - 1) << "a point for each street crossed";
    EXPECT_EQ(game::DataManager::Instance()->Record().map, MapRegion::FRANCE)
        << "an endless run leaves the region of normal play alone";
}

/// Cover at 5 and 15; a 1 s scan wakes at 4 and one at 14, each with its cone out at once.
const std::vector<std::vector<float>> TWO_SCANS = {{4, 1, 1}, {14, 1, 1}};
const std::vector<std::string> TWO_COVERS = {"5_200", "15_200"};

TEST_F(EndlessRunTest, TwoScansSatOutBehindCoverAndTheStreetCrossedScoreThree) {
    StartEndless({{TWO_COVERS, 20, TWO_SCANS}});
    // The scan wakes at 4, so it is already under way when the cat reaches the cover at 5; sitting
    // 2.5 s outlasts its 1 s.
    RunTo(5);
    SitFor(2.5f);
    EXPECT_EQ(Run()->EndlessScore(), 1);
    RunTo(15);
    SitFor(2.5f);
    EXPECT_EQ(Run()->EndlessScore(), 2);
    RunTo(20.2f);
    Frames(2);
    EXPECT_FALSE(Run()->hasLose());
    EXPECT_EQ(Run()->EndlessScore(), 3);
}

TEST_F(EndlessRunTest, AContinueInTheMiddleOfAStreetKeepsItsScansWhereTheStreetBegan) {
    // The second street drawn begins well past 0: its scans must count from there.
    StartEndless({{TWO_COVERS, 20, TWO_SCANS}});
    RunTo(5);
    SitFor(2.5f);
    RunTo(15);
    SitFor(2.5f);
    // Stops just over 1 unit into the second street, before its first scan at 4. The score is then
    // 3: two scans and one street.
    ASSERT_TRUE(RunUntil([&] { return Run()->DistanceTraveled() > Run()->endlessLvStart + 1 &&
                                      Run()->endlessLvStart > 20; },
                         60 * 10));
    const float start = Run()->endlessLvStart;
    Run()->OnPlayerLose(false);
    Frames(30);
    Run()->OnContinue();
    Tap(3);
    // Scans counted from 0 would lie at 4 and 14, behind the cat, and the score would not rise
    // here.
    RunTo(start + 5);
    SitFor(2.5f);
    EXPECT_EQ(Run()->EndlessScore(), 4) << "the first scan of the street came after the continue";
    RunTo(start + 15);
    SitFor(2.5f);
    EXPECT_EQ(Run()->EndlessScore(), 5);
}

TEST_F(EndlessRunTest, AContinueInThePauseBetweenStreetsGoesOnLayingOut) {
    StartEndless(CoinStreets(1));
    RunTo(11.05f);
    Frames(1);
    ASSERT_EQ(Run()->EndlessScore(), 1) << "the street is crossed; the pause begins";
    Run()->OnPlayerLose(false);
    Frames(90);
    EXPECT_EQ(Run()->endlessLvStart, 0) << "no street is laid out while the cat is lost";
    Run()->OnContinue();
    // Objects of the first street stay in the list, so its size now marks where the next street's
    // coins begin.
    const size_t before = Run()->street.objects.size();
    Tap(3);
    ASSERT_FALSE(Run()->hasLose());
    ASSERT_TRUE(RunUntil([&] { return Run()->endlessLvStart > 0; }, 60 * 2));
    const float start = Run()->endlessLvStart;
    // The street is 11 long, so this ends just past it, with its crossing scored and no third
    // street's coins in the list yet.
    RunTo(start + 11.2f);
    std::vector<float> next;
    for (size_t i = before; i < Run()->street.objects.size(); ++i)
        next.push_back(Run()->street.objects[i]->distance - start);
    EXPECT_EQ(next, (std::vector<float>{3, 9})) << "the next street's coins, from where it began";
    EXPECT_EQ(Run()->EndlessScore(), 2);
}

TEST_F(EndlessRunTest, TheEndOfAStreetEndsTheWatchersSweepEvenOneStillComingOut) {
    // The sweep wakes at 3 and is out 2 s later, past the street's end at 12.
    StartEndless({{{}, 12, {{3, 1, -1}}}});
    RunTo(11);
    ASSERT_TRUE(Run()->enermy->IsScaning()) << "the sweep is coming out";
    RunTo(12.1f);
    Frames(1);
    EXPECT_FALSE(Run()->enermy->isScanning);
    EXPECT_FALSE(Run()->enermy->IsScaning()) << "the cones go in";
    Frames(50);
    EXPECT_FALSE(Run()->enermy->isScanning) << "and the sweep does not come back in the pause";
    EXPECT_FALSE(Run()->hasLose());
}

TEST_F(EndlessRunTest, MarkersOfTheStreetShowTheOverlayForTwentyUnitsOrToTheStreetsEnd) {
    StartEndless({{{"4_403", "30_405"}, 40, {}}});
    game::HiddenObject* overlay = game::UIController::Instance()->hiddenObject.Get();
    ASSERT_NE(overlay, nullptr);
    // The second pass repeats the checks on a street with a start above 0, where a distance not
    // shifted by the start would show up.
    for (int street = 0; street < 2; ++street) {
        SCOPED_TRACE(street);
        const float start = Run()->endlessLvStart;
        RunTo(start + 4.1f);
        Frames(1);
        EXPECT_FLOAT_EQ(overlay->distance, start + 4);
        EXPECT_EQ(overlay->id, 403);
        EXPECT_FLOAT_EQ(overlay->showDistance, 20);
        // The marker at 4 has room for its full 20 units, ending at 24; the one at 30 has only 40
        // - 30 = 10 left.
        RunTo(start + 30.1f);
        Frames(1);
        EXPECT_EQ(overlay->id, 405);
        EXPECT_NEAR(overlay->showDistance, 10, 0.3f) << "to the end of the street";
        ASSERT_TRUE(RunUntil([&] { return Run()->endlessLvStart > start; }, 60 * 5));
    }
}

TEST_F(EndlessRunTest, APortalOnAnEndlessStreetLeadsBackOntoThatStreetAtItsExit) {
    StartEndless({{{"10_3", "30_4", "36_11"}, 40, {}}});
    auto* travel = game::GameplayTravelController::Instance();
    for (int street = 0; street < 2; ++street) {
        SCOPED_TRACE(street);
        const float start = Run()->endlessLvStart;
        // The cat's object is switched off when it enters the portal at 10, and comes back on
        // after the travel part is finished.
        ASSERT_TRUE(RunUntil([&] { return !Cat()->gameObject()->activeSelf(); }, 60 * 10));
        EXPECT_FLOAT_EQ(Run()->exitPointPortal, start + 30);
        ASSERT_TRUE(RunUntil([&] { return travel->isInPortal(); }, 60 * 2));
        // Ends the travel part directly instead of playing it through.
        travel->OnPlayerFinish();
        ASSERT_TRUE(RunUntil([&] { return Cat()->gameObject()->activeInHierarchy(); }, 60 * 3));
        EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), start + 30);
        EXPECT_EQ(Run()->endlessLvStart, start) << "the same street goes on";
        const int score = Run()->EndlessScore();
        // On the second pass the first street's coin is no longer last, because this street's
        // portal has been added after it. An id of 11 at the back therefore means this street's
        // own coin.
        ASSERT_TRUE(RunUntil([&] { return Run()->street.objects.back()->id == 11; }, 60 * 2));
        EXPECT_FLOAT_EQ(Run()->street.objects.back()->distance, start + 36);
        RunTo(start + 40.2f);
        // The stretch skipped between 10 and 30 does not matter to the score: the street still
        // counts as one crossed.
        EXPECT_EQ(Run()->EndlessScore(), score + 1);
        ASSERT_TRUE(RunUntil([&] { return Run()->endlessLvStart > start + 40; }, 60 * 2)) << "and the next one";
    }
}

}  // namespace
