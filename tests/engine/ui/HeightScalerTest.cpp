#include <gtest/gtest.h>

#include "engine/ui/HeightScaler.h"
#include "support/RenderFixture.h"

using engine::Rect;

namespace {

/// A group drawn for a 2340-unit tall canvas, hung 100 units below the top of a panel.
class HeightScalerTest : public testsupport::RenderFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        panel = MakeElement("panel", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        group = MakeElement("group", panel->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {900, 800});
        group->gameObject()->AddComponent<engine::HeightScaler>()->referenceHeight = 2340;
    }
    Rect GroupOnScreen(engine::SizeInt screen) {
        renderer.SetOutputSize(screen);
        canvas->Layout(screen);
        return canvas->ScreenRect(*group);
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* group = nullptr;
};

TEST_F(HeightScalerTest, TheGroupKeepsItsShareOfTheHeightAndItsTopEdge) {
    // 1080 x 2340 pixels: a canvas of 1080 x 2340 units, the group at its own size.
    EXPECT_EQ(GroupOnScreen({1080, 2340}), (Rect{90, 100, 900, 800}));
    // 540 x 960 pixels: 1080 x 1920 units at half a pixel each; the group at 1920 / 2340.
    const float scale = 1920.0f / 2340;
    const Rect shorter = GroupOnScreen({540, 960});
    EXPECT_FLOAT_EQ(group->localScale().x, scale);
    EXPECT_FLOAT_EQ(shorter.y, 50) << "scaled about its pivot at the top";
    EXPECT_NEAR(shorter.height, 800 * scale / 2, 1e-3);
    EXPECT_NEAR(shorter.width, 900 * scale / 2, 1e-3);
    // The parent's height counts, not the screen's: a panel of half the canvas halves it.
    panel->anchorMin = {0, 0.5f};
    GroupOnScreen({1080, 2340});
    EXPECT_FLOAT_EQ(group->localScale().y, 0.5f);
}

}  // namespace
