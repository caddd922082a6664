#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "support/RenderFixture.h"

using engine::GameObject;
using engine::Vec2;

namespace {

/// A 600 x 600 vertical scroll view in the middle of the canvas (300 x 300 pixels from
/// (120, 330) on screen) over 1800 units of content, with a button at the content's top
/// and one far below the view, and a scroll bar along its right edge.
class ScrollRectTest : public testsupport::RenderFixture {
protected:
    void SetUp() override {
        engine::Canvas* canvas = MakeCanvas();
        GameObject* view = MakeBox("Scroll", canvas->gameObject(), {}, {600, 600})->gameObject();
        GameObject* viewport =
            MakeElement("Viewport", view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})->gameObject();
        viewport->AddComponent<engine::Image>();
        viewport->AddComponent<engine::RectMask>();
        content = MakeElement("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1800});
        topButton = MakeButton("Top", content->gameObject(), {0, -100}, &topClicks);
        lowButton = MakeButton("Low", content->gameObject(), {0, -900}, &lowClicks);

        GameObject* bar = MakeElement("Bar", view, {1, 0}, {1, 1}, {1, 0.5f}, {}, {40, 0})->gameObject();
        MakeElement("Handle", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})
            ->gameObject()
            ->AddComponent<engine::Image>();
        scrollbar = bar->AddComponent<engine::Scrollbar>();
        scrollbar->direction = engine::Scrollbar::Direction::BottomToTop;

        // Parts named by path are found as the component wakes, which for an object already in
        // the scene is at once; later changes go through the setters.
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->SetVerticalScrollbar(scrollbar);
        Frames(1);
    }

    engine::Button* MakeButton(const char* name, GameObject* parent, Vec2 position, int* clicks) {
        auto* go =
            MakeElement(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, {200, 100})->gameObject();
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    /// Drags on screen from `from` by `by` pixels, then lets go. The first 12 pixels start
    /// the drag and move nothing.
    void Drag(Vec2 from, Vec2 by) {
        Vec2 start = from + by.Normalized() * 12;
        events.Process({from, true, true, false});
        events.Process({start, false, true, false});
        for (int step = 1; step <= 3; ++step)
            events.Process({start + (from + by - start) * (step / 3.0f), false, true, false});
        events.Process({from + by, false, false, true});
        Frames(1);
    }

    engine::EventSystem events{engine};
    engine::ScrollRect* scroll = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* topButton = nullptr;
    engine::Button* lowButton = nullptr;
    int topClicks = 0;
    int lowClicks = 0;
};

TEST_F(ScrollRectTest, StartsAtTheTopWithAScrollBarSizedToTheView) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1);
    EXPECT_NEAR(scrollbar->size(), 1 / 3.0f, 1e-5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndNotTheButtonUnderTheFinger) {
    Drag({220, 365}, {0, -222});  // starts on the top button
    EXPECT_EQ(topClicks, 0);
    EXPECT_NEAR(content->anchoredPosition.y, 420, 0.5f);  // 210 pixels are 420 canvas units
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 420 / 1200.0f, 1e-3f);
    EXPECT_NEAR(scrollbar->value(), 1 - 420 / 1200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentStopsAtItsEnds) {
    Drag({220, 400}, {0, -2000});
    EXPECT_NEAR(content->anchoredPosition.y, 1200, 0.5f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    Drag({220, 400}, {0, 3000});
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsNotchByNotchAndStopsAtTheEnds) {
    const auto turn = [this](float notches) {
        events.Process({{220, 400}, false, false, false, notches});
        Frames(1);
    };
    turn(-2);  // towards the player: further down the list
    EXPECT_NEAR(content->anchoredPosition.y, 2 * scroll->wheelStep, 0.5f);
    turn(1);
    EXPECT_NEAR(content->anchoredPosition.y, scroll->wheelStep, 0.5f);
    turn(-100);
    EXPECT_NEAR(content->anchoredPosition.y, 1200, 0.5f);
    turn(100);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, TheScrollBarDrivesTheContent) {
    scrollbar->SetValue(0.25f);
    EXPECT_NEAR(content->anchoredPosition.y, 900, 0.5f);
    Frames(1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);

    // Dragging the handle: the bar spans screen y 330..630 bottom to top, the handle a third
    // of it, starting a quarter of the way along the two thirds it can travel.
    float handleCentre = 630 - (0.25f * (2 / 3.0f) + 1 / 6.0f) * 300;
    Drag({415, handleCentre}, {0, -112});
    EXPECT_NEAR(scrollbar->value(), 0.25f + 112 / 200.0f, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, scrollbar->value(), 1e-3f);
}

TEST_F(ScrollRectTest, OnlyWhatTheViewportShowsCanBeTapped) {
    // The low button sits below the viewport until the content is scrolled up to it.
    const Vec2 belowView{270, 780};
    events.Process({belowView, true, true, false});
    events.Process({belowView, false, false, true});
    EXPECT_EQ(lowClicks, 0);

    scroll->SetVerticalNormalizedPosition(0.5f);  // content up by 600 units: the button at screen y 480
    const Vec2 lowInView{270, 480};
    events.Process({lowInView, true, true, false});
    events.Process({lowInView, false, false, true});
    EXPECT_EQ(lowClicks, 1);
}

}  // namespace
