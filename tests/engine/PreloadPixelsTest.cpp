#include <gtest/gtest.h>

#include "engine/EngineSystems.h"
#include "engine/PreloadPixels.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using Display = engine::SystemsConfig::Display;

/// Whether the named sprite of the library has its pixels in memory.
bool Decoded(engine::EngineSystems& systems, const char* name) {
    return systems.render().sprites().Get(name)->texture->decoded();
}

class PreloadPixelsTest : public ::testing::TestWithParam<Display> {};

TEST_P(PreloadPixelsTest, APixelDisplayDecodesEverySpriteOfAHiddenHierarchyAndARecorderNone) {
    engine::Engine engine;
    engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
    engine::SystemsConfig config;
    config.display = GetParam();
    config.assetsDir = TIPTOE_ASSETS_DIR;
    engine::EngineSystems systems(engine, config);

    engine::GameObject* root = engine::GameObject::Create("kind");
    root->SetActive(false);
    root->AddComponent<engine::SpriteRenderer>()->SetSprite("Sprites/cat");
    engine::GameObject::Create("body", root)->AddComponent<engine::SkeletonAnimation>()->skeletonDataAsset =
        "Skeletons/cat";
    engine::PreloadPixels(*root);

    const bool pixels = GetParam() == Display::Offscreen;
    EXPECT_EQ(Decoded(systems, "Sprites/cat"), pixels);
    EXPECT_EQ(Decoded(systems, "Sprites/cat/shadow"), pixels);
    EXPECT_EQ(Decoded(systems, "Sprites/cat/rocket"), pixels);
    engine.scenes().UnloadAll();
}

INSTANTIATE_TEST_SUITE_P(Displays, PreloadPixelsTest, ::testing::Values(Display::Offscreen, Display::None),
                         [](const auto& info) { return info.param == Display::Offscreen ? "Offscreen" : "None"; });

}  // namespace
