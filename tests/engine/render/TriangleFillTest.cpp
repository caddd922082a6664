/*
 * Checks the triangle fill against a plain reference, drawing into ordinary memory. ExpectedOver
 * computes one blended pixel, and the first test compares a filled quad with it for several alphas
 * and backgrounds. The second test has Cone build a fan, fills it once whole and once triangle by
 * triangle, and uses the second picture as a mask of the pixels that the first must have blended
 * exactly once.
 */
#include "engine/render/TriangleFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Color32;
using engine::Vertex;

namespace {

/// Source over, channel by channel, rounded down to a whole step.
uint32_t ExpectedOver(Color32 c, uint32_t dst) {
    // Red with alpha 128 over 0xff000000: inverse is 127, red becomes 255 * 128 / 255 = 128 and
    // alpha 128 + 255 * 127 / 255 = 255, so the result is 0xff800000.
    const uint32_t inverse = 255u - c.a;
    auto mix = [&](uint32_t src, int shift) {
        // Division binds tighter than the shift, so the channel is cut to a whole step before it
        // moves into place.
        return (src * c.a + ((dst >> shift) & 0xff) * inverse) / 255 << shift;
    };
    uint32_t alpha = c.a + (dst >> 24) * inverse / 255;
    return alpha << 24 | mix(c.r, 16) | mix(c.g, 8) | mix(c.b, 0);
}

TEST(TriangleFillTest, BlendsEveryChannelAsSourceOverRoundedDown) {
    const Color32 colours[] = {
        {255, 0, 0, 128}, {12, 200, 99, 1}, {250, 251, 252, 254}, {0, 0, 0, 255}, {77, 140, 3, 0}};
    const uint32_t backgrounds[] = {0xff000000, 0xff2040ff, 0x80ffffff, 0x00000000, 0xfe01fe02};
    for (Color32 c : colours) {
        for (uint32_t background : backgrounds) {
            std::vector<uint32_t> pixels(4 * 4, background);
            const engine::PixelTarget target{pixels.data(), 4, 4, 4};
            // The two triangles share the diagonal from (0,0) to (4,4), which runs through pixel
            // centres such as (0.5, 0.5). With a translucent colour, a pixel blended twice or
            // skipped there fails the check.
            const Vertex quad[4] = {{{0, 0}, c, {}}, {{4, 0}, c, {}}, {{4, 4}, c, {}}, {{0, 4}, c, {}}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            engine::FillTriangles(target, {0, 0, 4, 4}, quad, indices);
            for (uint32_t p : pixels)
                ASSERT_EQ(p, c.a ? ExpectedOver(c, background) : background)
                    << std::hex << "colour alpha " << int(c.a) << " over " << background;
        }
    }
}

/// A cone as the watcher casts it: thin rays of one colour from an apex, of uneven lengths
/// (some cut short by what they hit), turning either way.
std::vector<Vertex> Cone(engine::Vec2 apex, float fromDegrees, float toDegrees, Color32 c) {
    std::vector<Vertex> fan{{apex, c, {}}};
    constexpr int RAYS = 41;
    for (int i = 0; i < RAYS; ++i) {
        // 41 rays leave 40 gaps, hence RAYS - 1: from 30 to 150 degrees the step is 3 degrees.
        // When toDegrees is the smaller one the step is negative and the fan turns the other way.
        const float radians = (fromDegrees + (toDegrees - fromDegrees) * i / (RAYS - 1)) * 3.14159265f / 180;
        const float length = i % 7 == 3 ? 9.0f : 30.0f + 5.0f * std::sin(i * 1.7f);
        fan.push_back({{apex.x + length * std::cos(radians), apex.y + length * std::sin(radians)}, c, {}});
    }
    return fan;
}

TEST(TriangleFillTest, AFanOfOneColourCoversThePixelsOfItsTrianglesEachOnce) {
    const Color32 c{250, 200, 40, 90};
    constexpr uint32_t BACKGROUND = 0xff336699;
    struct Case {
        const char* name;
        engine::Vec2 apex;
        float from, to;
        engine::RectInt clip;
    };
    const Case cases[] = {
        {"downward, turning clockwise", {32.3f, 4.6f}, 30, 150, {0, 0, 64, 48}},
        {"downward, turning the other way", {32.3f, 4.6f}, 150, 30, {0, 0, 64, 48}},
        {"apex on a pixel centre, clipped", {20.5f, 20.5f}, -80, 200, {5, 8, 40, 30}},
        {"hanging off the target", {60.0f, -3.0f}, 0, 180, {0, 0, 64, 48}},
    };
    for (const Case& test : cases) {
        const std::vector<Vertex> fan = Cone(test.apex, test.from, test.to, c);
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        std::vector<uint32_t> whole(64 * 48, BACKGROUND), oneByOne = whole;
        engine::FillTriangles({whole.data(), 64, 48, 64}, test.clip, fan, indices);
        for (size_t i = 0; i < indices.size(); i += 3)
            engine::FillTriangles({oneByOne.data(), 64, 48, 64}, test.clip, fan,
                                  std::span<const int>(indices).subspan(i, 3));
        // The triangles one by one blend their shared apex again and again when it sits on
        // a pixel centre; the fan blends every pixel it covers exactly once.
        const uint32_t once = ExpectedOver(c, BACKGROUND);
        int covered = 0;
        for (size_t p = 0; p < whole.size(); ++p) {
            // A changed colour marks a covered pixel. This holds however often a pixel is blended:
            // red goes from 51 to (250 * 90 + 51 * 165) / 255 = 121 and further blends only move
            // it towards 250, never back.
            const bool inside = oneByOne[p] != BACKGROUND;
            covered += inside;
            ASSERT_EQ(whole[p], inside ? once : BACKGROUND) << test.name << " at " << p % 64 << "," << p / 64;
        }
        // Without this, a fill that drew nothing in both pictures would pass.
        EXPECT_GT(covered, 100) << test.name;
    }
}

}  // namespace
