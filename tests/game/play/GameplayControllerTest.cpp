/*
 * Runs the street of a level and checks what the run controller does with it: when objects appear,
 * how the layers scroll and recycle, and how a run starts, finishes, is lost, continued or frozen.
 * Most tests load a level through the fixture, may set a starting distance, then start the run and
 * let frames pass; two call the movement step directly to leave frame timing out. Where the cat
 * stands is x = 0 and the world moves past it, so the distance run and an object's world position
 * are two views of the same number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/SoundController.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PetController.h"
#include "game/play/objects/FinishObj.h"
#include "game/play/objects/Object.h"
#include "support/RecordEdit.h"
#include "support/RunFixture.h"

namespace {

using game::GameplayController;

// Adds a record of appearing objects to the fixture, which supplies the level, the frames, the
// taps and the access to the run and the cat.
class GameplayControllerTest : public testsupport::RunFixture {
protected:
    struct Spawn {
        std::int32_t id;
        float distance;
        float travelled;  ///< the run's distance when it appeared
        float worldX;     ///< where it appeared, against the cat's column at 0
    };

    /// Runs until the run is over or `frames` have passed, noting each object as it appears.
    std::vector<Spawn> WatchSpawns(int frames) {
        std::vector<Spawn> seen;
        // Looks at the list after each single frame, so `travelled` is the distance at the end of
        // the frame in which the object appeared. New objects are expected at the end of the list:
        // everything beyond the number already seen counts as new. Objects present before the call
        // are noted in its first frame.
        for (int i = 0; i < frames && !Run()->hasFinish(); ++i) {
            Frames(1);
            for (size_t k = seen.size(); k < Run()->street.objects.size(); ++k) {
                game::Object* o = Run()->street.objects[k].Get();
                seen.push_back({o->id, o->distance, Run()->DistanceTraveled(), o->transform()->position().x});
            }
        }
        return seen;
    }
};

/// Whether the road's pieces leave no gap on the street between world x `from` and `to`.
bool RoadCovers(GameplayController& run, float from, float to) {
    // Takes each piece as a span, sorts the spans by their left edge and walks along them. For a
    // view from -5 to 5 and pieces -10 to 0 and 0 to 10, the reached point goes from -5 to 0 to
    // 10, which covers the view. With no pieces it stays at `from`.
    std::vector<std::pair<float, float>> spans;
    for (const auto& ref : run.street.roads) {
        const engine::SpriteRenderer* piece = ref.Get();
        // The world scale counts here, because a scaled piece covers more or less road than its
        // sprite size says.
        const float half = piece->size().x * piece->transform()->lossyScale().x / 2;
        spans.emplace_back(piece->transform()->position().x - half, piece->transform()->position().x + half);
    }
    std::sort(spans.begin(), spans.end());
    float reached = from;
    for (const auto& [left, right] : spans) {
        // The spans are sorted, so no later one can fill this gap. The small tolerance keeps float
        // rounding at a seam from counting as a hole.
        if (left > reached + 1e-3f) break;
        reached = std::max(reached, right);
    }
    return reached >= to;
}

TEST_F(GameplayControllerTest, TheRoadIsWholeUnderTheCatWhereverTheStreetIsTakenUp) {
    // Back from a bonus street the run goes on at the exit portal: near in a level, far on in
    // an endless run.
    for (const auto& [mode, distance] : {std::pair{game::GameplayMode::Normal, 75.0f},
                                         std::pair{game::GameplayMode::Endless, 9000.0f}}) {
        SCOPED_TRACE(distance);
        LoadLevel(4);
        Run()->StartRun(mode);
        Frames(10);
        // The jump comes while the run is under way, so the road pieces must catch up with a leap
        // far longer than a normal step. The check begins with the first frame after it and goes
        // on for 120 frames.
        Run()->SetDistanceTraveled(distance);
        const engine::Rect view = engine::Camera::main()->ViewRect();
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            ASSERT_TRUE(RoadCovers(*Run(), view.min().x, view.max().x)) << "frame " << frame;
        }
    }
}

TEST_F(GameplayControllerTest, ObjectsAppearSevenUnitsAheadInDistanceOrderTiesInListOrder) {
    // Each string is a distance and an object id: "30_200" is object 200 at 30. The list is out of
    // order on purpose, has two objects at 20 and one id that does not exist, so four objects are
    // expected from five entries.
    LoadCustomLevel({"30_200", "20_11", "20_201", "12_12", "25_999"}, 40);
    engine::LogCapture log;
    StartRun();
    // 600 frames are about 10 s, or 50 units at 5 units a second, enough for the 40 of the level.
    std::vector<Spawn> seen = WatchSpawns(60 * 10);

    ASSERT_EQ(seen.size(), 4u);
    const std::int32_t order[] = {12, 11, 201, 200};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, order[i]) << i;
        // Spawned in the frame the cat came within the lead: 5 units a second is at most
        // 0.1 unit a physics step, two steps a frame at the most.
        EXPECT_GE(seen[i].travelled, seen[i].distance - GameplayController::SPAWN_LEAD) << i;
        // The two steps of one frame add up to 0.2 unit, and 0.01 is left for rounding. The object
        // at 12 must therefore appear with the run between 12 - SPAWN_LEAD and 0.21 beyond that.
        EXPECT_LT(seen[i].travelled, seen[i].distance - GameplayController::SPAWN_LEAD + 0.21f) << i;
        EXPECT_NEAR(seen[i].worldX, seen[i].distance - seen[i].travelled, 1e-4f) << i;
        EXPECT_GT(seen[i].worldX, engine::Camera::main()->ViewRect().max().x) << "visible on arrival: " << i;
    }
    EXPECT_TRUE(log.Contains("dont exist npc id 999"));
}

// Starting at 10 puts the objects at 3 and 8 behind the cat. They must not appear late, and they
// must not hold up the one at 14 or the finish at 20. The way left is 10 units, about 2 s of the 5
// s allowed.
TEST_F(GameplayControllerTest, MilestonesBehindTheCatAreSkippedAndTheRunStillFinishes) {
    LoadCustomLevel({"3_200", "8_11", "14_201"}, 20);
    Run()->SetDistanceTraveled(10);
    StartRun();
    std::vector<Spawn> seen = WatchSpawns(60 * 5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 201);
    EXPECT_TRUE(Run()->hasFinish());
}

TEST_F(GameplayControllerTest, TheRunFinishesAtTotalDistanceBesideItsFinishLine) {
    LoadCustomLevel({}, 15);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Run()->hasFinish(); }, 60 * 5));
    EXPECT_GE(Run()->DistanceTraveled(), 15);
    // The run may pass the total by the two steps of one frame, at most 0.2 unit, before the
    // finish is noticed.
    EXPECT_LT(Run()->DistanceTraveled(), 15.21f);
    EXPECT_FALSE(Run()->isPlaying());
    std::vector<game::FinishObj*> lines;
    Run()->street.obTrf->gameObject()->GetComponentsInChildren(lines);
    ASSERT_EQ(lines.size(), 1u);
    // The line is a child of the object layer, so its local x is the distance along the street and
    // does not change as the layer scrolls.
    EXPECT_FLOAT_EQ(lines[0]->transform()->localPosition().x, 15);
    Frames(60);
    EXPECT_EQ(Playing(Cat()->anim.Get()), "win");
    // After the finish the cat itself walks on and leaves its column, while during the run it is
    // the world that moves.
    EXPECT_GT(Cat()->transform()->position().x, 1.7f);
}

// Calls the movement step without starting the run or passing frames, so each call counts as
// exactly one physics step. The starting positions are taken first because the layers need not
// begin at 0.
TEST_F(GameplayControllerTest, LayersScrollAtFullHalfAndQuarterRate) {
    LoadCustomLevel({}, 100);
    float ob = Run()->street.obTrf->position().x, deco = Run()->decoTrf->position().x;
    float tall = Run()->movingBgTrf->position().x;
    for (int i = 0; i < 100; ++i)
        Run()->MoveRelativeToThePlayer(5);
    // 100 steps of 0.02 s at 5 units a second: 10 units, less the small lag of the follow.
    EXPECT_NEAR(Run()->street.obTrf->position().x - ob, -10, 0.01f);
    EXPECT_NEAR(Run()->decoTrf->position().x - deco, -5, 0.01f);
    EXPECT_NEAR(Run()->movingBgTrf->position().x - tall, -2.5f, 0.01f);
    EXPECT_NEAR(Run()->DistanceTraveled(), 10, 0.01f);
}

TEST_F(GameplayControllerTest, RecycledPiecesKeepEveryLayerCoveringTheView) {
    LoadCustomLevel({}, 1000);
    engine::Rect view = engine::Camera::main()->ViewRect();
    // Takes a list of pieces so that one check serves the road, the houses and the tall buildings.
    // Unlike RoadCovers it goes by the sprite size alone.
    auto covered = [&](const std::vector<engine::Ref<engine::SpriteRenderer>>& pieces) {
        // The pieces' spans, sorted, must leave no hole between the view's edges.
        std::vector<std::pair<float, float>> spans;
        for (const auto& ref : pieces) {
            float x = ref->transform()->position().x, half = ref->size().x / 2;
            spans.emplace_back(x - half, x + half);
        }
        std::sort(spans.begin(), spans.end());
        float reached = view.min().x;
        for (auto [low, high] : spans) {
            if (low > reached + 1e-3f) break;
            reached = std::max(reached, high);
        }
        return reached >= view.max().x;
    };
    for (auto* layer : {&Run()->street.roads, &Run()->decos, &Run()->movingBgs}) {
        // With just two pieces a layer, the view stays covered over a long way only if the piece
        // left behind is moved to the front in time. The width is checked as well, since pieces
        // without art would have nothing to cover with.
        ASSERT_EQ(layer->size(), 2u);
        ASSERT_GT((*layer)[0]->size().x, 0) << "no street art in the build";
    }
    // 300 units: each layer recycles its pieces many times over.
    for (int i = 0; i < 3000; ++i) {
        // One step is 0.1 unit, and coverage is checked after each, so a hole that lasts for a
        // single step is caught too.
        Run()->MoveRelativeToThePlayer(5);
        ASSERT_TRUE(covered(Run()->street.roads)) << "road, step " << i;
        ASSERT_TRUE(covered(Run()->decos)) << "houses, step " << i;
        ASSERT_TRUE(covered(Run()->movingBgs)) << "tall buildings, step " << i;
    }
    // Shows that at least one layer has moved its index on, so the loop above did exercise
    // recycling.
    EXPECT_GT(Run()->street.curRoadIndex + Run()->curDecoIndex + Run()->curBgIndex, 0);
}

// The first loss decides. The second call names the watcher as the cause but must change nothing:
// loseByEnemy stays false, and there is one buzz and one sound in all.
TEST_F(GameplayControllerTest, ALossActsOnceUntilAContinue) {
    LoadCustomLevel({}, 100);
    StartRun();
    Frames(30);
    // The count is taken just before the loss and compared as a difference, so earlier buzzes do
    // not matter.
    int64_t buzzes = engine.vibrator().requestCount();
    Run()->OnPlayerLose(false);
    Run()->OnPlayerLose(true);
    EXPECT_TRUE(Run()->hasLose());
    EXPECT_FALSE(Run()->isPlaying());
    EXPECT_FALSE(Run()->loseByEnemy());
    EXPECT_EQ(engine.vibrator().requestCount(), buzzes + 1);
    Frames(1);
    EXPECT_EQ(Heard(game::SoundController::PLAYER_DEAD), 1);
    EXPECT_EQ(Playing(Cat()->anim.Get()), "hit");
    // After the loss the street must stand still while the cat's animation goes on from "hit" to
    // "hit_cry" within 60 frames.
    float stopped = Run()->DistanceTraveled();
    Frames(60);
    EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), stopped);
    EXPECT_EQ(Playing(Cat()->anim.Get()), "hit_cry");
}

// Covers both causes of a loss, each on a freshly loaded level. After an obstacle the object layer
// goes back 6 units, the houses 3 and the tall buildings 1.5, in line with their scroll rates;
// after a sighting nothing moves.
TEST_F(GameplayControllerTest, AContinueMovesTheWorldBackOnlyAfterAnObstacleAndResumesOnTheNextTap) {
    struct Case {
        bool byEnemy;
        float back;  ///< units the object layer moves back
    };
    for (Case c : {Case{false, 6}, Case{true, 0}}) {
        LoadCustomLevel({}, 100);
        StartRun();
        Frames(90);
        Run()->OnPlayerLose(c.byEnemy);
        float ob = Run()->street.obTrf->position().x, deco = Run()->decoTrf->position().x;
        float tall = Run()->movingBgTrf->position().x;
        Run()->OnContinue();
        EXPECT_NEAR(Run()->street.obTrf->position().x - ob, c.back, 1e-4f) << c.byEnemy;
        EXPECT_NEAR(Run()->decoTrf->position().x - deco, c.back / 2, 1e-4f) << c.byEnemy;
        EXPECT_NEAR(Run()->movingBgTrf->position().x - tall, c.back / 4, 1e-4f) << c.byEnemy;
        Frames(30);
        // The continue alone does not let the run go on. 30 frames pass without a tap and the loss
        // must still stand.
        EXPECT_TRUE(Run()->hasLose());
        Tap(3);
        EXPECT_FALSE(Run()->hasLose());
        EXPECT_TRUE(Run()->isPlaying());
        // The resuming tap is not also a jump.
        EXPECT_EQ(Cat()->jumpCount, 0);
        // The isContinue flag outlives the tap for a while and must be gone 10 frames later.
        Frames(10);
        EXPECT_FALSE(Run()->isContinue());
    }
}

TEST_F(GameplayControllerTest, NothingOfAnotherRegionOrOfTheBonusStreetShowsBeforeOrAfterTheLevelStarts) {
    // A frame may be drawn before any Start has run (behind an advert); it shows no region's
    // furniture yet, and no bonus street over the level's.
    testsupport::EditRecord(*game::DataManager::Instance(), [&](game::PlayerData& r) { r.usaLevel = 1; });
    // Loads the scene directly instead of through LoadLevel, because the state before the first
    // Start has to be seen. The record is set to level 1 beforehand, so the street belongs to the
    // USA region.
    engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
    // The frame whose end builds the street; the next one starts it.
    for (int i = 0; i < 10 && !game::GameplayController::Find(); ++i)
        Frames(1);
    ASSERT_TRUE(game::GameplayController::Find());
    // Counts the pieces that are really visible: a piece that is active itself but lies under an
    // inactive group does not count.
    auto shownFurniture = [&](const char* group) {
        int shown = 0;
        engine::GameObject* pieces = Run()->gameObject()->FindDeep(group);
        for (size_t i = 0; i < pieces->childCount(); ++i)
            shown += pieces->GetChild(i)->activeInHierarchy();
        return shown;
    };
    auto bonusStreetShown = [] { return game::GameplayTravelController::Find()->gameObject()->activeSelf(); };
    EXPECT_EQ(shownFurniture("usaRoadObj") + shownFurniture("franceRoadObj") + shownFurniture("japanRoadObj"),
              0);
    EXPECT_FALSE(bonusStreetShown());

    // Now the street has started, and exactly the two pieces of the level's own region are shown.
    Frames(2);
    EXPECT_EQ(shownFurniture("usaRoadObj"), 2);
    EXPECT_EQ(shownFurniture("franceRoadObj") + shownFurniture("japanRoadObj"), 0);
    EXPECT_FALSE(bonusStreetShown());
}

TEST_F(GameplayControllerTest, ChoosingAnotherLevelTwiceLeavesOneStartMarkerAndLandmark) {
    LoadLevel(1);
    game::DataManager* data = game::DataManager::Instance();
    // Builds the map twice more over the one from LoadLevel. Each build must clear away what the
    // last one put on the street, or start markers would pile up; the level data left at the end
    // is that of level 3.
    Run()->GenerateMap(*data->GetLevel(2, game::MapRegion::USA));
    Run()->GenerateMap(*data->GetLevel(3, game::MapRegion::USA));
    Frames(1);
    int markers = 0, landmarks = 0;
    std::vector<game::Object*> onStreet;
    Run()->street.obTrf->gameObject()->GetComponentsInChildren(onStreet);
    // Object 306 is the start marker. It is counted in the whole tree below the object layer, so a
    // leftover anywhere on the street is found.
    for (game::Object* o : onStreet)
        markers += o->id == 306;
    for (size_t i = 0; i < Run()->gameObject()->childCount(); ++i) {
        engine::GameObject* child = Run()->gameObject()->GetChild(i);
        landmarks += child->activeSelf() && child == Run()->nationalWonders.Get();
    }
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(Run()->curLevelData.level, 3);
    EXPECT_FLOAT_EQ(Run()->startItemObj->distance, -2);
    EXPECT_LE(landmarks, 1);
}

TEST_F(GameplayControllerTest, AnEndlessStreetStartsWhereTheCatIsAndScoresOnlyInEndlessMode) {
    LoadLevel(4);
    int raised = 0;
    // Raised once at the end, this counter also shows that the call in the normal run, which
    // leaves the score at 0, told no listener of a change.
    Run()->OnScoreChange.AddListener([&] { ++raised; });
    Run()->SetPlayerScore();
    EXPECT_EQ(Run()->EndlessScore(), 0) << "a normal run keeps no score";

    // Set before the run starts, so the drawn level's objects are laid out from 50 on. A first
    // object at 12 in the level's data, for example, stands at 62.
    Run()->SetDistanceTraveled(50);
    Run()->StartRun(game::GameplayMode::Endless);
    std::vector<Spawn> seen = WatchSpawns(60 * 3);
    ASSERT_FALSE(seen.empty());
    game::Level& drawn = Run()->curEndlessLv;
    EXPECT_GE(drawn.level, 1);
    EXPECT_LE(drawn.level, 4);
    float first = drawn.Milestone()[0].distance;
    // Finds the nearest object by comparing distances, because the list need not be sorted. The
    // first element is read beforehand, so the drawn level must have at least one object.
    for (const game::Milestone& m : drawn.Milestone()) first = std::min(first, m.distance);
    EXPECT_FLOAT_EQ(seen[0].distance, first + 50);
    EXPECT_GE(seen[0].travelled, first + 50 - 8);

    Run()->SetPlayerScore();
    EXPECT_EQ(Run()->EndlessScore(), 1);
    EXPECT_EQ(raised, 1);
}

}  // namespace

// Checks that a second start is refused while the run is on, then freezes the run with different
// sets of actors. A held actor has its animation time scale at 0, a free one keeps 1.
TEST_F(GameplayControllerTest, ARunStartsOnceAndAFreezeHoldsOnlyTheActorsItNames) {
    LoadLevel(4);
    ASSERT_TRUE(Run()->StartRun());
    EXPECT_TRUE(Run()->isPlaying());
    EXPECT_FALSE(Run()->StartRun()) << "a run under way is not started again";
    Frames(2);

    using game::RunActors;
    engine::SkeletonAnimation* cat = Cat()->anim.Get();
    engine::SkeletonAnimation* pet = Run()->street.petController->anim.Get();
    engine::SkeletonAnimation* watcher = Run()->enermy->anim.Get();
    // All three are read through pointers in the loop below, so the test stops here if one is
    // missing.
    ASSERT_TRUE(cat && pet && watcher);
    struct Case {
        RunActors held;
        float cat, pet, watcher;
    };
    // The first two cases name the same held actors in two ways, directly and as everything except
    // the pet, and expect the same result. The last holds nobody and must leave all three running.
    const Case cases[] = {
        {RunActors::Cat | RunActors::Watcher, 0, 1, 0},
        {game::Except(RunActors::All, RunActors::Pet), 0, 1, 0},
        {game::Except(RunActors::All, RunActors::Cat), 1, 0, 0},
        {RunActors::None, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.held));
        Run()->FreezeRun(c.held, game::Silence::Cat);
        EXPECT_EQ(cat->state().timeScale, c.cat);
        EXPECT_EQ(pet->state().timeScale, c.pet);
        EXPECT_EQ(watcher->state().timeScale, c.watcher);
        // Released with the same set that was frozen. All scales must be back at 1, which also
        // gives the next case a clean start.
        Run()->UnfreezeRun(c.held, game::Silence::Cat);
        EXPECT_EQ(cat->state().timeScale, 1);
        EXPECT_EQ(pet->state().timeScale, 1);
        EXPECT_EQ(watcher->state().timeScale, 1);
    }
}
