/*
 * Checks how the component sets the anchors of the rect it sits on, against a screen of 1080 by
 * 1920 pixels. One test switches the static banner hook on and off between frames, and the other
 * changes the device's safe area. Both read the anchors only after a frame has run.
 */
#include <gtest/gtest.h>

#include "game/services/SafeArea.h"
#include "support/RenderFixture.h"

namespace {

class SafeAreaTest : public testsupport::RenderFixture {
protected:
    void SetUp() override { renderer.SetOutputSize({1080, 1920}); }
    // The hook is static and its lambda holds a reference to a local of the test, so it must not
    // outlive that test.
    void TearDown() override { game::SafeArea::keepsBannerBand = nullptr; }
};

TEST_F(SafeAreaTest, TheBannerBandLiftsTheBottomEdgeAndDroppingItBringsItBack) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rect =
        MakeElement("safe", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* safe = rect->gameObject()->AddComponent<game::SafeArea>();
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1);

    bool banner = true;
    game::SafeArea::keepsBannerBand = [&banner] { return banner; };
    Frames(1);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 180.0f / 1920.0f);  // 1080 / 6 pixels of band
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1);                   // the top stays
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0);

    banner = false;
    Frames(1);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0);
    (void)safe;
}

TEST_F(SafeAreaTest, FollowsTheDevicesSafeArea) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rect =
        MakeElement("safe", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->gameObject()->AddComponent<game::SafeArea>();
    renderSystem.SetSafeArea(engine::Rect{0, 96, 1080, 1728});  // a notch and a home bar
    Frames(1);
    // 96 / 1920 is 0.05 at the bottom, and (96 + 1728) / 1920 is 0.95 at the top.
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 0.95f);
}

}  // namespace
