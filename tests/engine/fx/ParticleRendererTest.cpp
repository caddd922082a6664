/*
 * Checks what the particle effects hand to the renderer, in the world and on a canvas. Each test
 * sets up a burst, runs frames and reads the recorded draw calls of the latest frame: how many
 * there are, and their colour, bounds and area in pixels. The bursts have no motion and a life far
 * longer than the test, so the expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/RenderFixture.h"

namespace engine {
namespace {

/// A camera of 100 pixels per unit centred on the 540 x 960 screen.
class ParticleRendererTest : public testsupport::RenderFixture {
protected:
    // The orthographic size is half the visible height: 2 * 4.8 = 9.6 units over 960 pixels gives
    // the 100 pixels per unit.
    void SetUp() override { GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 4.8f; }

    /// `count` particles born at once that stand still for a long life.
    template <class System>
    static void Burst(System* fx, int count, float size, Color color) {
        ParticleSettings& s = fx->settings();
        // With the rate at 0 the burst at time 0 is the only source, so the particle count is
        // exactly `count`.
        s.rateOverTime = 0;
        s.bursts = {{0, count}};
        s.startSpeed = {0, 0};
        s.lifetime = {10, 10};
        s.startSize = {size, size};
        s.startColor = color;
    }
};

TEST_F(ParticleRendererTest, LiveParticlesAreDrawnAsOneBatchOfQuadsWhereTheyAre) {
    GameObject* holder = GameObject::Create("sparks");
    // The object stays inactive while settings, rotation and position are filled in, so the burst
    // at time 0 already sees them when the effect goes live.
    holder->SetActive(false);
    auto* fx = holder->AddComponent<ParticleSystem>();
    Burst(fx, 5, 0.5f, {1, 0.5f, 0, 1});
    fx->settings().startRotation = {45, 45};
    holder->transform()->SetPosition({1, 2});
    holder->SetActive(true);
    Frames(2);

    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& call = renderer.calls[0];
    EXPECT_EQ(call.texture, nullptr) << "no sprite: plain squares";
    // Five quads of 4 vertices and 6 indices (two triangles) each: 5 * 4 = 20 and 5 * 6 = 30.
    EXPECT_EQ(call.vertexCount, 20);
    EXPECT_EQ(call.indexCount, 30);
    // Green is 0.5 * 255 = 127.5, which has to round up to 128.
    EXPECT_EQ(call.color, (Color32{255, 128, 0, 255}));
    // A 50-pixel square turned 45 degrees, centred on the emitter.
    EXPECT_NEAR(call.bounds.center().x, 370, 0.01f);
    // Pixel y grows downwards: the screen centre (270, 480) plus 1 unit right and 2 units up is
    // (270 + 100, 480 - 200).
    EXPECT_NEAR(call.bounds.center().y, 280, 0.01f);
    EXPECT_NEAR(call.bounds.width, 50 * std::sqrt(2.0f), 0.01f);
    // All five squares lie on top of each other, yet the area counts each of them: 5 * 2500 =
    // 12500. The bounds alone would look the same with one particle.
    EXPECT_NEAR(call.Area(), 5 * 50 * 50, 1);

    // The test added just the ParticleSystem; the renderer came along with it.
    holder->GetComponent<ParticleRenderer>()->SetSprite("Sprites/coin");
    Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_NE(renderer.calls[0].texture, nullptr);
}

TEST_F(ParticleRendererTest, NothingIsDrawnWhileInactiveStoppedAndClearedOrFullyFaded) {
    auto* fx = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    Burst(fx, 3, 0.2f, Color::White());
    fx->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());

    fx->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(renderer.calls.size(), 1u);
    fx->Stop();
    fx->Clear();
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());

    fx->settings().startColor = Color::Clear();
    fx->Play();
    Frames(1);
    // The particles do exist here, so the empty call list comes from their zero alpha and not from
    // a missing burst.
    EXPECT_EQ(fx->particleCount(), 3u);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ParticleRendererTest, CanvasEffectIsDrawnInSiblingOrderInCanvasUnits) {
    Canvas* canvas = MakeCanvas();
    // The tag travels in the red channel (8 / 255 comes back as 8), which lets a draw call be
    // traced to the object that made it.
    auto image = [&](const char* name, uint8_t tag) {
        MakeBox(name, canvas->gameObject(), {}, {10, 10})->gameObject()->AddComponent<Image>()->color = {
            tag / 255.0f, 1, 1, 1};
    };
    image("below", 8);
    GameObject* holder = GameObject::Create("stars", canvas->gameObject(), GameObject::TransformKind::Rect);
    holder->SetActive(false);
    auto* fx = holder->AddComponent<UIParticleSystem>();
    Burst(fx, 4, 100, {7 / 255.0f, 1, 1, 1});
    holder->rectTransform()->anchoredPosition = {200, 0};
    holder->SetActive(true);
    // Created after the effect, so it is the last sibling and has to be drawn over the particles.
    image("above", 9);
    Frames(1);

    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].color.r, 8);
    EXPECT_EQ(renderer.calls[1].color.r, 7);
    EXPECT_EQ(renderer.calls[2].color.r, 9);
    // Half the reference on this screen: 100 canvas units are 50 pixels.
    const Rect& bounds = renderer.calls[1].bounds;
    // The offset of 200 canvas units is 100 pixels on this screen: 270 + 100 = 370.
    EXPECT_NEAR(bounds.center().x, 370, 0.01f);
    EXPECT_NEAR(bounds.center().y, 480, 0.01f);
    EXPECT_NEAR(bounds.width, 50, 0.01f);
    EXPECT_FALSE(holder->GetComponent<UIParticleRenderer>()->raycastTarget);
}

}  // namespace
}  // namespace engine
