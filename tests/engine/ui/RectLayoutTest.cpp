/*
 * Checks how anchors, pivots, offsets and scale turn into rectangles on screen. Each test builds
 * elements under a canvas, lays it out for a given screen size and reads back screen rectangles,
 * sizes or positions. Two directions of y meet here: anchors, anchored positions and world
 * positions count upwards from the bottom, while screen rectangles count downwards from the top.
 * The suite uses the shared fixture under another name and adds no state to it.
 */
#include <gtest/gtest.h>

#include "support/RenderFixture.h"

using engine::Rect;
using engine::RectTransform;
using engine::SizeInt;
using engine::Vec2;

namespace {

using RectLayoutTest = testsupport::RenderFixture;

// Compares in pixels with a tolerance for float rounding. The checks aren't fatal, so one failure
// shows all the sides that are off; they are reported from here, and the loops below add a trace
// to tell which case called.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(RectLayoutTest, AnchorsPivotsAndOffsetsPlaceElementsOnScreen) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;  // pixels, y down, on a 540 x 960 screen: half a canvas unit each
    };
    // An element's size is the distance between its anchors plus sizeDelta, and its pivot sits at
    // the anchor point plus position. For the insets, 1080 - 100 and 1920 - 200 units make 490 x
    // 860 pixels, with the loss split evenly about the central pivot: 25 and 50 a side. A positive
    // y moves up, so the shifted box starts at -10. For the bottom-right corner, the right edge is
    // at 540 - 5 and the left one 50 before it, at 485.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {25, 50, 490, 860}},
        {"stretch shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {20, -10, 540, 960}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -40}, {300, 100}, {10, 20, 150, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {485, 905, 50, 50}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 0, 540, 75}},
        {"pivot at a corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {200, 200}, {170, 480, 100, 100}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 270, 960}},
    };
    engine::Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        // Earlier elements stay on the canvas; each is placed against the canvas rect, so they
        // don't affect one another.
        RectTransform* rect = MakeElement(c.what, canvas->gameObject(), c.anchorMin, c.anchorMax, c.pivot,
                                          c.position, c.sizeDelta);
        canvas->Layout({540, 960});
        SCOPED_TRACE(c.what);
        ExpectRect(canvas->ScreenRect(*rect), c.screen);
    }
}

TEST_F(RectLayoutTest, ChildrenLayOutInTheirParentsRect) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* frame =
        MakeElement("frame", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-100, -200});
    RectTransform* corner =
        MakeElement("corner", frame->gameObject(), {1, 1}, {1, 1}, {1, 1}, {}, {100, 100});
    RectTransform* inner =
        MakeElement("inner", corner->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
    canvas->Layout({540, 960});
    // The frame covers x 25 to 515 and y 50 to 910 in pixels. The corner box hangs from its
    // top-right, so it starts at 515 - 50 = 465, and the inner one is 10 units, or 5 pixels, in
    // from each side of that.
    ExpectRect(canvas->ScreenRect(*corner), {465, 50, 50, 50});
    ExpectRect(canvas->ScreenRect(*inner), {470, 55, 40, 40});
    EXPECT_EQ(inner->size(), (Vec2{80, 80}));

    frame->SetLocalScale({0.5f, 0.5f, 1});  // a pop effect halfway
    canvas->Layout({540, 960});
    // The corner box's left edge was 195 pixels right of the centre at 270 and is now 97.5; its
    // top was 430 above 480 and is now 215.
    ExpectRect(canvas->ScreenRect(*corner), {367.5f, 265, 25, 25});  // scaled about the frame's centre
}

// The scale is the smaller of width / 1080 and height / 1920, so the whole 1080 x 1920 reference
// fits, and the canvas gets extra units along the other axis. A 1000 x 1000 screen gives 0.926 and
// 0.521: the height decides, the canvas is 1920 units wide, and the reference box has (1000 -
// 562.5) / 2 = 218.75 pixels free on each side.
TEST_F(RectLayoutTest, CanvasScalesToFitScreensOfAnyShape) {
    struct Case {
        SizeInt screen;
        float scale;
        Vec2 canvasSize;
        Rect reference;  // where a centred 1080 x 1920 box lands
        Rect topBar;     // a 100-unit bar stretched along the top
    };
    const Case cases[] = {
        {{1080, 1920}, 1, {1080, 1920}, {0, 0, 1080, 1920}, {0, 0, 1080, 100}},
        {{540, 960}, 0.5f, {1080, 1920}, {0, 0, 540, 960}, {0, 0, 540, 50}},
        {{1000, 1000}, 1000 / 1920.0f, {1920, 1920}, {218.75f, 0, 562.5f, 1000}, {0, 0, 1000, 52.083f}},
        {{540, 1200}, 0.5f, {1080, 2400}, {0, 120, 540, 960}, {0, 0, 540, 50}},
    };
    // The elements are made once and laid out again for each screen, so nothing may remain from
    // the shape before.
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* reference = MakeBox("reference", canvas->gameObject(), {}, {1080, 1920});
    RectTransform* bar = MakeElement("bar", canvas->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        canvas->Layout(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.01f);
        ExpectRect(canvas->ScreenRect(*reference), c.reference);
        ExpectRect(canvas->ScreenRect(*bar), c.topBar);
    }
}

// Position can be written from two sides, the transform and the anchored position, and the one
// changed last must win at the next layout. At half a pixel per unit, a move to (200, 300) becomes
// an anchored position of (400, 600).
TEST_F(RectLayoutTest, MovesThroughTheTransformAreTakenUpByTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* box =
        MakeElement("box", canvas->gameObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    canvas->Layout({540, 960});
    Vec2 start = box->position().xy();
    EXPECT_EQ(start, (Vec2{50, 50}));  // canvas world space is screen pixels from the bottom-left

    box->SetPosition({200, 300, 0});  // as a tween of its world position would
    canvas->Layout({540, 960});
    EXPECT_EQ(box->anchoredPosition, (Vec2{400, 600}));
    EXPECT_EQ(box->position().xy(), (Vec2{200, 300}));

    box->anchoredPosition = {10, 20};
    canvas->Layout({540, 960});
    EXPECT_EQ(box->position().xy(), (Vec2{5, 10}));

    canvas->Layout({1080, 1920});  // the screen grows: offsets scale with the canvas
    // Here nobody moved the box. Taking its old world position of (5, 10) for a move would
    // overwrite the anchored position with (5, 10) and leave the box behind as the screen grows.
    EXPECT_EQ(box->position().xy(), (Vec2{10, 20}));
    EXPECT_EQ(box->anchoredPosition, (Vec2{10, 20}));
}

TEST_F(RectLayoutTest, SetSizeKeepsTheAnchors) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeElement("bar", canvas->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 100});
    bar->SetSize({1000, 300});
    // Across, the anchors span the 1080-unit canvas, so a width of 1000 is stored as 1000 - 1080 =
    // -80. Vertically they coincide, and the height is stored as it is.
    EXPECT_EQ(bar->sizeDelta, (Vec2{-80, 300}));
    EXPECT_EQ(bar->size(), (Vec2{1000, 300}));
}

}  // namespace
