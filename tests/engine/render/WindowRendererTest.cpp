#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuCheck.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowRenderer.h"

using engine::RectInt;
using engine::SizeInt;
using engine::WindowRenderer;

namespace {

TEST(WindowRendererTest, LetterboxKeepsTheDesignAspectCentred) {
    struct Case {
        SizeInt window;
        RectInt view;
    };
    // For 1000 x 960 the height limits the view: 960 * 9 / 16 = 540 wide, with (1000 - 540) / 2 =
    // 230 left over on each side. An empty window gives an empty view.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},     // exactly 9:16
        {{1000, 960}, {230, 0, 540, 960}},  // too wide: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},  // too tall: bars above and below
        {{1080, 2400}, {0, 240, 1080, 1920}}, {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowRenderer::Letterbox(c.window, WindowRenderer::DESIGN_ASPECT), c.view)
            << c.window.width << "x" << c.window.height;
    }
}

TEST(WindowRendererTest, PortraitShapesAreDrawnWholeAndOthersLetterboxedToTheNearestOne) {
    struct Case {
        SizeInt window;
        RectInt view;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // the design shape
        {{1080, 2340}, {0, 0, 1080, 2340}},   // a tall phone
        {{900, 2100}, {0, 0, 900, 2100}},     // the tallest shape drawn whole
        {{768, 1024}, {0, 0, 768, 1024}},     // a tablet, the widest
        {{800, 1024}, {16, 0, 768, 1024}},    // wider than a tablet: bars left and right
        {{1920, 1080}, {555, 0, 810, 1080}},  // landscape: a portrait column
        {{900, 2400}, {0, 150, 900, 2100}},   // taller than any phone: bars above and below
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowRenderer::DrawingArea(c.window), c.view) << c.window.width << "x" << c.window.height;
    }
}

TEST(WindowRendererTest, OpenGlDrawnByTheProcessorIsToldFromAGpusByItsName) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // A GPU driver's name may mention LLVM too, so that word alone must not count as software. An
    // empty name counts as a GPU.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

/// A window on SDL's dummy video driver, which needs no display.
class DummyWindowTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    // The hint is global to the process and would otherwise carry over into later tests.
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST_F(DummyWindowTest, DrawsIntoTheLetterboxedView) {
    auto window = WindowRenderer::Create("test", {780, 960});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->OutputSize(), (SizeInt{720, 960}));
    EXPECT_EQ(window->view(), (RectInt{30, 0, 720, 960}));
    engine::Vec2 inView = window->WindowToScreen({30, 10});
    EXPECT_FLOAT_EQ(inView.x, 0);
    EXPECT_FLOAT_EQ(inView.y, 10);

    window->BeginFrame({1, 1, 1, 1});
    engine::Vertex quad[4] = {{{0, 0}, {255, 0, 0, 255}, {}},
                              {{10, 0}, {255, 0, 0, 255}, {}},
                              {{10, 10}, {255, 0, 0, 255}, {}},
                              {{0, 10}, {255, 0, 0, 255}, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    window->DrawTriangles(nullptr, quad, indices);
    engine::PixelBuffer pixels;
    ASSERT_TRUE(window->ReadPixels(pixels));
    EXPECT_EQ(pixels.width, 720);
    EXPECT_EQ(pixels.At(5, 5), (engine::Color32{255, 0, 0, 255}));  // the view's own origin
    EXPECT_EQ(pixels.At(100, 100), (engine::Color32{255, 255, 255, 255}));
    window->Present();
}

/// A translucent fan of thin triangles, as a vision cone is drawn, clipped: drawn into a
/// window with bars beside the view, it shows pixel for pixel as in the offscreen renderer
/// of the view's size, so the window's own fill keeps to the view and the clip.
TEST_F(DummyWindowTest, AConeInAWindowShowsAsOffscreen) {
    auto window = WindowRenderer::Create("test", {1000, 960});
    ASSERT_TRUE(window);
    ASSERT_GT(window->view().x, 0);
    auto offscreen = engine::OffscreenRenderer::Create(window->OutputSize());
    ASSERT_TRUE(offscreen);
    std::vector<engine::Vertex> fan{{{270, 40}, {255, 220, 80, 90}, {}}};
    std::vector<int> indices;
    for (int i = 0; i <= 120; ++i) {
        const float angle = (20 + 140 * i / 120.0f) * engine::math::DEG_TO_RAD;
        fan.push_back({{270 + 900 * std::cos(angle), 40 + 900 * std::sin(angle)}, {255, 160, 40, 40}, {}});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    const RectInt clip{10, 20, 500, 800};
    engine::PixelBuffer drawn[2];
    engine::Renderer* targets[2] = {window.get(), offscreen.get()};
    for (int i = 0; i < 2; ++i) {
        targets[i]->BeginFrame({0.2f, 0.3f, 0.4f, 1});
        targets[i]->SetClipRect(&clip);
        targets[i]->DrawTriangles(nullptr, fan, indices);
        targets[i]->SetClipRect(nullptr);
        ASSERT_TRUE(targets[i]->ReadPixels(drawn[i]));
    }
    ASSERT_EQ(drawn[0].width, drawn[1].width);
    ASSERT_EQ(drawn[0].height, drawn[1].height);
    int differing = 0;
    for (int y = 0; y < drawn[0].height; ++y) {
        for (int x = 0; x < drawn[0].width; ++x) {
            const engine::Color32 a = drawn[0].At(x, y), b = drawn[1].At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(drawn[0].At(270, 400), drawn[0].At(270, 900)) << "the cone shows, and stops at the clip";
    window->Present();
}

/// A window keeps a stretched copy of each of a street's layers, each as large as the view,
/// phone-sized too; past its budget (six views, or the floor) it keeps no more.
TEST_F(DummyWindowTest, AWindowKeepsStretchedCopiesOfSixViewsOrItsFloor) {
    for (SizeInt size : {SizeInt{1080, 2340}, SizeInt{540, 960}}) {
        auto window = WindowRenderer::Create("test", size);
        ASSERT_TRUE(window);
        const SizeInt view = window->OutputSize();
        std::vector<uint8_t> pixels(64 * 64 * 4, 200);
        std::vector<std::shared_ptr<engine::Texture>> layers;
        const size_t viewBytes = static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4;
        const size_t fitting = std::max(WindowRenderer::SCALED_COPY_FLOOR_BYTES,
                                        WindowRenderer::SCALED_COPY_BUDGET_SCREENS * viewBytes) /
                               viewBytes;
        for (size_t i = 0; i < fitting + 2; ++i)
            layers.push_back(engine::Texture::FromPixels(64, 64, pixels));
        const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
        const engine::Vertex quad[4] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                        {{w, 0}, {255, 255, 255, 255}, {1, 0}},
                                        {{w, h}, {255, 255, 255, 255}, {1, 1}},
                                        {{0, h}, {255, 255, 255, 255}, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        auto drawFrames = [&](size_t layerCount) {
            for (int frame = 0; frame < 3; ++frame) {
                window->BeginFrame({0, 0, 0, 1});
                for (size_t i = 0; i < layerCount; ++i)
                    window->DrawTriangles(layers[i].get(), quad, indices);
                window->Present();
            }
        };
        drawFrames(4);
        EXPECT_EQ(window->scaledCopyCount(), 4u) << size.width << "x" << size.height;
        drawFrames(layers.size());
        EXPECT_LE(window->scaledCopyCount(), fitting) << size.width << "x" << size.height;
    }
}

}  // namespace
