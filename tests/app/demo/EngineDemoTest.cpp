/*
 * Loads the demo scene into an engine whose display only records, runs it for half a second and
 * then looks at what the scene has become. One test measures the cone against the boxes in its
 * way, the other checks that particles, drawing and the button work. Both start from Find, which
 * sees root objects only; deeper objects are looked up from their root by path.
 */
#include <gtest/gtest.h>

#include "app/demo/ConeCaster.h"
#include "app/demo/Demos.h"
#include "app/demo/EngineDemo.h"
#include "engine/EngineSystems.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

/// The demo scene loaded into an engine with the run's systems, drawing into a null renderer.
class EngineDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
        RegisterDemoScenes(engine.scenes());
        // A fatal failure in SetUp skips the test body, so the tests can use the active scene
        // without checking it.
        ASSERT_TRUE(engine.scenes().LoadScene(ENGINE_DEMO));
        // Half a second of frames gives the particle systems time to emit.
        for (int i = 0; i < 30; ++i)
            engine.Frame(1.0 / 60.0);
    }
    engine::GameObject* Find(const char* name) {
        engine::Scene* scene = engine.scenes().activeScene();
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            if (scene->GetRoot(i)->name == name) return scene->GetRoot(i);
        }
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse: the log is there before the engine
    // and outlives it, and the systems, which refer to the engine, go first.
    engine::LogCapture log;  ///< art still being drawn is reported, not printed
    engine::Engine engine;
    engine::EngineSystems systems{engine, {.display = engine::SystemsConfig::Display::Recorder,
                                           .assetsDir = TIPTOE_ASSETS_DIR}};
};

TEST_F(EngineDemoTest, TheConeEndsOnTheBoxesItMeetsAndReachesFullLengthElsewhere) {
    engine::GameObject* eye = Find("Cone");
    ASSERT_NE(eye, nullptr);
    auto* mesh = eye->GetComponent<engine::MeshRenderer>();
    // The apex and 101 ray ends make 102 vertices; the fan between neighbouring rays has 100
    // triangles, so 300 indices.
    ASSERT_EQ(mesh->vertices.size(), 102u);
    ASSERT_EQ(mesh->indices.size(), 300u);

    std::vector<engine::BoxCollider2D*> boxes;
    engine::Scene* scene = engine.scenes().activeScene();
    for (size_t i = 0; i < scene->rootCount(); ++i)
        scene->GetRoot(i)->GetComponentsInChildren(boxes);
    ASSERT_EQ(boxes.size(), 2u);
    auto onBox = [&](engine::Vec2 p) {
        for (engine::BoxCollider2D* box : boxes) {
            // Undoing the box's transform turns even a rotated box into an upright one around the
            // origin, where half its size is the limit on each axis.
            engine::Vec2 local = box->transform()->WorldMatrix().Inverse().Apply(p);
            if (std::abs(local.x) <= box->size.x * 0.5f + 1e-3f &&
                std::abs(local.y) <= box->size.y * 0.5f + 1e-3f)
                return true;
        }
        return false;
    };
    const engine::Vec2 origin = eye->transform()->position().xy();
    const float reach = eye->GetComponent<ConeCaster>()->reach;
    int stopped = 0;
    for (size_t i = 1; i < mesh->vertices.size(); ++i) {
        engine::Vec2 end = eye->transform()->TransformPoint(mesh->vertices[i].position);
        // The margin keeps rounding from counting a ray of full length as stopped.
        if ((end - origin).Length() < reach - 1e-3f) {
            EXPECT_TRUE(onBox(end)) << "ray " << i << " stopped in the open";
            ++stopped;
        }
    }
    // 11 to 79 of the 101 rays must be stopped, so both stopped and free rays occur.
    EXPECT_GT(stopped, 10);
    EXPECT_LT(stopped, 80);
}

TEST_F(EngineDemoTest, SkeletonEffectsAndButtonAreAlive) {
    engine::GameObject* cat = Find("Cat");
    ASSERT_NE(cat, nullptr);
    auto* skeleton = cat->GetComponent<engine::SkeletonRenderer>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->sortingOrder, 10);
    EXPECT_GT(Find("Coins")->GetComponent<engine::ParticleSystem>()->particleCount(), 5u);
    engine::GameObject* canvas = Find("Canvas");
    EXPECT_GT(canvas->Find("Stars")->GetComponent<engine::UIParticleSystem>()->particleCount(), 5u);

    auto* renderer = dynamic_cast<engine::NullRenderer*>(systems.render().renderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_GT(renderer->calls.size(), 15u);

    auto* button = canvas->Find("Play")->GetComponent<engine::Button>();
    auto* count = canvas->Find("TopBar/Count")->GetComponent<engine::Text>();
    // No frame runs between press and check, so the handler has to change the text at once.
    button->Press();
    EXPECT_EQ(count->text, "Pressed 1 time");
    button->Press();
    EXPECT_EQ(count->text, "Pressed 2 times");
}

}  // namespace
}  // namespace app
