/*
 * Checks the small overlay of frame figures, both its text and its drawing. Frame times and draw
 * counts go in through `AddFrame`, and the text reports on about the last second of them. The
 * drawing test puts the overlay on an offscreen target through a counting renderer, then reads the
 * target's pixels.
 */
#include "engine/render/FrameOverlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/CountingRenderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"

namespace engine {
namespace {

TEST(FrameOverlayTest, FiguresCoverTheLastSecondOfFrames) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        const char* text;
    };
    // 120 frames of 1/60 s make two seconds, so the first half has already left the one-second
    // window.
    std::vector<double> steady(120, 1.0 / 60);
    std::vector<double> hitch(steady);
    // The 19 frames after the hitch take 0.317 s and the hitch 0.1 s, which leaves 0.583 s for 35
    // earlier frames: 35 + 1 + 19 = 55.
    hitch[100] = 0.1;
    std::vector<double> oldHitch(steady);
    // 109 frames follow this one, about 1.8 s, so it no longer counts.
    oldHitch[10] = 0.1;
    const Case cases[] = {
        {"no frames yet", {}, "0 fps  longest 0.0 ms  0 draws"},
        {"steady 60", steady, "60 fps  longest 16.7 ms  7 draws"},
        {"a hitch within the second", hitch, "55 fps  longest 100.0 ms  7 draws"},
        {"a hitch more than a second ago", oldHitch, "60 fps  longest 16.7 ms  7 draws"},
        {"one frame longer than the second", {2.0}, "1 fps  longest 2000.0 ms  7 draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameOverlay overlay;
        for (double seconds : c.frames) overlay.AddFrame(seconds, 7);
        EXPECT_EQ(overlay.Text(), c.text);
    }
}

TEST(FrameOverlayTest, DrawsItsFiguresInTheTopLeftCornerInTwoCalls) {
    std::unique_ptr<OffscreenRenderer> target = OffscreenRenderer::Create({320, 120});
    ASSERT_TRUE(target);
    target->BeginFrame(Color::White());
    FontLibrary fonts(TIPTOE_ASSETS_DIR);
    FrameOverlay overlay;
    overlay.AddFrame(1.0 / 60, 12);
    // The count starts after the target's own `BeginFrame`, so it holds the overlay's calls alone.
    CountingRenderer counted(*target);
    overlay.Draw(counted, fonts);
    EXPECT_EQ(counted.drawCalls(), 2) << "its backing and its text";
    PixelBuffer pixels;
    ASSERT_TRUE(target->ReadPixels(pixels));
    EXPECT_NE(pixels.At(2, 2), (Color32{255, 255, 255, 255})) << "the backing covers the corner";
    EXPECT_EQ(pixels.At(300, 100), (Color32{255, 255, 255, 255})) << "the rest of the frame shows through";
}

}  // namespace
}  // namespace engine
