/*
 * Drives one watcher, an Enermy, through its scan lists and checks its animation, its view cone,
 * the loss it causes and the skins it wears. EnermyTest builds the scene from shipped assets; a
 * test hands a list to StartScans, moves the street past a trigger distance with RunTo and lets
 * time pass with Step or Seconds. The results are read from animation track 0, from the first cone
 * and from the loss flags of the run controller. A loss stays on that controller until a continue
 * or until NewStreet replaces it. EnermySweepTest adds the way into the sweep that runs on by
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/LogCapture.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/play/Enermy.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"
#include "game/play/PhysicsLayers.h"
#include "game/play/PlayerController.h"
#include "game/play/StreetLayout.h"
#include "game/play/objects/RealBirdObject.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/FailEndlessPopup.h"
#include "game/ui/panels/FailPopup.h"
#include "support/GameDataFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::Enermy;
using game::FieldOfView;
using game::GameplayController;
using game::PhysicsLayers;

namespace {

// Reads an asset from the source tree as text. A file that cannot be opened gives an empty string
// and no failure here, so a missing asset shows up only where its content is used.
std::string Shipped(const std::string& path) {
    std::ifstream file(std::string(TIPTOE_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The shipped watcher at its template's place above a street whose run controller is
/// driven by hand: the distance is set directly, one physics step per frame. A cat (a box
/// 0.6 wide and tall) stands in its column at x = 0.
class EnermyTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        engine::RegisterEngineComponents();
        // The dog skeleton and the watcher's template are the real ones, so the angles, arc points
        // and animation names the tests expect are those of the shipped data. They must be in
        // place before the template is loaded below.
        for (const char* path : {"Skeletons/dog.json", "Characters/enermy.json", "SoundController.json"})
            content.Write(path, Shipped(path));
        // The level carries no scan list of its own; StartScans puts one into level 1 for each
        // test.
        content.Write("Data/UsaLevelData.json", R"([{"level": 1, "map": 0, "totalDistance": 100}])");
        systems = std::make_unique<engine::EngineSystems>(engine, engine::SystemsConfig{});

        GameObject* catObject = GameObject::Create("cat");
        auto* box = catObject->AddComponent<engine::BoxCollider2D>();
        // With the offset of 0.3 the box spans y 0 to 0.6, so the cat stands on the street and
        // fits wholly under a cover whose lower edge is at y = 1.
        box->size = {0.6f, 0.6f};
        box->offset = {0, 0.3f};
        box->layer = PhysicsLayers::PLAYER;
        cat = catObject->AddComponent<game::PlayerController>();
        NewStreet();
        std::string error;
        const GameObject* tmpl = engine::Engine::Get().templates().Load("Characters/enermy", &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // watcher and its first cone without checking them again.
        ASSERT_NE(tmpl, nullptr) << error;
        enemy = engine::Instantiate(*tmpl)->GetComponent<Enermy>();
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->fovs.size(), 1u);
        Step();
    }
    /// A street whose run controller has seen no loss yet, in place of the one there was.
    void NewStreet() {
        // On the first call there is no street yet and nothing is destroyed. Later calls drop the
        // old controller together with its loss flags; pointers a test took from it must not be
        // used afterwards.
        if (run) engine::Destroy(run->gameObject());
        GameObject* street = GameObject::Create("gameplay");
        GameObject::Create("obTrf", street);
        run = street->AddComponent<GameplayController>();
    }
    void Step(int n = 1) { Frames(n, engine::FrameTimer::FIXED_DELTA_TIME); }
    void Seconds(float seconds) {
        // Rounds to the nearest whole step. Adding 0.5 before the cast matters because 1.9 / 0.02
        // may come out just under 95 as a float and would otherwise be cut to 94 steps.
        Step(static_cast<int>(seconds / engine::FrameTimer::FIXED_DELTA_TIME + 0.5f));
    }
    // The street moves left under a cat that stays at x = 0, so a distance run of 5 is the object
    // layer at x = -5. Nothing is triggered here; the watcher notices at the next Step.
    void RunTo(float distance) { run->street.obTrf->SetLocalPosition({-distance, 0, 0}); }
    /// Gives level 1 these scans and starts them from distance `from`.
    void StartScans(std::vector<std::vector<float>> scans, float from = 0) {
        // This is the shared level held by the data manager, so the list replaces the one from an
        // earlier call. Each entry is a trigger distance, a time E1 and a third number: above zero
        // it is the length of the scan in seconds, while 0, -1 and -2 choose other behaviours.
        game::Level* level = game::DataManager::Instance()->RegionLevels(game::MapRegion::USA)->Find(1);
        level->enermyData = std::move(scans);
        enemy->StartEnemyAttack(*level, from);
    }
    std::string Playing() {
        // Track 0 may be empty, in which case the name is an empty string and a comparison fails
        // plainly instead of crashing.
        engine::TrackEntry* entry = enemy->anim->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    FieldOfView& cone() { return *enemy->fovs[0]; }
    // True as soon as the cone is shown, which is earlier than the isScanning flag: that one is
    // set only once the cone has come down to the street.
    bool ConeOut() { return enemy->IsScaning(); }
    // Puts a box on the cover layer, centred on `position`. Cover({0, 1.5}, {2, 1}) spans x -1 to
    // 1 and y 1 to 2, a roof between the watcher above and the cat below.
    engine::BoxCollider2D* Cover(Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create("cover");
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->layer = PhysicsLayers::COVER;
        return box;
    }
    /// An arc point of the template's sweep path in the world (the watcher stands at (0, 5)).
    static Vec2 ArcWorld(Vec2 local) { return local + Vec2{0, 5}; }

    engine::LogCapture logs;  ///< the bare street logs what it lacks
    // Declared after the log capture and so destroyed before it, since members go in reverse
    // order; the capture is still there while the systems shut down.
    std::unique_ptr<engine::EngineSystems> systems;
    // The three pointers do not own their objects. NewStreet changes `run`, while the cat and the
    // watcher stay the same for the whole test.
    GameplayController* run = nullptr;
    game::PlayerController* cat = nullptr;
    Enermy* enemy = nullptr;
};

// Compares x and y only; the depth of the actual position is ignored.
void ExpectNear(Vec3 actual, Vec2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Checks the draw order from back to front: tall buildings, body, houses, paws, road. Which of the
// two renderers is the body is decided by the lower sorting order, not by the order in which the
// children are found.
TEST_F(EnermyTest, TheBodyRisesFromBehindTheHousesAndThePawsRestInFrontOfThem) {
    std::vector<engine::SkeletonRenderer*> layers;
    enemy->gameObject()->GetComponentsInChildren(layers);
    ASSERT_EQ(layers.size(), 2u);
    engine::SkeletonRenderer* body =
        layers[0]->sortingOrder < layers[1]->sortingOrder ? layers[0] : layers[1];
    engine::SkeletonRenderer* paws = body == layers[0] ? layers[1] : layers[0];
    EXPECT_GT(body->sortingOrder, game::StreetLayout::TALL_BUILDINGS_ORDER);
    EXPECT_LT(body->sortingOrder, game::StreetLayout::HOUSES_ORDER);
    EXPECT_GT(paws->sortingOrder, game::StreetLayout::HOUSES_ORDER);
    EXPECT_LT(paws->sortingOrder, game::StreetLayout::ROAD_ORDER);
    // Every slot of the skeleton is drawn by one of the two, and by one only.
    for (const engine::SlotData& slot : enemy->anim->skeleton().data()->slots) {
        const auto count = [&](const engine::SkeletonRenderer* layer) {
            return std::count(layer->slots.begin(), layer->slots.end(), slot.name);
        };
        EXPECT_EQ(count(body) + count(paws), 1) << slot.name;
    }
    // The scarf drapes over the roof edge with the paws: a neck is behind the roofs while it ducks.
    EXPECT_EQ(paws->slots, (std::vector<std::string>{"scarf", "paw_L", "paw_R"}));
}

// Follows the entry {5, 3, 2} through its stages. The watcher wakes at distance 5, the cone
// appears 3 - 1 = 2 s later, needs 1 s to come down, then scans for 2 s, about 5 s in all. The
// checks sit about 0.1 s on either side of a change, so a step more or less does not matter.
TEST_F(EnermyTest, TimedScanWakesAtItsDistanceAndSeesNothingOfACatBehindCover) {
    Cover({0, 1.5f}, {2, 1});
    StartScans({{5, 3, 2}});
    RunTo(4.9f);
    Step(5);
    EXPECT_EQ(Playing(), "main");
    RunTo(5);
    Step();
    EXPECT_EQ(Playing(), "start_1");
    Seconds(1.9f);
    EXPECT_FALSE(ConeOut()) << "the cone comes out E1 - 1 seconds after waking";
    Seconds(0.2f);
    ASSERT_TRUE(ConeOut());
    EXPECT_EQ(Playing(), "start_3");
    ExpectNear(cone().GetOrigin(), {-0.4f, 9.74f}, 1e-4f, "from the left eye");
    EXPECT_FLOAT_EQ(cone().GetStartAngle(), Enermy::SCAN_START_ANGLE);
    Seconds(1);
    EXPECT_EQ(Playing(), "scan");
    EXPECT_TRUE(enemy->isScanning);
    Seconds(1.9f);
    EXPECT_TRUE(ConeOut());
    // The eye is 9.74 above the street at y = 0, so only a longer view distance can reach the
    // cat's level. Without this check a cone that is too short would also leave the cat unseen.
    EXPECT_GT(cone().viewDistance, 9.74f) << "the rays reach the street";
    Seconds(0.2f);
    EXPECT_FALSE(ConeOut());
    EXPECT_FALSE(enemy->isScanning);
    EXPECT_FALSE(run->hasLose());
    EXPECT_EQ(Playing(), "not_found");
    Seconds(1);
    EXPECT_EQ(Playing(), "hide");
}

// The travel cat goes first because it must leave the run without a loss; the level cat then
// causes one on the same street. With {0, 1, 3} the cone appears at once, scans from about 1 s to
// 4 s, and is checked at 3 s, in the middle of the scan.
TEST_F(EnermyTest, ConeCatchesTheLevelCatInTheOpenButNeverTheTravelCat) {
    for (bool travel : {true, false}) {
        SCOPED_TRACE(travel ? "travel cat" : "level cat");
        cat->travelCharacter = travel;
        StartScans({{0, 1, 3}});
        Seconds(3);
        EXPECT_EQ(run->hasLose(), !travel);
        EXPECT_EQ(run->loseByEnemy(), !travel);
        // The scan is still under way at this point, so both the routine and the cone are put away
        // before the next cat is tried.
        enemy->StopEnemyAttack();
        enemy->SetActiveFovs(false);
    }
}

TEST_F(EnermyTest, SightingShowsTheFailPopupOfTheModeASecondAfterFound) {
    GameObject* ui = GameObject::Create("canvas");
    GameObject* popups[] = {GameObject::Create("failPopup", ui), GameObject::Create("failEndlessPopup", ui)};
    popups[0]->AddComponent<game::FailPopup>();
    popups[1]->AddComponent<game::FailEndlessPopup>();
    for (GameObject* popup : popups)
        popup->SetActive(false);
    GameObject::Create("hub", ui)->AddComponent<game::UIController>();
    for (game::GameplayMode mode : {game::GameplayMode::Endless, game::GameplayMode::Normal}) {
        SCOPED_TRACE(mode == game::GameplayMode::Endless ? "endless" : "normal");
        game::DataManager::Instance()->gameplayMode = mode;
        // The first mode ends in a loss, and the loop below would stop at once if that loss were
        // still set. The popups and the watcher are kept.
        NewStreet();
        StartScans({{0, 1, 3}});
        // Stops at the very step of the loss, so that the times below count from it: the popup is
        // due after 0.8 + 1 = 1.8 s and is looked for at 1.7 s and at 1.9 s. 200 steps are 4 s,
        // enough for the whole scan.
        for (int i = 0; i < 200 && !run->hasLose(); ++i)
            Step();
        ASSERT_TRUE(run->hasLose());
        EXPECT_EQ(Playing(), "found");
        Seconds(1.7f);
        EXPECT_FALSE(popups[0]->activeSelf() || popups[1]->activeSelf())
            << "found lasts 0.8 s, then 1 s more";
        Seconds(0.2f);
        const bool endless = mode == game::GameplayMode::Endless;
        EXPECT_EQ(popups[0]->activeSelf(), !endless);
        EXPECT_EQ(popups[1]->activeSelf(), endless);
        for (GameObject* popup : popups)
            popup->SetActive(false);
    }
}

// The bird's box has the place and size of the cover used elsewhere, so the cat would stay hidden
// if the box went on blocking. The first ray to hit it disables the box, and later rays of the
// same scan pass through to the cat.
TEST_F(EnermyTest, BirdOverTheCatFliesOffAtTheFirstRayAndTheRaysAfterItSeeTheCat) {
    GameObject* perch = GameObject::Create("bird");
    perch->transform()->SetPosition({0, 1.5f});
    auto* box = perch->AddComponent<engine::BoxCollider2D>();
    box->size = {2, 1};
    box->layer = PhysicsLayers::BIRD;
    perch->AddComponent<game::RealBirdObject>();
    StartScans({{0, 1, 3}});
    Seconds(3);
    EXPECT_FALSE(box->enabled()) << "startled";
    EXPECT_TRUE(run->hasLose());
    EXPECT_TRUE(run->loseByEnemy());
}

// Starting from distance 4 moves the triggers 3 and 8 to 7 and 12. At 7.5 the first is already
// behind, and it must be dropped instead of waking the watcher late; 11.9 and 12 then bracket the
// second.
TEST_F(EnermyTest, TriggerAlreadyPassedIsSkippedAndLaterOnesCountFromTheStartDistance) {
    RunTo(7.5f);
    StartScans({{3, 2, 2}, {8, 2, 2}}, 4);
    RunTo(11.9f);
    Step(3);
    EXPECT_EQ(Playing(), "main") << "3 + 4 had passed; 8 + 4 not yet reached";
    RunTo(12);
    Step();
    EXPECT_EQ(Playing(), "start_1");
}

// The bad entry would trigger at 1, so standing at 1.5 shows that it does nothing. It must not
// stop the list either: the entry after it still wakes the watcher at 2.
TEST_F(EnermyTest, EntryWithTooFewNumbersIsSkippedWithAnErrorLine) {
    StartScans({{1, 2}, {2, 2, 2}});
    RunTo(1.5f);
    Step(3);
    EXPECT_EQ(Playing(), "main");
    EXPECT_TRUE(logs.Contains("scan list of level 0_1: an entry with fewer than 3 numbers is skipped"));
    RunTo(2);
    Step();
    EXPECT_EQ(Playing(), "start_1");
}

// A third number of 0 or -2 plays a feint that ends in its own animation. The cone is sampled
// after each of 150 steps, 3 s in all, so one that goes out and in within a single step is never
// seen.
TEST_F(EnermyTest, FeintsPutTheConesOutOnlyForAnInstant) {
    struct Feint {
        float kind;
        const char* animation;
    };
    for (Feint feint : {Feint{0, "hide_2"}, Feint{-2, "start_3"}}) {
        SCOPED_TRACE(feint.animation);
        StartScans({{0, 2, feint.kind}});
        bool seenOut = false;
        for (int i = 0; i < 150; ++i) {
            Step();
            seenOut = seenOut || ConeOut();
        }
        EXPECT_FALSE(seenOut);
        EXPECT_EQ(Playing(), feint.animation);
        EXPECT_FALSE(enemy->enemyAtk.IsRunning());
    }
}

// With {0, 1, 1} the scan runs from about 1 s to 2 s. It is frozen at 1.5 s for 3 s, far longer
// than the half second left, so a clock that ignored the time scale would have ended it. Once
// released, the rest passes within the next second.
TEST_F(EnermyTest, FrozenWatcherHoldsItsTimedScan) {
    Cover({0, 1.5f}, {2, 1});
    StartScans({{0, 1, 1}});
    Seconds(1.5f);
    ASSERT_TRUE(enemy->isScanning);
    enemy->SetTimeScaleAnim(0);
    const float reach = cone().viewDistance;
    Seconds(3);
    EXPECT_TRUE(enemy->isScanning);
    EXPECT_FLOAT_EQ(cone().viewDistance, reach);
    enemy->SetTimeScaleAnim(1);
    Seconds(1);
    EXPECT_FALSE(enemy->isScanning);
    EXPECT_FALSE(ConeOut());
}

/// The watcher wakes at 0 and starts sweeping about 3 s later (E1 - 1, then 1 s, then 1 s
/// of the cone coming down). The cat hides under cover all along.
class EnermySweepTest : public EnermyTest {
protected:
    // Leaves the watcher at the first steps of its sweep, which is what the step counts in the
    // tests build on. The third number -1 asks for the sweep; the entry at 10 is there to show
    // that nothing after a sweep is used.
    void StartSweep(float wakeAt = 0) {
        Cover({0, 1.5f}, {2, 1});
        RunTo(wakeAt);
        StartScans({{wakeAt, 2, -1}, {10, 2, 3}});
        Seconds(2.1f);
        ASSERT_TRUE(ConeOut());
        EXPECT_FLOAT_EQ(cone().GetStartAngle(), enemy->minAngleRotate);
        ExpectNear(cone().GetOrigin(), ArcWorld({1.685f, 4.54f}), 1e-4f, "sweep start");
        // Waits for the flag step by step instead of for a fixed time, so the callers count from
        // the start of the sweep. The limit of 100 steps is 2 s, twice what is expected.
        for (int i = 0; i < 100 && !enemy->scanLoop; ++i)
            Step();
        ASSERT_TRUE(enemy->scanLoop && enemy->isScanning);
        EXPECT_FALSE(enemy->enemyAtk.IsRunning()) << "the sweep runs on without the routine";
        EXPECT_GT(cone().viewDistance, 20.0f);
    }
};

// One sweep is 90 physics steps (1.8 s), the pause 100 (2 s); either may take one more
// step as the float sums round.
TEST_F(EnermySweepTest, ConeTurnsNinetyDegreesAlongTheArcPausesAndComesBackMirrored) {
    // The angle goes from -110 to -20 in 90 steps, one degree a step, so after 45 steps it is -65.
    // The later tolerances of about 1 and 2 degrees allow for one or two steps of rounding.
    StartSweep();
    Step(45);
    EXPECT_NEAR(cone().GetStartAngle(), -65, 0.01f);
    ExpectNear(cone().GetOrigin(), ArcWorld({0, 6.22f}), 0.1f, "over the head at half time");
    Step(46);
    EXPECT_NEAR(cone().GetStartAngle(), -20, 1.01f);
    ExpectNear(cone().GetOrigin(), ArcWorld({-1.685f, 4.54f}), 1e-4f, "sweep end");
    const float held = cone().GetStartAngle();
    Step(98);
    EXPECT_FLOAT_EQ(cone().GetStartAngle(), held) << "the pause between sweeps";
    Step(2 + 45);
    EXPECT_NEAR(cone().GetStartAngle(), -65, 2.01f);
    ExpectNear(cone().GetOrigin(), ArcWorld({0, 6.22f}), 0.15f, "back over the head");
    Step(47);
    EXPECT_NEAR(cone().GetStartAngle(), -110, 2.01f);
    ExpectNear(cone().GetOrigin(), ArcWorld({1.685f, 4.54f}), 1e-4f, "back at the start");
    RunTo(10);
    Seconds(1);
    EXPECT_NE(Playing(), "start_1") << "no entry after the sweep is used";
    EXPECT_FALSE(run->hasLose());
}

TEST_F(EnermySweepTest, SweepLongerThanTheArcHoldsTheArcsEnd) {
    // Set before the sweep begins. 2.6 s are 130 steps, while the arc is used up after 90, so at
    // step 115 the sweep is still going on and the cone's origin has no further point to move to.
    enemy->fixedScanTime = 2.6f;
    StartSweep();
    Step(115);
    ExpectNear(cone().GetOrigin(), ArcWorld({-1.685f, 4.54f}), 1e-4f, "held at the arc's last point");
    EXPECT_TRUE(enemy->isScanning);
}

TEST_F(EnermySweepTest, CatchDuringTheSweepShiftsTheListByTheDistanceRun) {
    // Wakes at 1 and is caught at 7. The distance of the catch is added to the list when it starts
    // again, so the same entry now triggers at 1 + 7 = 8, which 7.9 and 8 bracket.
    StartSweep(1);
    RunTo(7);
    run->OnPlayerLose(true);
    Step();
    EXPECT_FALSE(ConeOut());
    EXPECT_FALSE(enemy->isScanning);
    EXPECT_FLOAT_EQ(enemy->distanceDetected, 7);
    // A continue starts the scan list again; the tap that takes it lets the run go on. The
    // cat stays seated, so that the street moves only as the test says.
    run->OnContinue();
    engine.input().Press(100, 100);
    Step();
    ASSERT_FALSE(run->hasLose());
    cat->isTouchSit = true;
    RunTo(7.9f);
    Step(3);
    EXPECT_NE(Playing(), "start_1") << "the sweep's trigger now lies at 1 + 7";
    RunTo(8);
    Step();
    EXPECT_EQ(Playing(), "start_1");
}

TEST_F(EnermyTest, SkinsCombineHeadAndAccessoryAndStoreTheChoice) {
    // A reference to the live record, so each later check sees what the calls in between have
    // stored.
    const game::PlayerData& record = game::DataManager::Instance()->Record();
    const engine::SkeletonData& data = *enemy->anim->skeletonData();
    // Looks the sprite up in the skin being worn, by slot and attachment name. A slot the skin
    // leaves bare gives "none", so a missing part fails the comparison instead of being read
    // through a null pointer.
    auto attachment = [&](const char* slot, const char* name) -> std::string {
        const engine::SpriteAttachment* a =
            enemy->anim->skeleton().skin()->GetAttachment(data.FindSlot(slot), name);
        return a ? a->sprite : "none";
    };
    EXPECT_EQ(attachment("head", "head"), "Sprites/dog/boss_1/head") << "dressed from the record on waking";

    enemy->CreateEnermySkin("icon_acc_2", game::ItemType::EnermyAcc, true);
    EXPECT_EQ(record.ENERMY_ACC, "icon_acc_2");
    EXPECT_EQ(attachment("glasses", "glasses"), "Sprites/dog/acc_2/glasses");
    EXPECT_EQ(attachment("head", "head"), "Sprites/dog/boss_1/head");

    // This changes the record alone. Trying on a head afterwards must take the accessory from the
    // record, so acc_1 appears although acc_2 was the last one put on by hand.
    game::DataManager::Instance()->EquipSkin(game::ItemType::EnermyAcc, "acc_1");
    enemy->CreateEnermySkin("boss_2", game::ItemType::EnermySkin, false);
    EXPECT_EQ(record.ENERMY_HEAD, "boss_1") << "tried on, not stored";
    EXPECT_EQ(attachment("head", "head"), "Sprites/dog/boss_2/head");
    EXPECT_EQ(attachment("hat", "hat"), "Sprites/dog/acc_1/hat");
    EXPECT_EQ(Playing(), "main");

    enemy->CreateEnermySkin("boss_9", game::ItemType::EnermySkin, false);
    EXPECT_TRUE(logs.Contains("watcher has no skin boss_9"));
    EXPECT_EQ(attachment("hat", "hat"), "Sprites/dog/acc_1/hat") << "the other half is still worn";
}

}  // namespace
