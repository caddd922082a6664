/*
 * Runs the engine frame by frame against a recording renderer and checks the draw calls it
 * receives: their order, what is left out, their geometry, and when a frame is not drawn at all.
 * Tests set up objects, call Frames, then read renderer.calls, which holds the calls of the last
 * frame drawn. The screen is 540 x 960 pixels with the world's origin at its centre (270, 480);
 * world y points up and screen y down.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "support/RenderFixture.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::SpriteRenderer;

namespace {

class RenderSystemTest : public testsupport::RenderFixture {
protected:
    void SetUp() override {
        auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
        // This is half the height of the view in world units, so 960 / (2 * 4.8) gives the 100
        // pixels to a unit that the expected positions below rely on.
        camera->orthographicSize = 4.8f;
    }

    /// A sprite identified in the recording by its red channel.
    SpriteRenderer* MakeSprite(uint8_t tag, int order, float z = 0) {
        auto* go = GameObject::Create("sprite");
        go->transform()->SetPosition({0, 0, z});
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Sprites/crate");
        sprite->sortingOrder = order;
        // The division by 255 is undone when the colour becomes bytes, so tag 9 is recorded as red
        // 9 and DrawnTags can read it back.
        sprite->color = {tag / 255.0f, 1, 1, 1};
        return sprite;
    }

    std::vector<int> DrawnTags() const {
        std::vector<int> tags;
        for (const auto& call : renderer.calls)
            tags.push_back(call.color.r);
        return tags;
    }
};

TEST_F(RenderSystemTest, WorldDrawsBySortingOrderThenDepthThenEnableOrder) {
    MakeSprite(1, 5);
    MakeSprite(2, -1);
    MakeSprite(3, 5, 2);  // farther away: before tag 1 in the same order
    MakeSprite(4, 0);
    MakeSprite(5, 5);
    Frames(1);
    // Order -1 and then 0 come first, tags 2 and 4. Three sprites share order 5: tag 3 is farthest
    // at z 2, then 1 and 5, at equal depth, keep the order they were enabled in.
    EXPECT_EQ(DrawnTags(), (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(renderer.presentCount, 1);
}

TEST_F(RenderSystemTest, ADisplayStillShowingTheLastFrameIsDrawnOnlyOnceAPixelOfItChanges) {
    renderer.keepsLastFrame = true;
    SpriteRenderer* sprite = MakeSprite(1, 0);
    Frames(3);
    EXPECT_EQ(renderer.presentCount, 1);
    // 100 pixels to a world unit: a fifth of a pixel shows nothing new, a pixel and more does.
    sprite->transform()->SetPosition({0.002f, 0, 0});
    Frames(1);
    EXPECT_EQ(renderer.presentCount, 1);
    sprite->transform()->SetPosition({0.012f, 0, 0});
    Frames(1);
    EXPECT_EQ(renderer.presentCount, 2);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1})) << "the whole frame is drawn";
    sprite->color = {2 / 255.0f, 1, 1, 1};
    Frames(1);
    EXPECT_EQ(renderer.presentCount, 3);
    renderer.keepsLastFrame = false;  // uncovered, resized
    Frames(2);
    // Nothing moved, but the display no longer holds the last frame, so both frames are presented:
    // 3 + 2 = 5.
    EXPECT_EQ(renderer.presentCount, 5);
    // Two of the first three frames and the one after the tiny move were skipped.
    EXPECT_EQ(renderSystem.unchangedFrames(), 3);
}

TEST_F(RenderSystemTest, CanvasDrawsAfterTheWorldWhateverItsOrder) {
    engine::Canvas* canvas = MakeCanvas();
    canvas->sortingOrder = -100;
    auto* image =
        MakeBox("image", canvas->gameObject(), {}, {100, 100})->gameObject()->AddComponent<engine::Image>();
    image->color = {9 / 255.0f, 1, 1, 1};
    MakeSprite(1, 100);
    Frames(1);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 9}));
}

TEST_F(RenderSystemTest, InactiveDisabledAndMissingSpritesDrawNothing) {
    MakeSprite(1, 0)->gameObject()->SetActive(false);
    MakeSprite(2, 0)->SetEnabled(false);
    MakeSprite(3, 0)->SetSprite("Sprites/no_such_sprite");
    MakeSprite(4, 0)->transform()->SetPosition({50, 0, 0});  // off screen
    MakeSprite(5, 0);
    Frames(1);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{5}));
}

TEST(RenderSystemJoining, DrawablesEnabledBeforeTheSystemExistsJoinItAndOutliveIt) {
    engine::Engine engine;
    GameObject::Create("camera")->AddComponent<engine::Camera>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    // Declared outside the block so that it outlives the system and can still be asked for its
    // frame count.
    engine::NullRenderer renderer;
    {
        engine::RenderSystem system(engine, &renderer, TIPTOE_ASSETS_DIR);
        sprite->SetSprite("Sprites/coin");
        engine.Frame(1.0 / 60);
        EXPECT_EQ(renderer.calls.size(), 1u);
    }
    // The system is gone; leaving it and coming back must not reach for it.
    sprite->gameObject()->SetActive(false);
    sprite->gameObject()->SetActive(true);
    engine.Frame(1.0 / 60);
    // The frame run after the system's end reached no renderer, so the count stays at the one
    // frame drawn inside the block.
    EXPECT_EQ(renderer.frameCount, 1);
}

TEST_F(RenderSystemTest, SpriteQuadFollowsPivotFlipAndPixelsPerUnit) {
    SpriteRenderer* sprite = MakeSprite(1, 0);  // crate: 120 x 128 px, 1.2 x 1.28 units
    sprite->transform()->SetPosition({1, 1, 0});
    sprite->flipX = true;
    Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& call = renderer.calls[0];
    // World (1, 1) is screen (270 + 100, 480 - 100) = (370, 380). The pivot is the sprite's
    // centre, so the corner lies half of 120 x 128 pixels before it.
    EXPECT_FLOAT_EQ(call.bounds.x, 370 - 60);
    EXPECT_FLOAT_EQ(call.bounds.y, 380 - 64);
    EXPECT_FLOAT_EQ(call.bounds.width, 120);
    EXPECT_FLOAT_EQ(call.bounds.height, 128);
    // The bottom-left corner shows the texture's right edge when flipped.
    EXPECT_FLOAT_EQ(call.vertices[0].uv.x, 1);
    EXPECT_FLOAT_EQ(call.vertices[0].uv.y, 1);
}

TEST_F(RenderSystemTest, MeshDrawsItsTrianglesAndRefusesBadIndices) {
    auto* mesh = GameObject::Create("cone")->AddComponent<engine::MeshRenderer>();
    mesh->vertices = {
        {{0, 0}, Color{1, 0, 0, 0.5f}}, {{1, 0}, Color{1, 0, 0, 0.5f}}, {{0, 1}, Color{1, 0, 0, 0.5f}}};
    mesh->AddTriangle(0, 1, 2);
    Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].color, (Color32{255, 0, 0, 128}));
    // The legs of the triangle are one unit, or 100 pixels, long.
    EXPECT_FLOAT_EQ(renderer.calls[0].Area(), 100 * 100 / 2.0f);

    // Index 3 is past the last of the three vertices. The whole mesh is then left out, including
    // its first, valid triangle.
    mesh->AddTriangle(0, 2, 3);
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(RenderSystemTest, WorldTextSitsOnItsPositionByItsAlignment) {
    auto* label = GameObject::Create("label")->AddComponent<engine::TextRenderer>();
    label->text = "Boo";
    label->transform()->SetPosition({1, -1, 0});  // screen (370, 580)
    Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    ASSERT_NE(renderer.calls[0].texture, nullptr);
    // By default the text is centred on its position.
    EXPECT_NEAR(renderer.calls[0].bounds.center().x, 370, 0.5f);
    EXPECT_NEAR(renderer.calls[0].bounds.center().y, 580, 0.5f);

    label->alignment = engine::TextAnchor::LowerLeft;
    Frames(1);
    EXPECT_FLOAT_EQ(renderer.calls[0].bounds.x, 370);
    // Screen y grows downwards, so the lower edge of the text is max().y.
    EXPECT_FLOAT_EQ(renderer.calls[0].bounds.max().y, 580);
}

TEST_F(RenderSystemTest, SafeAreaIsTheWholeScreenUntilSet) {
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 540, 960}));
    renderSystem.SetSafeArea(engine::Rect{0, 90, 540, 800});
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 90, 540, 800}));
    renderSystem.SetSafeArea(std::nullopt);
    // With no safe area set, the answer follows the output size, so a resize shows at once.
    renderer.SetOutputSize({600, 1000});
    EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 600, 1000}));
    EXPECT_EQ(engine::Screen::width(), 600);
}

}  // namespace
