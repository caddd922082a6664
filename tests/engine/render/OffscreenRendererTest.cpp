/*
 * Checks the renderer that draws into memory by reading back the pixels it produced. The tests
 * begin a frame, draw triangles and read the pixels; calling `Present` as well lets them observe
 * when texture uploads are dropped and when a stretched copy is made. They cover blending,
 * tinting, clipping, shared triangle edges and colour gradients. The last test goes through the
 * whole scene instead, saving a screenshot to a file and loading it again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using engine::Color;
using engine::Color32;
using engine::OffscreenRenderer;
using engine::PixelBuffer;
using engine::Vertex;

namespace {

// Draws an axis-aligned rectangle as two triangles that share a diagonal, with the whole texture
// spread over it. Vertices start at (x0, y0) and go round.
void DrawQuad(engine::Renderer& renderer, float x0, float y0, float x1, float y1, Color32 color,
              const engine::Texture* texture = nullptr) {
    Vertex quad[4] = {{{x0, y0}, color, {0, 0}},
                      {{x1, y0}, color, {1, 0}},
                      {{x1, y1}, color, {1, 1}},
                      {{x0, y1}, color, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, quad, indices);
}

TEST(OffscreenRendererTest, ColouredQuadReadsBackWithBlending) {
    auto renderer = OffscreenRenderer::Create({64, 48});
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (engine::SizeInt{64, 48}));
    renderer->BeginFrame(Color{0, 0, 1, 1});
    DrawQuad(*renderer, 10, 10, 30, 20, {255, 0, 0, 255});
    DrawQuad(*renderer, 40, 10, 60, 20, {255, 0, 0, 128});  // half over the blue
    PixelBuffer pixels;
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    EXPECT_EQ(pixels.At(20, 15), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(5, 5), (Color32{0, 0, 255, 255}));
    // Alpha 128 is about 0.502, so red comes to 255 * 0.502 = 128 and the blue beneath keeps the
    // other 127. The tolerance leaves room for rounding.
    Color32 blended = pixels.At(50, 15);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 127, 2);
}

TEST(OffscreenRendererTest, TexturedTrianglesAndClipping) {
    auto renderer = OffscreenRenderer::Create({32, 32});
    ASSERT_TRUE(renderer);
    // A 2 x 1 texture: green on the left, white on the right.
    const uint8_t texels[] = {0, 255, 0, 255, 255, 255, 255, 255};
    auto texture = engine::Texture::FromPixels(2, 1, texels);
    ASSERT_TRUE(texture);
    renderer->BeginFrame(Color::Black());
    const engine::RectInt clip{0, 0, 32, 16};
    renderer->SetClipRect(&clip);
    DrawQuad(*renderer, 0, 0, 32, 32, {255, 0, 255, 255}, texture.get());  // tinted magenta
    PixelBuffer pixels;
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    // Tinting multiplies channel by channel: green has no red or blue, and magenta has no green,
    // so nothing is left. The samples at x = 4 and x = 28 are far from the seam at x = 16, where
    // filtering could mix the two texels.
    EXPECT_EQ(pixels.At(4, 4), (Color32{0, 0, 0, 255}));       // green times magenta
    EXPECT_EQ(pixels.At(28, 4), (Color32{255, 0, 255, 255}));  // white times magenta
    EXPECT_EQ(pixels.At(28, 24), (Color32{0, 0, 0, 255}));     // clipped away
}

TEST(OffscreenRendererTest, UploadsGoOnceTheirTextureIsGone) {
    auto renderer = OffscreenRenderer::Create({16, 16});
    ASSERT_TRUE(renderer);
    const uint8_t texel[] = {255, 255, 255, 255};
    auto texture = engine::Texture::FromPixels(1, 1, texel);
    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, 0, 0, 8, 8, {255, 255, 255, 255}, texture.get());
    DrawQuad(*renderer, 8, 8, 16, 16, {255, 255, 255, 255}, texture.get());
    renderer->Present();
    // Two quads with the same texture share one upload.
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
    texture.reset();  // as when a label's text changes
    // The upload is dropped during `Present`, once the texture has been released, so the count is
    // read after this call.
    renderer->Present();
    EXPECT_EQ(renderer->uploadedTextureCount(), 0u);
}

TEST(OffscreenRendererTest, TranslucentFanBlendsEachPixelOnceAndInterpolatesColours) {
    auto renderer = OffscreenRenderer::Create({100, 100});
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(Color::Black());
    // A fan of thin triangles round (50, 10), like a vision cone, at half opacity.
    std::vector<Vertex> fan{{{50, 10}, {255, 255, 255, 128}, {}}};
    std::vector<int> indices;
    // Makes 41 rim points from 30 to 150 degrees in steps of 3. Vertex 0 is the centre, so after
    // the push at step i the previous rim point is vertex i and the new one is i + 1. The first
    // step has no earlier point and adds no triangle.
    for (int i = 0; i <= 40; ++i) {
        float angle = (30 + 120 * i / 40.0f) * engine::math::DEG_TO_RAD;
        fan.push_back({{50 + 90 * std::cos(angle), 10 + 90 * std::sin(angle)}, {255, 255, 255, 128}, {}});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer->DrawTriangles(nullptr, fan, indices);
    PixelBuffer pixels;
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    int covered = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            uint8_t r = pixels.At(x, y).r;
            // White at alpha 128 over black gives 128. A pixel on a shared edge that was drawn by
            // both neighbours would be blended twice and come out near 192.
            ASSERT_TRUE(r == 0 || r == 128) << "pixel " << x << "," << y << " is " << int(r);
            covered += r == 128;
        }
    }
    // An empty picture would pass the loop above, so a minimum of covered pixels is needed as
    // well.
    EXPECT_GT(covered, 3000);

    // One triangle from red to blue: each corner keeps its own colour.
    renderer->BeginFrame(Color::Black());
    // Along the top edge the share of blue is x / 100. At x = 50 red is about half of 255, near
    // 128; at x = 90 blue is about 0.9 * 255 = 230.
    const Vertex gradient[3] = {
        {{0, 0}, {255, 0, 0, 255}, {}}, {{100, 0}, {0, 0, 255, 255}, {}}, {{0, 100}, {255, 0, 0, 255}, {}}};
    const int one[3] = {0, 1, 2};
    const engine::RectInt clip{0, 0, 100, 50};
    renderer->SetClipRect(&clip);
    renderer->DrawTriangles(nullptr, gradient, one);
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    EXPECT_GT(pixels.At(2, 2).r, 245);
    EXPECT_GT(pixels.At(90, 2).b, 220);
    EXPECT_NEAR(pixels.At(50, 2).r, 128, 6);
    // The point lies inside the triangle, since 5 + 60 is less than 100, so the clip at y = 50 is
    // what keeps it black.
    EXPECT_EQ(pixels.At(5, 60), (Color32{0, 0, 0, 255}));  // below the clip
}

struct StretchCase {
    const char* name;
    bool flipX, flipY;
    Color32 tint;
    bool opaque;
    /// SDL mirrors a stretched texture through a blender of its own, which rounds apart.
    int tolerance;
};

class StretchedCopyTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchedCopyTest, LooksAsSdlsOwnStretchOnceTheSizeHolds) {
    // Drawn on two frames at one size, the second time from the stretched copy.
    const StretchCase& c = GetParam();
    auto renderer = OffscreenRenderer::Create({40, 30});
    ASSERT_TRUE(renderer);
    // A 7 x 5 texture of every colour, half of it translucent unless the case is opaque.
    std::vector<uint8_t> texels;
    // Products above 255 wrap round in the byte, which scatters the blue values. Unless the case
    // is opaque, even texels get alpha 90 and odd ones 255, so neighbours differ in opacity.
    for (int i = 0; i < 7 * 5; ++i)
        texels.insert(texels.end(),
                      {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i * 5),
                       static_cast<uint8_t>(i * 31), static_cast<uint8_t>(i % 2 || c.opaque ? 255 : 90)});
    auto texture = engine::Texture::FromPixels(7, 5, texels);
    ASSERT_TRUE(texture);
    // A flip swaps the ends of a texture axis: `u0` becomes 1, and the opposite side uses 1 - u0 =
    // 0.
    const float u0 = c.flipX ? 1.0f : 0.0f, v0 = c.flipY ? 1.0f : 0.0f;
    // The edges lie between whole pixels, so the stretched copy must also round its position and
    // its 31 x 18 size the same way.
    const Vertex quad[4] = {{{2.4f, 21.7f}, c.tint, {u0, 1 - v0}},
                            {{2.4f, 3.7f}, c.tint, {u0, v0}},
                            {{33.4f, 3.7f}, c.tint, {1 - u0, v0}},
                            {{33.4f, 21.7f}, c.tint, {1 - u0, 1 - v0}}};
    PixelBuffer frames[2];
    // The pixels are read before `Present` ends the frame. The first frame then serves as the
    // reference for the second.
    for (PixelBuffer& frame : frames) {
        renderer->BeginFrame(Color{0.2f, 0.4f, 0.6f, 1});
        renderer->DrawTriangles(texture.get(), quad, engine::QUAD_INDICES);
        ASSERT_TRUE(renderer->ReadPixels(frame));
        renderer->Present();
    }
    // Both frames use the same size, so one copy is enough.
    EXPECT_EQ(renderer->scaledCopyCount(), 1u);
    // `i` counts bytes: i / 4 is the pixel, and with rows of 40 pixels the message turns it into a
    // column and a row.
    for (size_t i = 0; i < frames[0].rgba.size(); ++i)
        ASSERT_NEAR(frames[1].rgba[i], frames[0].rgba[i], c.tolerance)
            << "pixel " << i / 4 % 40 << "," << i / 4 / 40;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchedCopyTest,
    ::testing::Values(StretchCase{"Plain", false, false, {255, 255, 255, 255}, false, 0},
                      StretchCase{"Tinted", false, false, {200, 120, 255, 160}, false, 0},
                      StretchCase{"Opaque", false, false, {255, 255, 255, 255}, true, 0},
                      StretchCase{"OpaqueFaded", false, false, {255, 200, 255, 160}, true, 0},
                      StretchCase{"MirroredAcross", true, false, {255, 255, 255, 255}, false, 2},
                      StretchCase{"MirroredBoth", true, true, {255, 255, 255, 200}, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Assumes four bytes per pixel in r, g, b, a order.
Color32 TexelAt(const engine::Texture& texture, int x, int y) {
    const SDL_Surface* surface = texture.surface();
    const auto* p =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

using ScreenshotTest = testsupport::EngineFixture;

TEST_F(ScreenshotTest, WritesThePngOfTheCurrentSceneWithoutADisplay) {
    // Supplies the 90 x 160 size that the saved picture is expected to have.
    engine::NullRenderer unused{{90, 160}};
    engine::RenderSystem system(engine, &unused, TIPTOE_ASSETS_DIR);
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0.5f, 0, 1};
    auto* coin = engine::GameObject::Create("coin")->AddComponent<engine::SpriteRenderer>();
    coin->SetSprite("Sprites/coin");
    coin->transform()->SetLocalScale({4, 4, 1});

    std::filesystem::path file = std::filesystem::temp_directory_path() / "tiptoe_screenshot_test.png";
    ASSERT_TRUE(engine::SaveScreenshot(system, file));
    auto written = engine::Texture::Load(file);
    // The picture is already in memory, so the file is removed before the checks, and a failed one
    // leaves nothing behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), 90);
    EXPECT_EQ(written->height(), 160);
    // The corner shows the camera's background, the middle the coin's gold.
    EXPECT_EQ(TexelAt(*written, 2, 2), (Color32{0, 128, 0, 255}));
    // The coin was never moved from the origin, so it covers the middle of the screen; its scale
    // of 4 makes it large enough to sample.
    Color32 middle = TexelAt(*written, 45, 78);
    EXPECT_GT(middle.r, 200);
    EXPECT_GT(middle.g, 150);
    EXPECT_LT(middle.b, 100);
}

}  // namespace
