/*
 * Checks that a glimmer, an object with a UIParticleRenderer, is scaled by the screen's height,
 * while an object without one stays at scale 1 under the same controller. Each case builds its own
 * canvas, runs one frame for the controllers to act and tears the canvas down.
 */
#include "game/ui/GlimmerController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleRenderer.h"
#include "support/RenderFixture.h"

namespace {

class GlimmerControllerTest : public testsupport::RenderFixture {};

TEST_F(GlimmerControllerTest, AGlimmerGrowsWithTheScreensHeightAndOtherObjectsKeepTheirSize) {
    struct Case {
        engine::SizeInt screen;
        float scale;
    };
    // The first screen has the shape of 1080 by 1920 and expects 1; the second is taller for its
    // width and expects 2340 / 1920 = 1.21875.
    for (const Case& c : {Case{{540, 960}, 1}, Case{{1080, 2340}, 2340.f / 1920}}) {
        SCOPED_TRACE(c.screen.height);
        engine::Canvas* canvas = MakeCanvas();
        canvas->Layout(c.screen);
        engine::GameObject* glimmer = MakeElement("glimmer", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {}, {100, 100})
                                          ->gameObject();
        glimmer->AddComponent<engine::UIParticleRenderer>();
        glimmer->AddComponent<game::GlimmerController>();
        engine::GameObject* plain =
            MakeElement("plain", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100})
                ->gameObject();
        plain->AddComponent<game::GlimmerController>();
        Frames(1);
        EXPECT_FLOAT_EQ(glimmer->transform()->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(plain->transform()->localScale().y, 1);
        engine::Destroy(canvas->gameObject());
        Frames(1);
    }
}

}  // namespace
