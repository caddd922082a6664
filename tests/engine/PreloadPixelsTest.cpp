/*
 * Builds an inactive hierarchy with one sprite renderer and one skeleton, preloads it, and looks
 * at where the pixels ended up. It runs once for each display kind, because the right outcome
 * depends on the renderer behind it.
 */
#include <gtest/gtest.h>

#include "engine/EngineSystems.h"
#include "engine/PreloadPixels.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using Display = engine::SystemsConfig::Display;

/// Whether the named sprite of the library has its pixels in memory.
bool Decoded(engine::EngineSystems& systems, const char* name) {
    // The name must be one the library can find, since its sprite is dereferenced directly.
    return systems.render().sprites().Get(name)->texture->decoded();
}

class PreloadPixelsTest : public ::testing::TestWithParam<Display> {};

TEST_P(PreloadPixelsTest, APixelDisplayUploadsEverySpriteOfAHiddenHierarchyAndARecorderDecodesNone) {
    engine::Engine engine;
    engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
    engine::SystemsConfig config;
    config.display = GetParam();
    config.assetsDir = TIPTOE_ASSETS_DIR;
    engine::EngineSystems systems(engine, config);

    engine::GameObject* root = engine::GameObject::Create("kind");
    // Switched off before anything is attached, so the child is inactive through its parent too.
    // Preloading must reach both without waking them.
    root->SetActive(false);
    root->AddComponent<engine::SpriteRenderer>()->SetSprite("Sprites/cat");
    engine::GameObject::Create("body", root)->AddComponent<engine::SkeletonAnimation>()->skeletonDataAsset =
        "Skeletons/cat";
    engine::PreloadPixels(*root);

    // A pixel display uploads them at once, so their decoded copies are given back; a recorder
    // decodes nothing.
    auto* uploads = dynamic_cast<engine::SdlRenderer*>(systems.render().renderer());
    EXPECT_EQ(uploads != nullptr, GetParam() == Display::Offscreen);
    if (uploads) {
        // A lower bound, so that adding art to the cat does not break the test.
        EXPECT_GE(uploads->uploadedTextureCount(), 3u);
    }
    EXPECT_FALSE(Decoded(systems, "Sprites/cat"));
    EXPECT_FALSE(Decoded(systems, "Sprites/cat/shadow"));
    EXPECT_FALSE(Decoded(systems, "Sprites/cat/rocket"));
    // The systems are declared after the engine and so are destroyed before it. Unloading here
    // lets the components go while the systems they use still exist.
    engine.scenes().UnloadAll();
}

INSTANTIATE_TEST_SUITE_P(Displays, PreloadPixelsTest, ::testing::Values(Display::Offscreen, Display::None),
                         [](const auto& info) { return info.param == Display::Offscreen ? "Offscreen" : "None"; });

}  // namespace
