#include <SDL.h>
#include <gtest/gtest.h>

#include "app/SdlEventPump.h"
#include "engine/render/WindowRenderer.h"

using engine::RectInt;
using engine::SizeInt;
using engine::WindowRenderer;

namespace {

/// A window on SDL's dummy video driver, drawn once so its renderer holds the drawing area
/// as its viewport, as it does between frames.
class PointerMappingTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static std::unique_ptr<WindowRenderer> DrawnWindow(SizeInt size) {
        auto window = WindowRenderer::Create("test", size);
        if (window) window->BeginFrame({0, 0, 0, 1});
        return window;
    }

    /// The event as the game gets it: through SDL's queue (where its renderer sees it), then
    /// the pump's mapping.
    static SDL_Event Delivered(SDL_Event event, const WindowRenderer& window) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        event.common.timestamp = 0;
        EXPECT_EQ(SDL_PushEvent(&event), 1);
        SDL_Event delivered{};
        while (SDL_PollEvent(&delivered) && delivered.type != event.type) {
        }
        EXPECT_EQ(delivered.type, event.type);
        app::SdlEventPump::ToDrawingArea(delivered, window);
        return delivered;
    }
};

// A point given as a fraction of the window lands on the same window pixel, whichever pointer
// gives it, told in the drawing area's terms.
TEST_F(PointerMappingTest, EveryPointerLandsWhereItIsOnLetterboxedAndFullWindows) {
    struct Case {
        SizeInt window;
        RectInt view;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},    // the design shape
        {{390, 844}, {0, 0, 390, 844}},    // a tall phone: filled
        {{768, 1024}, {0, 0, 768, 1024}},  // a tablet: filled
        {{844, 390}, {275, 0, 293, 390}},  // landscape: a column
        {{300, 900}, {0, 100, 300, 700}},  // taller than any phone: bars above and below
    };
    const engine::Vec2 points[] = {{0.5f, 0.5f}, {0.1f, 0.05f}, {0.9f, 0.95f}, {0.4f, 0.8f}};
    for (const Case& c : cases) {
        auto window = DrawnWindow(c.window);
        ASSERT_TRUE(window);
        ASSERT_EQ(window->view(), c.view) << c.window.width << "x" << c.window.height;
        const SizeInt screen = window->OutputSize();
        for (engine::Vec2 at : points) {
            const float windowX = at.x * static_cast<float>(c.window.width);
            const float windowY = at.y * static_cast<float>(c.window.height);
            const bool inView = windowX >= c.view.x && windowX < c.view.x + c.view.width &&
                                windowY >= c.view.y && windowY < c.view.y + c.view.height;
            if (!inView) continue;
            const float wantX = windowX - static_cast<float>(c.view.x);
            const float wantY = windowY - static_cast<float>(c.view.y);
            const std::string where = std::to_string(c.window.width) + "x" + std::to_string(c.window.height) +
                                      " at " + std::to_string(at.x) + "," + std::to_string(at.y);

            SDL_Event finger{};
            finger.type = SDL_FINGERDOWN;
            finger.tfinger.touchId = 1;
            finger.tfinger.x = at.x;
            finger.tfinger.y = at.y;
            const SDL_Event touched = Delivered(finger, *window);
            EXPECT_NEAR(touched.tfinger.x * static_cast<float>(screen.width), wantX, 1.0f)
                << "finger " << where;
            EXPECT_NEAR(touched.tfinger.y * static_cast<float>(screen.height), wantY, 1.0f)
                << "finger " << where;

            SDL_Event click{};
            click.type = SDL_MOUSEBUTTONDOWN;
            click.button.windowID = SDL_GetWindowID(window->window());
            click.button.button = SDL_BUTTON_LEFT;
            click.button.x = static_cast<Sint32>(windowX);
            click.button.y = static_cast<Sint32>(windowY);
            const SDL_Event clicked = Delivered(click, *window);
            EXPECT_NEAR(static_cast<float>(clicked.button.x), wantX, 1.0f) << "mouse " << where;
            EXPECT_NEAR(static_cast<float>(clicked.button.y), wantY, 1.0f) << "mouse " << where;

            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = click.button.windowID;
            motion.motion.x = click.button.x;
            motion.motion.y = click.button.y;
            const SDL_Event moved = Delivered(motion, *window);
            EXPECT_NEAR(static_cast<float>(moved.motion.x), wantX, 1.0f) << "motion " << where;
            EXPECT_NEAR(static_cast<float>(moved.motion.y), wantY, 1.0f) << "motion " << where;
        }
    }
}

}  // namespace
