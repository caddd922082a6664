/*
 * Checks which pairs of triangles are recognised as an upright, evenly coloured rectangle that a
 * plain copy can draw. A sprite quad is accepted plain and mirrored, then damaged in one way at a
 * time, and each damaged form must be turned down.
 */
#include "engine/render/UprightQuad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Geometry.h"

using engine::UprightQuad;
using engine::Vertex;

namespace {

constexpr engine::Color32 WHITE{255, 255, 255, 255};

/// Corners from the bottom-left round, as sprites send them, over (10, 20)-(30, 60).
std::vector<Vertex> Sprite(bool mirrored = false) {
    // Mirroring swaps u between the left and right corners, 0 and 1 becoming 1 and 0, and leaves
    // positions alone. Find reports it as a top-left u greater than the bottom-right one.
    const float u0 = mirrored ? 1.0f : 0.0f;
    return {{{10, 60}, WHITE, {u0, 1}},
            {{10, 20}, WHITE, {u0, 0}},
            {{30, 20}, WHITE, {1 - u0, 0}},
            {{30, 60}, WHITE, {1 - u0, 1}}};
}

TEST(UprightQuadTest, FindsASpriteAndHowItIsMirrored) {
    std::optional<UprightQuad> quad = UprightQuad::Find(Sprite(), engine::QUAD_INDICES);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->left, 10);
    EXPECT_EQ(quad->top, 20);
    EXPECT_EQ(quad->right, 30);
    EXPECT_EQ(quad->bottom, 60);
    EXPECT_EQ(quad->uvTopLeft, (engine::Vec2{0, 0}));
    EXPECT_EQ(quad->uvBottomRight, (engine::Vec2{1, 1}));

    quad = UprightQuad::Find(Sprite(true), engine::QUAD_INDICES);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->uvTopLeft, (engine::Vec2{1, 0}));
    EXPECT_EQ(quad->uvBottomRight, (engine::Vec2{0, 1}));
}

TEST(UprightQuadTest, TurnsDownWhatAPlainCopyWouldDrawWrong) {
    struct Case {
        const char* what;
        void (*change)(std::vector<Vertex>&, std::vector<int>&);
    };
    // Among the index cases, {0, 1, 2, 0, 1, 2} fills one half twice, and {0, 1, 2, 0, 1, 3}
    // shares the left side instead of a diagonal, so its triangles overlap. Index 4 lies past the
    // four vertices and must be rejected before it is used to read one.
    const Case cases[] = {
        {"rotated",
         [](auto& v, auto&) {
             v[1].position = {12, 20};
         }},
        {"texture turned", [](auto& v, auto&) { std::swap(v[0].uv, v[2].uv); }},
        {"two colours",
         [](auto& v, auto&) {
             v[2].color = {255, 0, 0, 255};
         }},
        {"triangles on one half", [](auto&, auto& i) { i = {0, 1, 2, 0, 1, 2}; }},
        {"split along a side", [](auto&, auto& i) { i = {0, 1, 2, 0, 1, 3}; }},
        {"a corner out of range", [](auto&, auto& i) { i[5] = 4; }},
        {"flat",
         [](auto& v, auto&) {
             // Every corner at y 20 leaves a rectangle of no height.
             for (Vertex& corner : v)
                 corner.position.y = 20;
         }},
    };
    for (const Case& c : cases) {
        std::vector<Vertex> vertices = Sprite();
        std::vector<int> indices(std::begin(engine::QUAD_INDICES), std::end(engine::QUAD_INDICES));
        c.change(vertices, indices);
        EXPECT_FALSE(UprightQuad::Find(vertices, indices)) << c.what;
    }
}

}  // namespace
