/*
 * Runs skeleton components inside an engine with its animation system: made in code, copied from
 * templates, advanced by frames and asked for their draw items. Frames advances time by 1/60 s a
 * frame, so the expected times are frame counts divided by 60. Results are read from the
 * component's state and skeleton, from its draw items or from the system's list of components.
 */
#include <gtest/gtest.h>

#include "TestSkeletons.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

/// An engine with its animation system, and the two test rigs.
class SkeletonComponentTest : public testsupport::EngineFixture {
protected:
    template <class T = SkeletonAnimation>
    T* Make(const char* name, std::shared_ptr<const SkeletonData> data, const char* animation = "move",
            GameObject::TransformKind kind = GameObject::TransformKind::Plain) {
        T* skeleton = GameObject::Create(name, nullptr, kind)->AddComponent<T>();
        // Has to be set before the data, because SetSkeletonData starts the initial animation.
        skeleton->initialAnimation = animation;
        skeleton->SetSkeletonData(std::move(data));
        return skeleton;
    }
    // Needs an entry playing on track 0, since the result of GetCurrent is used unchecked.
    static double TrackTime(SkeletonComponent* s) { return s->state().GetCurrent(0)->trackTime(); }

    // As a member of the derived fixture it is built after the base's engine and destroyed before
    // it.
    AnimationSystem animation{engine};
    std::shared_ptr<const SkeletonData> rig = animtest::Load(animtest::RIG);
    std::shared_ptr<const SkeletonData> pet = animtest::Load(animtest::PET, "Test/pet");
};

TEST_F(SkeletonComponentTest, GlobalTimeScaleZeroFreezesScaledSkeletonsButNotUnscaledOnes) {
    SkeletonAnimation* world = Make("world", rig);
    auto* canvas = Make<SkeletonGraphic>("canvas", rig, "move", GameObject::TransformKind::Rect);
    canvas->useUnscaledTime = true;

    Time::SetTimeScale(0);
    // 30 frames are 0.5 s, which takes the unscaled root halfway along its 10 units.
    Frames(30);
    EXPECT_EQ(TrackTime(world), 0);
    EXPECT_NEAR(TrackTime(canvas), 0.5, 1e-4);
    EXPECT_NEAR(canvas->skeleton().FindBone("root")->x, 5, 1e-3);

    Time::SetTimeScale(1);
    world->timeScale = 2;
    // 15 frames at double speed are 15 / 60 x 2 = 0.5 s, counted from 0 because the skeleton was
    // frozen until now.
    Frames(15);
    EXPECT_NEAR(TrackTime(world), 0.5, 1e-4);
}

TEST_F(SkeletonComponentTest, CopyOfATemplateLoadsItsAssetWearsItsSkinAndDrawsWhereItStands) {
    std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("cat");
    auto* original = prefab->AddComponent<SkeletonAnimation>();
    original->skeletonDataAsset = "Skeletons/cat";
    original->initialSkin = "cat_2";
    original->initialAnimation = "run";
    EXPECT_FALSE(original->valid());  // a template sleeps

    SkeletonAnimation* cat = Instantiate(*original);
    SkeletonAnimation* other = Instantiate(*original);
    ASSERT_TRUE(cat->valid());
    EXPECT_EQ(cat->skeletonData(), other->skeletonData()) << "the data is read once and shared";
    EXPECT_EQ(cat->skeleton().skin()->name(), "cat_2");
    EXPECT_TRUE(cat->state().GetCurrent(0)->loop);

    cat->transform()->SetLocalPosition({5, 0, 0});
    Frames(1);
    std::vector<SkeletonDrawItem> items;
    cat->CollectDrawItems(items);
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](auto& i) { return i.sprite == "Sprites/cat/cat_2/body"; }));
    // The tolerance of 1 leaves room for parts that sit away from the root; an item that ignored
    // the object's position would be about 5 off.
    for (const auto& item : items)
        EXPECT_NEAR(item.world.tx, 5, 1) << item.sprite;
    // The detached template is not in the list, and the copies stand in the order they were made.
    EXPECT_EQ(animation.components(), (std::vector<SkeletonComponent*>{cat, other}));
}

