/*
 * Checks how a game singleton is looked up: Instance finds the component or makes a blank one,
 * while Find returns null when there is none. The fixture registers a scene whose loader builds a
 * hub marked 42, so the value tells a scene's hub from a blank one, which holds 0. After a scene
 * is loaded, a frame is run before the result is looked at.
 */
#include <gtest/gtest.h>

#include "game/foundation/Singleton.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

struct Hub : game::Singleton<Hub> {
    int editorValue = 0;
};

class SingletonTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine.scenes().Register("Gameplay", [](engine::Scene&) {
            GameObject::Create("hub")->AddComponent<Hub>()->editorValue = 42;
        });
    }
};

TEST_F(SingletonTest, FindsTheSceneObjectOrMakesABlankOne) {
    Hub* blank = Hub::Instance();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->editorValue, 0);
    EXPECT_EQ(Hub::Instance(), blank);

    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    EXPECT_EQ(Hub::Instance()->editorValue, 42);  // the old one went with its scene
}

TEST_F(SingletonTest, FindNeverMakesOne) {
    EXPECT_EQ(Hub::Find(), nullptr);
    EXPECT_EQ(Hub::Find(), nullptr) << "still none: the first look made nothing";

    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    ASSERT_NE(Hub::Find(), nullptr);
    EXPECT_EQ(Hub::Find()->editorValue, 42);
    EXPECT_EQ(Hub::Instance(), Hub::Find());
}

TEST_F(SingletonTest, TheLastCreatedIsTheInstanceAndTheOtherKeepsRunning) {
    auto* first = GameObject::Create("a")->AddComponent<Hub>();
    auto* second = GameObject::Create("b")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), second);
    EXPECT_TRUE(first->isActiveAndEnabled());
}

TEST_F(SingletonTest, AfterAReloadTheNewSceneObjectIsFoundNeverTheDestroyedOne) {
    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    // A Ref is kept because it can be tested after its object is destroyed, where a raw pointer
    // would dangle.
    engine::Ref<Hub> old = Hub::Instance();
    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_NE(Hub::Instance(), nullptr);
    EXPECT_EQ(Hub::Instance()->editorValue, 42);
}

TEST_F(SingletonTest, SurvivesLoadsWhenAskedTo) {
    auto* keeper = GameObject::Create("keeper");
    keeper->SetActive(false);
    keeper->AddComponent<Hub>()->dontDestroyOnLoad = true;
    keeper->SetActive(true);  // Awake runs now, with the editor value in place
    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    // The raw pointer may be read here only because the keeper outlives the load.
    EXPECT_TRUE(keeper->activeInHierarchy());
}

}  // namespace
