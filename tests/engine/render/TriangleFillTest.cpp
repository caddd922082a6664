/*
 * Fills a small pixel buffer with one colour through FillTriangles and compares each pixel with a
 * plain reference formula, for several alphas over opaque, half-transparent and empty backgrounds.
 */
#include "engine/render/TriangleFill.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color32;
using engine::Vertex;

namespace {

/// Source over, channel by channel, rounded down to a whole step.
uint32_t ExpectedOver(Color32 c, uint32_t dst) {
    // Red 255 at alpha 128 over 0xff000000 gives 255 * 128 / 255 = 128 for red and 128 + 255 * 127
    // / 255 = 255 for alpha, so 0xff800000.
    const uint32_t inverse = 255u - c.a;
    auto mix = [&](uint32_t src, int shift) {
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
            // Covers the target exactly, so a pixel missed or blended twice along the shared
            // diagonal fails.
            const Vertex quad[4] = {{{0, 0}, c, {}}, {{4, 0}, c, {}}, {{4, 4}, c, {}}, {{0, 4}, c, {}}};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            engine::FillTriangles(target, {0, 0, 4, 4}, quad, indices);
            for (uint32_t p : pixels)
                ASSERT_EQ(p, c.a ? ExpectedOver(c, background) : background)
                    << std::hex << "colour alpha " << int(c.a) << " over " << background;
        }
    }
}

}  // namespace