TEST_F(SkeletonComponentTest, MissingAssetIsReportedOnceAndItsCopiesStayEmpty) {
    std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("ghost");
    auto* original = prefab->AddComponent<SkeletonAnimation>();
    original->skeletonDataAsset = "Skeletons/ghost";
    LogCapture capture;
    SkeletonAnimation* a = Instantiate(*original);
    SkeletonAnimation* b = Instantiate(*original);
    // Neither the second copy nor the later frames may log the failure again.
    Frames(2);
    EXPECT_FALSE(a->valid() || b->valid());
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Skeleton data not found: Skeletons/ghost"}));
}

TEST_F(SkeletonComponentTest, SwappingDataInsideACallbackKeepsTheComponentAndItsListeners) {
    SkeletonAnimation* skeleton = Make("pet", rig);
    std::vector<std::string> notes;
    // Make has already started "move", so its start notice is not among the notes.
    skeleton->state().onStart.AddListener(
        [&](TrackEntry& e) { notes.push_back("start:" + e.animationName()); });
    skeleton->state().onEnd.AddListener([&](TrackEntry& e) { notes.push_back("end:" + e.animationName()); });
    skeleton->state().onComplete.AddListener([&](TrackEntry& e) {
        // Keeps the later completion of "main" from swapping the data again.
        if (e.animationName() != "move") return;
        skeleton->initialAnimation = "main";
        // This runs while the state is still sending a notice. The swap ends "move" and starts
        // "main" on the same state, so the listeners added above hear both.
        skeleton->SetSkeletonData(pet);
    });
    // 70 frames are about 1.17 s: past the end of "move" at 1 s, but too short for "main" to
    // complete.
    Frames(70);

    EXPECT_EQ(skeleton->gameObject()->GetComponent<SkeletonAnimation>(), skeleton);
    EXPECT_EQ(skeleton->skeletonData(), pet);
    EXPECT_EQ(skeleton->skeleton().FindBone("arm"), nullptr);
    EXPECT_EQ(skeleton->state().GetCurrent(0)->animationName(), "main");
    EXPECT_EQ(notes, (std::vector<std::string>{"end:move", "start:main"}));
    std::vector<SkeletonDrawItem> items;
    skeleton->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, "Sprites/pet/ear");
}

TEST_F(SkeletonComponentTest, ListenerMayDeactivateItsOwnSkeleton) {
    SkeletonAnimation* bird = Make("bird", rig, "wave");
    SkeletonAnimation* next = Make("next", rig);
    // "wave" completes after 0.5 s, about frame 30, and the ten frames left must not advance it.
    // The tolerance of 0.02 allows one frame more or less. The skeleton after it in the list must
    // not lose a frame, as 1e-3 is far less than 1/60.
    bird->state().onComplete.AddListener([&](TrackEntry&) { bird->gameObject()->SetActive(false); });
    Frames(40);
    EXPECT_EQ(animation.components(), (std::vector<SkeletonComponent*>{next}));
    EXPECT_NEAR(TrackTime(bird), 0.5, 0.02) << "stopped when it went inactive";
    EXPECT_NEAR(TrackTime(next), 40.0 / 60.0, 1e-3) << "the others kept going";
}

TEST_F(SkeletonComponentTest, CanvasSkeletonSpansPixelsPerUnitFromThePivot) {
    auto* graphic = Make<SkeletonGraphic>("preview", rig, "", GameObject::TransformKind::Rect);
    graphic->transform()->SetLocalPosition({100, 200, 0});
    std::vector<SkeletonDrawItem> items;
    graphic->CollectDrawItems(items);
    ASSERT_FALSE(items.empty());
    // The plate's corner, (2, 1) in skeleton units, is 100 canvas units a unit from the pivot.
    Vec2 corner = items[0].world.Apply({0.5f, 0.5f});
    // The first item is the plate, 4 by 2 units and centred on the root, so its corner is at 100 +
    // 2 x 100 = 300 across and 200 + 1 x 100 = 300 up.
    EXPECT_NEAR(corner.x, 300, 1e-3);
    EXPECT_NEAR(corner.y, 300, 1e-3);
}

}  // namespace
}  // namespace engine
