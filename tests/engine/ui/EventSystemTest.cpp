/*
 * Feeds pointer states to an event system and checks which of two overlapping buttons reacts. The
 * fixture puts a small button over a full-screen one, and each click raises a counter for its
 * button. Most tests send states straight to Process, and the last lets engine frames fetch them
 * from a source. Between them they cover stacking order, blocking, press tints, handlers further
 * up the hierarchy, the wheel and destruction during a click.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/RenderFixture.h"

using engine::Button;
using engine::Image;
using engine::PointerState;
using engine::Vec2;

namespace {

constexpr Vec2 OVERLAP{270, 480};  // inside both buttons
constexpr Vec2 BACK_ONLY{50, 50};  // only the full-screen button

/// A full-screen button with a smaller button over its middle, both counting clicks.
class EventSystemTest : public testsupport::RenderFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // Anchors from (0, 0) to (1, 1) with no extra size stretch this button over its parent.
        // The front one is created later and so drawn on top. On a 540 by 960 canvas its 400 by
        // 400 box covers x 70 to 470 and y 280 to 680, which leaves out (50, 50).
        back = MakeButton("back", canvas->gameObject(), {0, 0}, {1, 1}, {0, 0}, &backClicks);
        front =
            MakeButton("front", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, &frontClicks);
    }

    Button* MakeButton(const char* name, engine::GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                       Vec2 size, int* clicks) {
        auto* go = MakeElement(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {}, size)->gameObject();
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        // The listener keeps the pointer, so the counter must outlive the button's clicks. The
        // fixture's own members serve for that.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // The flags say in turn that the pointer went down, is down and went up. A press sets the
    // first two, a hold only the second and a release only the third.
    void Press(Vec2 at) { events.Process({at, true, true, false}); }
    void Hold(Vec2 at) { events.Process({at, false, true, false}); }
    void Release(Vec2 at) { events.Process({at, false, false, true}); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    engine::EventSystem events{engine};
    engine::Canvas* canvas = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    int backClicks = 0;
    int frontClicks = 0;
};

TEST_F(EventSystemTest, TapsGoToTheTopmostTargetOnly) {
    Tap(OVERLAP);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap(BACK_ONLY);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    front->gameObject()->SetAsFirstSibling();  // now drawn first, so beneath
    Tap(OVERLAP);
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(EventSystemTest, WhatLiesOnTopDecidesWhoIsClicked) {
    struct Case {
        const char* what;
        bool frontInteractable;
        bool frontRaycastTarget;
        bool frontActive;
        bool frontButtonEnabled;
        int frontClicks, backClicks;
    };
    // Whatever raycast target is topmost takes the tap, whether or not its button can respond.
    // Only a graphic that is inactive or no raycast target lets the tap reach the button behind.
    const Case cases[] = {
        {"interactable", true, true, true, true, 1, 0},
        {"not interactable still blocks", false, true, true, true, 0, 0},
        {"not a raycast target lets it through", true, false, true, true, 0, 1},
        {"inactive lets it through", true, true, false, true, 0, 1},
        {"a graphic without a working button still blocks", true, true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frontClicks = backClicks = 0;
        // The rows share the same buttons, so each one sets all four properties and inherits
        // nothing from the row before.
        front->SetInteractable(c.frontInteractable);
        front->gameObject()->GetComponent<Image>()->raycastTarget = c.frontRaycastTarget;
        front->gameObject()->SetActive(c.frontActive);
        front->SetEnabled(c.frontButtonEnabled);
        Tap(OVERLAP);
        EXPECT_EQ(frontClicks, c.frontClicks);
        EXPECT_EQ(backClicks, c.backClicks);
    }
}

TEST_F(EventSystemTest, PlainImageOnTopSwallowsTapsAndReportsThePointerOverUi) {
    // Created last, so it is drawn above both buttons, and its 200 by 200 box in the middle covers
    // the tapped point.
    MakeBox("overlay", canvas->gameObject(), {}, {200, 200})->gameObject()->AddComponent<Image>();
    Tap(OVERLAP);
    EXPECT_EQ(frontClicks + backClicks, 0);
    EXPECT_TRUE(events.IsPointerOverUI());
    // With the full-screen button switched off, no graphic lies under (50, 50), so the pointer no
    // longer counts as over the UI.
    back->gameObject()->SetActive(false);
    Tap(BACK_ONLY);
    EXPECT_FALSE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClickAndPressTintsUntilRelease) {
    Image* frontImage = front->gameObject()->GetComponent<Image>();
    Press(OVERLAP);
    EXPECT_TRUE(front->isPressed());
    EXPECT_EQ(frontImage->tint(), front->colors.pressedColor);
    Hold({OVERLAP.x + 4, OVERLAP.y});  // a small wobble is still a tap
    // The press began on the front button and ends over the back one, so neither may count a
    // click, and the front one must still lose its pressed look.
    Release(BACK_ONLY);
    EXPECT_EQ(frontClicks + backClicks, 0);
    EXPECT_FALSE(front->isPressed());
    EXPECT_EQ(frontImage->tint(), front->colors.normalColor);

    front->SetInteractable(false);
    // The tint changes as soon as the button is disabled, without waiting for a pointer event, and
    // the press below must not replace it.
    EXPECT_EQ(frontImage->tint(), front->colors.disabledColor);
    Press(OVERLAP);
    EXPECT_EQ(frontImage->tint(), front->colors.disabledColor);
    Release(OVERLAP);
}

TEST_F(EventSystemTest, HandlerAboveTheTargetTakesTheTap) {
    // The label fills the front button and is hit first, but it has no click handler, so the tap
    // must pass up to its parent.
    auto* label = MakeElement("label", front->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    label->gameObject()->AddComponent<Image>();
    Tap(OVERLAP);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(EventSystemTest, ClickHandlersMayDestroyWhatWasPressed) {
    // Added after the counting listener, and it destroys the button while its click is still being
    // handled.
    front->onClick.AddListener([this] { engine::Destroy(front->gameObject()); });
    Tap(OVERLAP);
    // Lets the destruction take effect, so the second tap finds the back button in the same place.
    Frames(1);
    Tap(OVERLAP);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

/// Counts the wheel's notches that reach it.
class WheelCounter : public engine::Behaviour, public engine::IScrollHandler {
public:
    void OnScroll(const engine::PointerEventData& event) override { notches += event.scrollDelta; }
    float notches = 0;
};

TEST_F(EventSystemTest, TheWheelGoesToTheNearestScrollHandlerUnderThePointer) {
    auto* wheel = canvas->gameObject()->AddComponent<WheelCounter>();
    auto* frontWheel = front->gameObject()->AddComponent<WheelCounter>();
    // Over the front button its own counter is nearest and takes both notches. The back button has
    // none, so the turn of -1 goes up to the canvas. Each counter must see only its own share.
    events.Process({OVERLAP, false, false, false, 2});
    events.Process({BACK_ONLY, false, false, false, -1});
    events.Process({BACK_ONLY, false, false, false, 0});
    EXPECT_FLOAT_EQ(frontWheel->notches, 2);
    EXPECT_FLOAT_EQ(wheel->notches, -1);
    EXPECT_EQ(frontClicks + backClicks, 0) << "a turn of the wheel is no tap";
}

TEST_F(EventSystemTest, EngineFramesReadThePointerSource) {
    PointerState state{OVERLAP, true, true, false};
    // The source reads state by reference, so assigning to it below changes what the next frame
    // sees.
    events.SetPointerSource([&state] { return state; });
    Frames(1);
    state = {OVERLAP, false, false, true};
    Frames(1);
    // An idle frame after the release must not repeat the click, so the count stays at 1.
    state = {};
    Frames(1);
    EXPECT_EQ(frontClicks, 1);
}

}  // namespace
