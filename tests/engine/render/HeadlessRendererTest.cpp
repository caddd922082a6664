/*
 * Compares a run without a display to one with a recording display. Both build the same canvas and
 * label, run three frames and then take the frame's hash. The headless run must put off drawing
 * text until a frame is really taken, and still end with the same hash.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

using Display = engine::SystemsConfig::Display;

struct LabelRun {
    int rendersBeforeTheHash = 0;
    std::string hash;
};

/// Three frames of a canvas with one label, then the hash of the frame.
LabelRun ThreeFramesOfALabel(Display display) {
    engine::Engine engine;
    engine::SystemsConfig config;
    config.display = display;
    config.assetsDir = TIPTOE_ASSETS_DIR;
    engine::EngineSystems systems(engine, config);
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::GameObject::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();
    auto* label = engine::GameObject::Create("label", canvas, engine::GameObject::TransformKind::Rect)
                      ->AddComponent<engine::Text>();
    label->text = "Gold 1 250";
    for (int i = 0; i < 3; ++i)
        engine.Frame(1.0 / 60.0);
    // Values in braces are evaluated from left to right, so the render count is read before
    // `FrameHash` can make the label draw its text.
    LabelRun run{label->cache().renderCount(), systems.FrameHash({540, 960})};
    // Unloads the scenes while the engine and its systems still exist; `canvas` and `label` must
    // not be used afterwards.
    engine.scenes().UnloadAll();
    return run;
}

TEST(HeadlessRendererTest, AHeadlessRunDrawsTextOnlyForAFrameThatIsTakenAndTakesTheSameFrame) {
    const LabelRun headless = ThreeFramesOfALabel(Display::None);
    const LabelRun recorded = ThreeFramesOfALabel(Display::Recorder);
    EXPECT_EQ(headless.rendersBeforeTheHash, 0);
    // The text stays the same over three frames, so it is rendered once and then taken from the
    // label's cache.
    EXPECT_EQ(recorded.rendersBeforeTheHash, 1);
    EXPECT_EQ(headless.hash, recorded.hash);
}

}  // namespace
