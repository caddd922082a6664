/*
 * Covers switching scenes by name: immediate requests, background loads, objects kept across a
 * switch and unknown names. SetUp registers two builder functions, and the engine runs the
 * matching one when a switch takes place. LoadScene merely asks for the switch, so tests run a
 * frame before looking at the new scene.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct Marker : engine::Behaviour {};

class SceneTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine.scenes().Register("Gameplay", [this](engine::Scene&) {
            // Counts how often the scene was really built, as opposed to requested.
            ++builds;
            GameObject::Create("hub")->AddComponent<Marker>();
        });
        engine.scenes().Register("Start", [](engine::Scene&) { GameObject::Create("loading"); });
    }
    int builds = 0;
};

TEST_F(SceneTest, ReloadingGivesFreshObjectsAndOldRefsReadEmpty) {
    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    // Held as a Ref because the object is destroyed by the second load, after which a raw pointer
    // would dangle.
    Ref<Marker> first = engine::FindObjectOfType<Marker>();
    ASSERT_TRUE(first);

    engine.scenes().LoadScene("Gameplay");
    EXPECT_TRUE(first);  // the switch happens at the end of the frame
    Frames(1);
    EXPECT_FALSE(first);
    Marker* second = engine::FindObjectOfType<Marker>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Gameplay");
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesAndStaysFindable) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child", keeper);
    auto* marker = child->AddComponent<Marker>();
    engine.scenes().DontDestroyOnLoad(child);  // moves the whole root
    GameObject* doomed = GameObject::Create("doomed");
    Ref<GameObject> doomedRef(doomed);

    engine.scenes().LoadScene("Start");
    Frames(1);
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeper->activeInHierarchy());
    // The Start scene creates no Marker, so the one found must be the one that was kept.
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), marker);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivationToBeAllowed) {
    auto op = engine.scenes().LoadSceneAsync("Gameplay");
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(op->isDone);
    // Progress stops at 0.9 while activation is held back, and the builder has not run yet.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
    Frames(1);
    // A refused load leaves the scene that was active before any load in place.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Untitled");
}

}  // namespace
