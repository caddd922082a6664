/*
 * Checks the geometry and texture coordinates an image sends to the renderer, not its pixels. Each
 * test makes one image over the same box, sets its public fields, runs a frame and reads the
 * recorded draw calls. Those calls are taken to be the latest frame's alone, which is why a loop
 * can expect exactly one after every pass. Sizes are set in canvas units and checked in pixels,
 * two units to a pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "support/RenderFixture.h"

using engine::Image;
using engine::Rect;
using engine::Vec2;

namespace {

class ImageTest : public testsupport::RenderFixture {
protected:
    /// An image over a 400 x 200 box in the middle of the canvas: 200 x 100 pixels from
    /// (170, 430) to (370, 530) on screen.
    Image* MakeImage() {
        engine::Canvas* canvas = MakeCanvas();
        return MakeBox("image", canvas->gameObject(), {}, {400, 200})->gameObject()->AddComponent<Image>();
    }
};

// One image is reused for all cases, so every fill field is set again on each pass; a field left
// out would carry over from the case before.
TEST_F(ImageTest, FillAmountsCoverTheirShareOfTheRect) {
    using Method = Image::FillMethod;
    struct Case {
        const char* what;
        Image::Type type;
        Method method;
        // Counts sides, and depends on the method: Horizontal has 0 left and 1 right, Vertical 0
        // bottom and 1 top, Radial360 0 bottom, 1 right, 2 top and 3 left.
        int origin;
        bool clockwise;
        float amount;
        // Share of the 200 x 100 pixel box that is covered. It differs from the amount where the
        // fill is ignored, clamped or swept across a box that isn't square.
        float areaShare;
        Rect bounds;
    };
    // Radial fills sweep about the box's centre, (270, 480) on screen. Clockwise from the bottom
    // goes towards the left, so a quarter covers the bottom-left quadrant, and anticlockwise the
    // bottom-right one. For the eighth from the right, the 45 degree ray leaves through the bottom
    // edge 50 pixels from the centre: the 100 x 50 quadrant less a 50 x 50 / 2 triangle is 3750 of
    // 20000 pixels, or 0.1875.
    const Case cases[] = {
        {"simple ignores the fill",
         Image::Type::Simple,
         Method::Horizontal,
         0,
         true,
         0.3f,
         1,
         {170, 430, 200, 100}},
        {"a quarter from the left",
         Image::Type::Filled,
         Method::Horizontal,
         0,
         true,
         0.25f,
         0.25f,
         {170, 430, 50, 100}},
        {"a quarter from the right",
         Image::Type::Filled,
         Method::Horizontal,
         1,
         true,
         0.25f,
         0.25f,
         {320, 430, 50, 100}},
        {"half from the bottom",
         Image::Type::Filled,
         Method::Vertical,
         0,
         true,
         0.5f,
         0.5f,
         {170, 480, 200, 50}},
        {"half from the top",
         Image::Type::Filled,
         Method::Vertical,
         1,
         true,
         0.5f,
         0.5f,
         {170, 430, 200, 50}},
        {"radial quarter from the bottom, clockwise",
         Image::Type::Filled,
         Method::Radial360,
         0,
         true,
         0.25f,
         0.25f,
         {170, 480, 100, 50}},
        {"radial quarter from the bottom, anticlockwise",
         Image::Type::Filled,
         Method::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {270, 480, 100, 50}},
        {"radial half from the top, clockwise",
         Image::Type::Filled,
         Method::Radial360,
         2,
         true,
         0.5f,
         0.5f,
         {270, 430, 100, 100}},
        // 45 degrees of a 2:1 rect pass its bottom-right corner: more than an eighth of the area.
        {"radial eighth from the right",
         Image::Type::Filled,
         Method::Radial360,
         1,
         true,
         0.125f,
         0.1875f,
         {270, 480, 100, 50}},
        {"radial three quarters from the left",
         Image::Type::Filled,
         Method::Radial360,
         3,
         true,
         0.75f,
         0.75f,
         {170, 430, 200, 100}},
        {"radial whole", Image::Type::Filled, Method::Radial360, 0, true, 1, 1, {170, 430, 200, 100}},
        {"more than whole is whole",
         Image::Type::Filled,
         Method::Horizontal,
         0,
         true,
         1.5f,
         1,
         {170, 430, 200, 100}},
    };
    Image* image = MakeImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        Frames(1);
        // Fatal, because the lines after it index the first call.
        ASSERT_EQ(renderer.calls.size(), 1u);
        const auto& call = renderer.calls[0];
        // Area and bounds are both needed: three quarters of a turn has the same bounds as the
        // whole box, and a wrong quadrant has the same area as the right one.
        EXPECT_NEAR(call.Area(), c.areaShare * 200 * 100, 1.0f);
        EXPECT_NEAR(call.bounds.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(call.bounds.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(call.bounds.width, c.bounds.width, 0.01f);
        EXPECT_NEAR(call.bounds.height, c.bounds.height, 0.01f);
    }
}

// A zero fill must leave out the draw call itself, not send one with no area. Straight and radial
// fills are both tried.
TEST_F(ImageTest, EmptyFillDrawsNothing) {
    Image* image = MakeImage();
    image->type = Image::Type::Filled;
    for (auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Radial360}) {
        image->fillMethod = method;
        image->fillAmount = 0;
        Frames(1);
        EXPECT_TRUE(renderer.calls.empty());
    }
}

TEST_F(ImageTest, TextureCoordinatesFollowTheFill) {
    Image* image = MakeImage();
    image->SetSprite("Sprites/coin");
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    ASSERT_NE(renderer.calls[0].texture, nullptr);
    float maxU = 0;
    for (const auto& v : renderer.calls[0].vertices)
        maxU = std::max(maxU, v.uv.x);
    // The left half of the box shows the left half of the picture. Were the whole picture squeezed
    // into the filled part, u would reach 1.
    EXPECT_FLOAT_EQ(maxU, 0.5f);
}

// Across the element u runs from the offset to the offset plus the scale, and a new quad starts
// wherever it passes a whole number, so each quad stays within 0 to 1. With scale 1 and offset
// 0.25, u reaches 1 after three quarters of the 200 pixels, at x = 170 + 150 = 320, and the second
// quad goes on from 0 to 0.25.
TEST_F(ImageTest, AnOffsetOrRepeatedPictureIsDrawnAsOneQuadPerRunOfItThatWrapsRound) {
    struct Run {
        float left, right;  ///< screen x
        float u0, u1;       ///< texture u at those edges
    };
    struct Case {
        const char* what;
        Vec2 scale, offset;
        std::vector<Run> runs;
    };
    // The element spans screen x 170 to 370.
    const std::vector<Case> cases = {
        {"a quarter picture to the left", {1, 1}, {0.25f, 0}, {{170, 320, 0.25f, 1}, {320, 370, 0, 0.25f}}},
        {"whole pictures to the left come round to the start", {1, 1}, {-2.75f, 0},
         {{170, 320, 0.25f, 1}, {320, 370, 0, 0.25f}}},
        {"twice across", {2, 1}, {0, 0}, {{170, 270, 0, 1}, {270, 370, 0, 1}}},
        {"one and a half across, half a picture on", {1.5f, 1}, {0.5f, 0},
         {{170, 236.67f, 0.5f, 1}, {236.67f, 370, 0, 1}}},
    };
    Image* image = MakeImage();
    image->SetSprite("Sprites/coin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->textureScale = c.scale;
        image->textureOffset = c.offset;
        Frames(1);
        ASSERT_EQ(renderer.calls.size(), 1u);
        const auto& vertices = renderer.calls[0].vertices;
        // Four vertices to a run. Fatal, since the loop below indexes by that count.
        ASSERT_EQ(vertices.size(), 4 * c.runs.size());
        for (size_t q = 0; q < c.runs.size(); ++q) {
            // Finds the quad's outer edges and the u at each from the positions, so the order of
            // its corners doesn't matter. The runs themselves must come from left to right.
            float left = 1e9f, right = -1e9f, uLeft = 0, uRight = 0;
            for (size_t i = 4 * q; i < 4 * q + 4; ++i) {
                if (vertices[i].position.x < left) left = vertices[i].position.x, uLeft = vertices[i].uv.x;
                if (vertices[i].position.x > right) right = vertices[i].position.x, uRight = vertices[i].uv.x;
            }
            EXPECT_NEAR(left, c.runs[q].left, 0.05f) << "run " << q;
            EXPECT_NEAR(right, c.runs[q].right, 0.05f) << "run " << q;
            EXPECT_NEAR(uLeft, c.runs[q].u0, 1e-4f) << "run " << q;
            EXPECT_NEAR(uRight, c.runs[q].u1, 1e-4f) << "run " << q;
        }
        // The edges above are horizontal only; the total area also shows that the quads have the
        // full height.
        EXPECT_NEAR(renderer.calls[0].Area(), 200 * 100, 1.0f) << "the runs cover the element once";
    }
}

// Starts from anchors that are apart, where the size would depend on the parent. Taking the native
// size moves the upper anchor onto the lower one, after which the size is the sprite's 80 x 80
// whatever the parent measures.
TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAndAMissingSpriteShowsNothing) {
    Image* image = MakeImage();
    engine::RectTransform* rect = image->rectTransform();
    rect->anchorMin = {0.2f, 0.2f};
    rect->anchorMax = {0.8f, 0.9f};
    image->SetSprite("Sprites/coin");
    image->SetNativeSize();
    EXPECT_EQ(rect->anchorMax, rect->anchorMin);
    EXPECT_EQ(rect->size(), (Vec2{80, 80}));

    // With no picture to measure, the call must leave the earlier size as it is, and the image
    // must not fall back to a plain block.
    image->SetSprite("Sprites/missing");
    image->SetNativeSize();
    EXPECT_EQ(rect->size(), (Vec2{80, 80}));
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());

    image->SetSprite("");  // no sprite at all: a plain colour block
    Frames(1);
    EXPECT_EQ(renderer.calls.size(), 1u);
}

}  // namespace
