/*
 * Draws quads through small offscreen renderers and checks how many textures, and how many bytes
 * of them, stay uploaded. Each frame runs BeginFrame, the draws, then Present, and the counts are
 * mostly read after Present because by then the budget has been applied. Reading pixels back
 * between the draws and Present shows that an upload also holds the right picture. Where picture
 * quality matters, two renderers draw the same thing, one of them allowed to upload halved
 * pictures, and their frames are compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Color32;
using engine::OffscreenRenderer;
using engine::PixelBuffer;
using engine::Vertex;

namespace {

// A picture from a file, 160 x 140. Being from a file matters: its pixels can be given back and
// read again, and it may be uploaded halved, unlike those made by Plain.
const std::filesystem::path CAT = std::filesystem::path(TIPTOE_ASSETS_DIR) / "Sprites" / "cat.png";

// Corners run clockwise from the top-left and the two triangles share the diagonal 0-2. The UVs
// span the whole texture, so the ratio of texture size to quad size is the scale at which it is
// drawn.
void DrawQuad(engine::Renderer& renderer, float x0, float y0, float x1, float y1,
              const engine::Texture& texture) {
    const Color32 white{255, 255, 255, 255};
    Vertex quad[4] = {{{x0, y0}, white, {0, 0}},
                      {{x1, y0}, white, {1, 0}},
                      {{x1, y1}, white, {1, 1}},
                      {{x0, y1}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(&texture, quad, indices);
}

// Only red varies, with the other channels at 255, so a pixel read back tells which of several
// textures was drawn.
std::shared_ptr<engine::Texture> Plain(uint8_t red) {
    std::vector<uint8_t> texels(8 * 8 * 4, 255);
    for (size_t i = 0; i < texels.size(); i += 4)
        texels[i] = red;
    return engine::Texture::FromPixels(8, 8, texels);
}

// 256 bytes: four for each texel, uploaded at full size.
constexpr size_t PLAIN_BYTES = 8 * 8 * 4;

TEST(SdlUploadsTest, WhatFallsWhollyOffTheOutputIsNeverUploaded) {
    auto renderer = OffscreenRenderer::Create({32, 32});
    ASSERT_TRUE(renderer);
    auto texture = Plain(255);
    renderer->BeginFrame(Color::Black());
    // x ends at -1 and the quad below starts at y 33 on an output 32 high, so neither touches a
    // pixel.
    DrawQuad(*renderer, -20, 4, -1, 12, *texture);  // left of the output
    DrawQuad(*renderer, 4, 33, 12, 60, *texture);   // below it
    renderer->Present();
    EXPECT_EQ(renderer->uploadedTextureCount(), 0u);

    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, -4, -4, 4, 4, *texture);  // a corner inside
    PixelBuffer pixels;
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    EXPECT_EQ(pixels.At(1, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

TEST(SdlUploadsTest, PastTheBudgetWhatWasNotDrawnLastGoesOldestFirstAndComesBackWhenDrawn) {
    auto renderer = OffscreenRenderer::Create({32, 32});
    ASSERT_TRUE(renderer);
    // 513 bytes: two plain textures take 512 and fit, a third would make 768.
    renderer->SetUploadBudget(2 * PLAIN_BYTES + 1);
    auto first = Plain(10), second = Plain(20), third = Plain(200);

    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, 0, 0, 8, 8, *first);
    renderer->Present();
    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, 0, 0, 8, 8, *second);
    DrawQuad(*renderer, 8, 0, 16, 8, *third);
    renderer->Present();
    // Three would not fit: the one drawn a frame earlier went.
    EXPECT_EQ(renderer->uploadedTextureCount(), 2u);
    EXPECT_EQ(renderer->uploadedBytes(), 2 * PLAIN_BYTES);

    renderer->BeginFrame(Color::Black());
    // Drawing the evicted texture must upload it again. That makes three once more, so one of the
    // other two has to go; both were last drawn in the same frame, and the test does not say
    // which.
    DrawQuad(*renderer, 0, 0, 8, 8, *first);
    PixelBuffer pixels;
    ASSERT_TRUE(renderer->ReadPixels(pixels));
    EXPECT_EQ(pixels.At(4, 4).r, 10);
    renderer->Present();
    EXPECT_EQ(renderer->uploadedTextureCount(), 2u);

    // What one frame draws stays, whatever the budget.
    renderer->SetUploadBudget(0);
    // With no budget at all, three textures drawn in one frame still outlive its Present. The
    // empty frame after it draws none of them, so its Present drops them all.
    renderer->BeginFrame(Color::Black());
    for (const auto* texture : {first.get(), second.get(), third.get()})
        DrawQuad(*renderer, 0, 0, 8, 8, *texture);
    renderer->Present();
    EXPECT_EQ(renderer->uploadedTextureCount(), 3u);
    renderer->BeginFrame(Color::Black());
    renderer->Present();
    EXPECT_EQ(renderer->uploadedTextureCount(), 0u);
}

/// The mean difference, over every channel of the drawn square, between two frames.
double MeanDifference(const PixelBuffer& a, const PixelBuffer& b, int size) {
    // Channels are widened to int before subtracting, so a negative difference is kept for abs.
    // Alpha is left out, hence the 3 in the divisor; the result is in steps of 0 to 255.
    double total = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Color32 p = a.At(x, y), q = b.At(x, y);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return total / (size * size * 3);
}

TEST(SdlUploadsTest, AFilesPictureDrawnSmallIsUploadedHalvedAndWholeAgainOnceDrawnLarger) {
    auto whole = OffscreenRenderer::Create({160, 160});
    auto halving = OffscreenRenderer::Create({160, 160});
    ASSERT_TRUE(whole && halving);
    // Up to two halvings are allowed here, while the other renderer keeps its default and uploads
    // the picture whole.
    halving->SetMostHalvings(2);
    auto cat = engine::Texture::Open(CAT);  // 160 x 140
    ASSERT_TRUE(cat);

    PixelBuffer fromWhole, fromHalved;
    for (auto* renderer : {whole.get(), halving.get()}) {
        renderer->BeginFrame(Color::Black());
        // Exactly half of 160 x 140, so one halving is enough: 22400 bytes instead of 89600.
        DrawQuad(*renderer, 0, 0, 80, 70, *cat);
        ASSERT_TRUE(renderer->ReadPixels(renderer == whole.get() ? fromWhole : fromHalved));
        renderer->Present();
    }
    EXPECT_EQ(whole->uploadedBytes(), 160u * 140 * 4);
    EXPECT_EQ(halving->uploadedBytes(), 80u * 70 * 4);
    EXPECT_LT(MeanDifference(fromWhole, fromHalved, 70), 6.0);

    halving->BeginFrame(Color::Black());
    // A quarter of the size would allow a second halving, but replacing an upload that is already
    // fine enough would gain no detail.
    DrawQuad(*halving, 0, 0, 40, 35, *cat);  // smaller still: the half upload serves
    halving->Present();
    EXPECT_EQ(halving->uploadedBytes(), 80u * 70 * 4);
    halving->BeginFrame(Color::Black());
    // The half upload is too coarse at full size. The whole picture replaces it rather than
    // joining it: 89600 bytes, not 112000.
    DrawQuad(*halving, 0, 0, 160, 140, *cat);
    halving->Present();
    EXPECT_EQ(halving->uploadedBytes(), 160u * 140 * 4);

    // Pixels made in memory (a text) are never halved.
    auto text = Plain(0);
    halving->BeginFrame(Color::Black());
    // 8 x 8 drawn at 2 x 2 would qualify for two halvings, yet the full 256 bytes are added.
    DrawQuad(*halving, 0, 0, 2, 2, *text);
    halving->Present();
    EXPECT_EQ(halving->uploadedBytes(), 160u * 140 * 4 + PLAIN_BYTES);
}

TEST(SdlUploadsTest, AStretchedCopyOfPartOfAPictureFromItsHalvesLooksLikeOneFromTheWhole) {
    // SDL's software renderer draws a stretched quad from a copy made on its second frame.
    auto whole = OffscreenRenderer::Create({64, 64});
    auto halving = OffscreenRenderer::Create({64, 64});
    ASSERT_TRUE(whole && halving);
    halving->SetMostHalvings(2);
    auto cat = engine::Texture::Open(CAT);  // 160 x 140; its middle quarter, drawn a quarter as large
    const Color32 white{255, 255, 255, 255};
    // UVs from 0.25 to 0.75 select 80 x 70 texels, drawn at 20 x 17. The region has to be mapped
    // onto the halved upload correctly, or the two frames would show different parts of the cat.
    const Vertex quad[4] = {{{0, 0}, white, {0.25f, 0.25f}},
                            {{20, 0}, white, {0.75f, 0.25f}},
                            {{20, 17}, white, {0.75f, 0.75f}},
                            {{0, 17}, white, {0.25f, 0.75f}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    PixelBuffer fromWhole, fromHalved;
    // Both buffers are overwritten on the second pass, so the comparison below sees frames drawn
    // from the scaled copies.
    for (int frame = 0; frame < 2; ++frame) {
        for (auto* renderer : {whole.get(), halving.get()}) {
            renderer->BeginFrame(Color::Black());
            renderer->DrawTriangles(cat.get(), quad, indices);
            ASSERT_TRUE(renderer->ReadPixels(renderer == whole.get() ? fromWhole : fromHalved));
            renderer->Present();
        }
    }
    EXPECT_EQ(whole->scaledCopyCount(), 1u);
    EXPECT_EQ(halving->scaledCopyCount(), 1u);
    EXPECT_LT(MeanDifference(fromWhole, fromHalved, 17), 8.0);
}

TEST(SdlUploadsTest, APreparedPictureIsUploadedGivesBackItsPixelsAndWaitsForItsFirstDraw) {
    auto renderer = OffscreenRenderer::Create({32, 32});
    ASSERT_TRUE(renderer);
    // With a zero budget an ordinary upload goes at the first Present that did not draw it, so
    // surviving the empty frames below must come from Prepare.
    renderer->SetUploadBudget(0);
    auto cat = engine::Texture::Open(CAT);
    renderer->Prepare(*cat);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
    EXPECT_FALSE(cat->decoded());
    for (int frame = 0; frame < 100; ++frame) {  // a loading bar's frames
        renderer->BeginFrame(Color::Black());
        renderer->Present();
    }
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, 0, 0, 32, 28, *cat);
    renderer->Present();
    // Drawing used the prepared upload; decoding the file again would have left its pixels in
    // memory.
    EXPECT_FALSE(cat->decoded());
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

}  // namespace
