#include <gtest/gtest.h>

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

TEST_F(ImageTest, FillAmountsCoverTheirShareOfTheRect) {
    using Method = Image::FillMethod;
    struct Case {
        const char* what;
        Image::Type type;
        Method method;
        int origin;
        bool clockwise;
        float amount;
        float areaShare;
        Rect bounds;
    };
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
        ASSERT_EQ(renderer.calls.size(), 1u);
        const auto& call = renderer.calls[0];
        EXPECT_NEAR(call.Area(), c.areaShare * 200 * 100, 1.0f);
        EXPECT_NEAR(call.bounds.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(call.bounds.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(call.bounds.width, c.bounds.width, 0.01f);
        EXPECT_NEAR(call.bounds.height, c.bounds.height, 0.01f);
    }
}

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
    EXPECT_FLOAT_EQ(maxU, 0.5f);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAndAMissingSpriteShowsNothing) {
    Image* image = MakeImage();
    engine::RectTransform* rect = image->rectTransform();
    rect->anchorMin = {0.2f, 0.2f};
    rect->anchorMax = {0.8f, 0.9f};
    image->SetSprite("Sprites/coin");
    image->SetNativeSize();
    EXPECT_EQ(rect->anchorMax, rect->anchorMin);
    EXPECT_EQ(rect->size(), (Vec2{80, 80}));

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
