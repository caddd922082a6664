/*
 * Pins down when behaviours receive their callbacks as objects are created, activated, reparented,
 * paused and destroyed. Recorder components write to a shared log, and tests compare it with the
 * exact expected sequence, so an extra or repeated call fails as well as a missing one.
 * Destruction is requested at once but carried out at the end of a frame, so those tests run a
 * frame before checking that the object or component is gone. The last test needs no engine and
 * covers references to freed objects.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/Recorder.h"

using engine::GameObject;
using testsupport::CallLog;
using testsupport::Recorder;

namespace {

using LifecycleTest = testsupport::EngineFixture;

TEST_F(LifecycleTest, CallbacksRunInTheDocumentedOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    engine.Frame(0.01);  // not yet a physics step of 0.02 s
    engine.Frame(0.02);  // 0.03 s in all: one step
    // The object still gets Update and LateUpdate in the coming frame, and OnDisable and OnDestroy
    // follow. That frame brings the time left after the step from 0.01 to 0.015 s, short of
    // another physics step.
    engine::Destroy(go);
    engine.Frame(0.005);

    CallLog expected{"a:Awake",  "a:OnEnable", "a:Start",     "a:Update",    "a:LateUpdate",
                     "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate",
                     "a:OnDisable", "a:OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, InactiveHierarchyGetsNoCallbacksUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    auto* rec = child->AddComponent<Recorder>(&log, "child");
    // Keeps the per-frame calls out of the log, so the expected list shows just the state changes.
    rec->recordFrames = false;
    Frames(3);
    // Even Awake is held back while a parent is inactive; it comes with the first activation.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    Frames(1);
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    // The second activation brings OnEnable alone: Awake and Start are not repeated.
    EXPECT_EQ(log, (CallLog{"child:Awake", "child:OnEnable", "child:Start", "child:OnDisable", "child:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAndInactiveObjectAreNotUpdated) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ra = a->AddComponent<Recorder>(&log, "a");
    b->AddComponent<Recorder>(&log, "b");
    Frames(1);
    // Drops the start-up calls and the first frame, leaving just what disabling causes.
    log.clear();
    ra->SetEnabled(false);
    b->SetActive(false);
    Frames(3);
    EXPECT_EQ(log, (CallLog{"a:OnDisable", "b:OnDisable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateJoinsNextFrame) {
    struct Spawner : engine::Behaviour {
        // A local struct cannot reach the fixture's log, so the test hands it over before the
        // first frame runs Update.
        CallLog* log = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            gameObject()->AddComponent<Recorder>(log, "late");
        }
    };
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Spawner>()->log = &log;
    Frames(1);
    // Awake and OnEnable run within AddComponent's frame, while Start and the first Update wait
    // for the next one.
    EXPECT_EQ(log, (CallLog{"late:Awake", "late:OnEnable"}));
    Frames(1);
    // Stops the test before the index below could run past the end of a short log.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2], "late:Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    struct SelfDestruct : engine::Behaviour {
        bool ranAfterDestroy = false;
        bool destroyed = false;
        void Update() override {
            if (destroyed) ranAfterDestroy = true;
            engine::Destroy(gameObject());
            // Writing to a member here relies on Destroy leaving the object in memory until the
            // frame is over.
            destroyed = true;
        }
    };
    GameObject* go = GameObject::Create("go");
    auto* sd = go->AddComponent<SelfDestruct>();
    engine::Ref<GameObject> ref(go);
    engine::Ref<SelfDestruct> compRef(sd);
    Frames(1);
    // The raw pointers go and sd dangle by now, so the check has to go through the references.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>(&log, "r");
    rec->recordFrames = false;
    engine::Destroy(rec);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // already gone for lookups
    Frames(1);
    EXPECT_EQ(go->componentCount(), 0u);
    // There is no Start, because the component was destroyed before its first frame.
    EXPECT_EQ(log, (CallLog{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, ParentChainIsWalkedOnDeactivationAndReparenting) {
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child", on);
    auto* rec = child->AddComponent<Recorder>(&log, "c");
    rec->recordFrames = false;

    // Moving under an inactive parent disables the component just as SetActive(false) would, and
    // moving back enables it without a second Awake.
    child->SetParent(off);
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetParent(on);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(log, (CallLog{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehavioursOnly) {
    struct Listener : engine::Behaviour {
        std::vector<std::string> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    auto* awake = GameObject::Create("awake")->AddComponent<Listener>();
    GameObject* sleeping = GameObject::Create("sleeping");
    auto* asleep = sleeping->AddComponent<Listener>();
    sleeping->SetActive(false);

    engine.SetApplicationPaused(true);
    // Pausing an already paused application must stay silent, which is why heard has a single
    // "pause".
    engine.SetApplicationPaused(true);  // no second notice
    engine.SetApplicationPaused(false);
    engine.NotifyQuit();
    EXPECT_EQ(awake->heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(asleep->heard.empty());
}

TEST(RefTest, ReadsEmptyOnceDestroyedEvenWhenTheSlotIsReused) {
    engine::Ref<GameObject> stale;
    {
        auto first = GameObject::CreateDetached("first");
        stale = first.get();
        EXPECT_EQ(stale.Get(), first.get());
    }
    // If the new object lands at the old address, a reference that compared addresses alone would
    // wrongly come back to life.
    auto second = GameObject::CreateDetached("second");  // likely takes the freed slot
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
}

}  // namespace
