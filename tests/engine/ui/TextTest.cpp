/*
 * Checks when a label renders its text to a texture, how it breaks lines and where the result
 * lands. A test changes the label's public fields, and the next frame picks the changes up, so
 * frames have to run before a count, a size or a draw call is read. Draw calls come from the
 * fixture's recording renderer; one test swaps in an offscreen renderer, because it needs the
 * pixels themselves. Rendered sizes are in canvas units, draw bounds in pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "support/RenderFixture.h"

using engine::Text;
using engine::TextAnchor;

namespace {

class TextTest : public testsupport::RenderFixture {
protected:
    /// A label over a 400 x 300 box in the middle of the canvas: 200 x 150 pixels from
    /// (170, 405) on screen.
    Text* MakeText(const char* content) {
        engine::Canvas* canvas = MakeCanvas();
        auto* text =
            MakeBox("label", canvas->gameObject(), {}, {400, 300})->gameObject()->AddComponent<Text>();
        text->text = content;
        return text;
    }
};

TEST_F(TextTest, DrawnAgainOnlyWhenWhatItShowsChanges) {
    Text* text = MakeText("Gold");
    // Two frames, to show that the second one reuses the first one's texture.
    Frames(2);
    EXPECT_EQ(text->cache().renderCount(), 1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const engine::Texture* first = renderer.calls[0].texture;

    // The colour travels with the draw call, so both the count and the texture stay the same.
    text->color = {1, 0, 0, 1};  // a tint, not a new texture
    Frames(1);
    EXPECT_EQ(text->cache().renderCount(), 1);
    EXPECT_EQ(renderer.calls[0].texture, first);
    EXPECT_EQ(renderer.calls[0].color, (engine::Color32{255, 0, 0, 255}));

    text->text = "Gold 2";
    Frames(2);
    EXPECT_EQ(text->cache().renderCount(), 2);
    text->fontSize = 60;
    Frames(1);
    EXPECT_EQ(text->cache().renderCount(), 3);
    // Twice the pixels per canvas unit: the text and its size in units haven't changed, yet the
    // old texture no longer has enough pixels.
    renderer.SetOutputSize({1080, 1920});  // sharper on a bigger screen
    Frames(1);
    EXPECT_EQ(text->cache().renderCount(), 4);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtTheWidth) {
    Text* text = MakeText("one");
    Frames(1);
    // One line is measured first and used as the yardstick, so the test doesn't depend on the
    // font's exact metrics.
    float lineHeight = text->renderedSize().y;
    // Fatal, since a height near zero would let the comparisons below pass without proving
    // anything.
    ASSERT_GT(lineHeight, 30);

    text->text = "one\ntwo";
    Frames(1);
    EXPECT_NEAR(text->renderedSize().y, 2 * lineHeight, 4);

    text->text = "a rather long line of words that cannot fit";
    Frames(1);
    EXPECT_LE(text->renderedSize().x, 400);
    // More than two and a half lines means at least three.
    EXPECT_GT(text->renderedSize().y, 2.5f * lineHeight);

    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    Frames(1);
    EXPECT_GT(text->renderedSize().x, 400);
    // With overflow allowed the same words go back to a single line, wider than the box.
    EXPECT_NEAR(text->renderedSize().y, lineHeight, 1);
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideTheRect) {
    struct Case {
        TextAnchor anchor;
        // Which edges of the box the text must touch. False is checked as well: the text must then
        // keep clear of that edge.
        bool atLeft, atTop, atRight, atBottom;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, true, false, false},
        {TextAnchor::LowerRight, false, false, true, true},
        {TextAnchor::MiddleCenter, false, false, false, false},
    };
    Text* text = MakeText("Hi");
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;  // the quad is the text's own size
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->alignment = c.anchor;
        Frames(1);
        ASSERT_EQ(renderer.calls.size(), 1u);
        // The box runs from 170 to 370 across and from 405 to 555 down.
        const engine::Rect& b = renderer.calls[0].bounds;
        EXPECT_EQ(std::abs(b.x - 170) < 0.01f, c.atLeft);
        EXPECT_EQ(std::abs(b.y - 405) < 0.01f, c.atTop);
        EXPECT_EQ(std::abs(b.max().x - 370) < 0.01f, c.atRight);
        EXPECT_EQ(std::abs(b.max().y - 555) < 0.01f, c.atBottom);
        // Touching no edge doesn't prove the text is centred, so its middle is compared with the
        // box's, (270, 480).
        if (c.anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR(b.center().x, 270, 0.5f);
            EXPECT_NEAR(b.center().y, 480, 0.5f);
        }
    }
}

TEST_F(TextTest, WrappedLinesAreAlignedWithinTheWidth) {
    auto offscreen = engine::OffscreenRenderer::Create({540, 960});
    ASSERT_TRUE(offscreen);
    // The render system now draws to the local renderer, which goes away at the end of this test,
    // before the fixture does.
    renderSystem.SetRenderer(offscreen.get());
    Text* text = MakeText("Hi");
    text->fontSize = 80;
    // Draws one frame with the given alignment and returns the first and last pixel columns inside
    // the box with bright red in them. If nothing was drawn it returns the buffer's width and -1,
    // which fails the start check on the left and the end check on the right.
    auto inkColumns = [&](TextAnchor anchor) {
        text->alignment = anchor;
        Frames(1);
        engine::PixelBuffer pixels;
        // Not an ASSERT, which returns without a value and so can't be used in a lambda that
        // returns a pair.
        EXPECT_TRUE(offscreen->ReadPixels(pixels));
        int first = pixels.width, last = -1;
        for (int y = 405; y < 555; ++y) {
            for (int x = 170; x < 370; ++x) {
                if (pixels.At(x, y).r > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    auto [leftStart, leftEnd] = inkColumns(TextAnchor::UpperLeft);
    auto [rightStart, rightEnd] = inkColumns(TextAnchor::UpperRight);
    EXPECT_LT(leftStart, 180);
    // 270 is the middle of the box: the two letters must stay wholly in their own half as well as
    // start or end within 10 pixels of its edge.
    EXPECT_LT(leftEnd, 270);
    EXPECT_GT(rightStart, 270);
    EXPECT_GT(rightEnd, 360);
    // Put back before the offscreen renderer is destroyed. The checks since the swap aren't fatal,
    // so the test reaches this line even when one fails.
    renderSystem.SetRenderer(&renderer);
}

TEST_F(TextTest, EmptyTextOrMissingFontDrawsNothing) {
    Text* text = MakeText("");
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());
    text->text = "Hello";
    text->font = "Fonts/NoSuchFont";
    Frames(2);
    EXPECT_TRUE(renderer.calls.empty());
}

}  // namespace
