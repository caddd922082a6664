/*
 * Checks the camera's conversion between screen pixels and world units, and which camera counts as
 * the main one. Most tests use a fixture with a renderer whose output size sets the pixel scale;
 * the last runs with an engine alone and sees the fallback screen size. Screen y grows downwards
 * and world y upwards, so expected values flip the sign of y. Enabling order, not creation order,
 * decides the main camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/RenderFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::Vec2;

namespace {

using CameraTest = testsupport::RenderFixture;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CameraTest, ScreenEdgesMapToTheOrthographicView) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->orthographicSize = 4.8f;  // 960 px / 9.6 units = 100 px per unit
    camera->transform()->SetPosition({10, 2, -10});

    // The middle of the 540 x 960 screen shows the camera's own position. The corners lie 270 /
    // 100 = 2.7 units across and 480 / 100 = 4.8 units up or down from it.
    ExpectNear(camera->ScreenToWorldPoint({270, 480}), {10, 2});
    ExpectNear(camera->ScreenToWorldPoint({0, 0}), {10 - 2.7f, 2 + 4.8f});
    ExpectNear(camera->ScreenToWorldPoint({540, 960}), {10 + 2.7f, 2 - 4.8f});
    // One unit right and one up from the centre is 100 pixels each way: 270 + 100 = 370 and 480 -
    // 100 = 380.
    ExpectNear(camera->WorldToScreenPoint({11, 3}), {370, 380});
    EXPECT_NEAR(camera->ViewRect().width, 5.4f, 1e-4f);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        float size;
        engine::Vec3 position;
        float rotation;
        engine::SizeInt screen;
    };
    const Case cases[] = {
        {5, {0, 0, 0}, 0, {540, 960}},
        {9.6f, {-3.5f, 7.25f, 0}, 0, {1080, 1920}},
        {2, {100, -40, 0}, 30, {1000, 1000}},
        {0.5f, {0.1f, 0.2f, 0}, -90, {300, 900}},
    };
    const Vec2 points[] = {{0, 0}, {13, 455}, {539, 1}, {270.5f, 480.25f}};
    for (const Case& c : cases) {
        // The scale comes from the screen height and the view size together, so the output size is
        // set before any conversion of the case.
        renderer.SetOutputSize(c.screen);
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = c.size;
        camera->transform()->SetPosition(c.position);
        camera->transform()->SetRotation(c.rotation);
        for (Vec2 p : points) {
            SCOPED_TRACE(testing::Message() << "size " << c.size << " rotation " << c.rotation << " point "
                                            << p.x << "," << p.y);
            // The tolerance is in pixels here. Some points lie outside the smaller screen, such as
            // x = 539 on one 300 wide, so the conversions must not clamp.
            ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p)), p, 2e-3f);
        }
        engine::Destroy(camera->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabled) {
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    auto* second = GameObject::Create("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), second);  // enabled again, it now comes after
}

TEST(CameraWithoutRenderSystem, MainIsFoundInTheSceneAndTheScreenHasTheDesignSize) {
    engine::Engine engine;
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    // The centre of the 1080 x 1920 fallback is (540, 960), and the camera was never moved from
    // the origin.
    ExpectNear(camera->ScreenToWorldPoint({540, 960}), {0, 0});
}

}  // namespace
