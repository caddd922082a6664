/*
 * Checks where a grid puts its cells and how large it reports itself to be. The fixture builds one
 * container with seven cells; each test then changes a grid setting, runs a canvas layout and
 * compares cell rectangles in pixels, or the container's size in units. A layout has to follow
 * each change before cell rectangles are read, while the column count is asked for directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "support/RenderFixture.h"

using engine::GridLayoutGroup;
using engine::Rect;
using engine::Vec2;

namespace {

class GridLayoutGroupTest : public testsupport::RenderFixture {
protected:
    /// A 340-unit wide grid hung from the top-left of the canvas at 1080 x 1920 pixels,
    /// so canvas units are pixels.
    void SetUp() override {
        renderer.SetOutputSize({1080, 1920});
        canvas = MakeCanvas();
        container = MakeElement("grid", canvas->gameObject(), {0, 1}, {0, 1}, {0, 1}, {}, {340, 50});
        grid = container->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 80};
        grid->spacing = {10, 20};
        // Left, right, top, bottom, as the preferred size below shows: 5 goes on the width, 7 and
        // 3 on the height.
        grid->padding = {5, 0, 7, 3};
        for (int i = 0; i < 7; ++i) {
            // Start far off and one unit wide, so a cell passes only if the grid sets both its
            // position and its size.
            cells.push_back(MakeBox("cell", container->gameObject(), {999, 999}, {1, 1}));
        }
    }
    Rect CellOnScreen(int i) const { return canvas->ScreenRect(*cells[static_cast<size_t>(i)]); }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<engine::RectTransform*> cells;
};

TEST_F(GridLayoutGroupTest, CellsFillRowsFromTheTopLeftInSiblingOrder) {
    grid->constraintCount = 3;
    canvas->Layout({1080, 1920});
    // A column step is 100 + 10 and a row step 80 + 20, so cell 2 starts at 5 + 2 * 110 = 225 and
    // cell 6, third row, at 7 + 2 * 100 = 207.
    EXPECT_EQ(CellOnScreen(0), (Rect{5, 7, 100, 80}));
    EXPECT_EQ(CellOnScreen(2), (Rect{225, 7, 100, 80}));
    EXPECT_EQ(CellOnScreen(3), (Rect{5, 107, 100, 80}));
    EXPECT_EQ(CellOnScreen(6), (Rect{5, 207, 100, 80}));
    EXPECT_EQ(grid->PreferredSize(), (Vec2{5 + 320, 7 + 280 + 3}));

    cells[1]->gameObject()->SetActive(false);  // inactive cells leave no hole
    canvas->Layout({1080, 1920});
    EXPECT_EQ(CellOnScreen(2), (Rect{115, 7, 100, 80}));
}

TEST_F(GridLayoutGroupTest, FlexibleColumnsFitTheWidthAndAlignmentCentresTheBlock) {
    grid->constraintCount = 0;  // (340 - 5 + 10) / 110: three cells fit
    EXPECT_EQ(grid->ColumnCount(), 3);
    // (455 - 5 + 10) / 110 is 4.18, rounded down to 4. No layout runs in between, so the count
    // must follow the width as it is now.
    container->sizeDelta.x = 455;
    EXPECT_EQ(grid->ColumnCount(), 4);

    grid->constraintCount = 2;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    canvas->Layout({1080, 1920});
    // The block, padding included, is 215 units wide: centred in 455 it starts 120 in.
    EXPECT_EQ(CellOnScreen(0), (Rect{125, 7, 100, 80}));
}

TEST_F(GridLayoutGroupTest, SizeFitterGrowsTheContainerWithItsRows) {
    grid->constraintCount = 3;
    container->gameObject()->AddComponent<engine::ContentSizeFitter>();
    canvas->Layout({1080, 1920});
    // Three rows: 7 + 3 * 80 + 2 * 20 + 3 = 290. The width keeps its 340; just the height follows
    // the cells.
    EXPECT_EQ(container->size(), (Vec2{340, 290}));
    for (int i = 0; i < 4; ++i)
        MakeBox("more", container->gameObject(), {}, {1, 1});
    canvas->Layout({1080, 1920});
    // Eleven cells in threes need a fourth, partly filled row, which adds 80 + 20.
    EXPECT_EQ(container->size(), (Vec2{340, 390}));
}

}  // namespace
