/*
 * Checks the halving of pictures, used to make smaller copies of textures. Parameterised cases
 * build a small SDL surface by hand, halve it and compare each resulting pixel with the expected
 * average. A separate test halves a file's texture without keeping its decoded pixels, and
 * compares that with halving the decoded surface twice. The surfaces made here and those returned
 * by the halving calls belong to the caller, which frees them with SDL.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/render/HalfSize.h"
#include "engine/render/Texture.h"

namespace {

using Pixel = std::vector<int>;  // r, g, b[, a]

// Builds a surface from pixels listed row by row. Each pixel needs at least as many components as
// the format has bytes: three for RGB24, four for RGBA32. The caller frees the result.
SDL_Surface* SurfaceOf(int width, int height, SDL_PixelFormatEnum format, const std::vector<Pixel>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
    const int bytes = surface->format->BytesPerPixel;
    for (int i = 0; i < width * height; ++i) {
        // Rows start `pitch` bytes apart, which can be more than the pixels need: SDL pads a row
        // of three RGB24 pixels from 9 bytes to 12.
        auto* p = static_cast<uint8_t*>(surface->pixels) + (i / width) * surface->pitch + (i % width) * bytes;
        for (int c = 0; c < bytes; ++c)
            p[c] = static_cast<uint8_t>(pixels[static_cast<size_t>(i)][static_cast<size_t>(c)]);
    }
    return surface;
}

// Reads four bytes per pixel, so it fits the halved results but not an RGB24 source.
Pixel At(const SDL_Surface& surface, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// An odd side is rounded up when halved, so a width of 3 gives a `halfWidth` of 2 and a side of 1
// stays 1.
struct HalfCase {
    const char* name;
    int width, height;
    SDL_PixelFormatEnum format;
    std::vector<Pixel> pixels;
    int halfWidth, halfHeight;
    std::vector<Pixel> expected;
};

class HalfSizeTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalfSizeTest, EachPixelIsTheAlphaWeightedAverageOfWhatItCovers) {
    const HalfCase& c = GetParam();
    SDL_Surface* source = SurfaceOf(c.width, c.height, c.format, c.pixels);
    SDL_Surface* half = engine::HalfSize(*source);
    ASSERT_TRUE(half);
    ASSERT_EQ(half->w, c.halfWidth);
    ASSERT_EQ(half->h, c.halfHeight);
    // `expected` is listed row by row, so i / halfWidth is the row and i % halfWidth the column.
    for (int i = 0; i < c.halfWidth * c.halfHeight; ++i)
        EXPECT_EQ(At(*half, i % c.halfWidth, i / c.halfWidth), c.expected[static_cast<size_t>(i)])
            << "pixel " << i;
    SDL_FreeSurface(half);
    SDL_FreeSurface(source);
}

// Averages round to the nearest value: in the first case red is (255 + 0 + 0 + 255) / 4 = 127.5,
// giving 128. In the second, alpha is 510 / 4 = 127.5, again 128, but red is weighted by alpha: 2
// * 255 * 255 / 510 = 255. When the alphas add up to zero there is nothing to divide by, and the
// pixel comes out as four zeros whatever its hidden colours were.
INSTANTIATE_TEST_SUITE_P(
    Cases, HalfSizeTest,
    ::testing::Values(HalfCase{"FourOpaqueColours",
                               2,
                               2,
                               SDL_PIXELFORMAT_RGBA32,
                               {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
                               1,
                               1,
                               {{128, 128, 128, 255}}},
                      // A see-through neighbour halves the alpha but does not darken the red.
                      HalfCase{"AnEdgeKeepsItsColour",
                               2,
                               2,
                               SDL_PIXELFORMAT_RGBA32,
                               {{255, 0, 0, 255}, {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 0, 0}},
                               1,
                               1,
                               {{255, 0, 0, 128}}},
                      HalfCase{"NothingButSeeThrough",
                               2,
                               1,
                               SDL_PIXELFORMAT_RGBA32,
                               {{9, 9, 9, 0}, {200, 7, 7, 0}},
                               1,
                               1,
                               {{0, 0, 0, 0}}},
                      // The odd last column stands alone; a picture without alpha comes out opaque.
                      HalfCase{"AnOddRgbRow",
                               3,
                               1,
                               SDL_PIXELFORMAT_RGB24,
                               {{0, 0, 0}, {255, 255, 255}, {100, 50, 25}},
                               2,
                               1,
                               {{128, 128, 128, 255}, {100, 50, 25, 255}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HalfSizeOfTextureTest, AFilesPicturesHalvedWithoutKeepingItsPixelsAndOtherFormatsRefused) {
    const std::filesystem::path cat = std::filesystem::path(TIPTOE_ASSETS_DIR) / "Sprites" / "cat.png";
    std::shared_ptr<engine::Texture> texture = engine::Texture::Open(cat);
    ASSERT_TRUE(texture);
    // Zero halvings give no surface rather than a full-size copy.
    EXPECT_EQ(texture->Halved(0), nullptr);
    SDL_Surface* quarter = texture->Halved(2);
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->w, 40);
    EXPECT_EQ(quarter->h, 35);
    // This has to come before the `surface()` call below, which asks for the decoded pixels.
    EXPECT_FALSE(texture->decoded());

    // The same as halving the decoded pixels twice.
    SDL_Surface* half = engine::HalfSize(*texture->surface());
    SDL_Surface* again = engine::HalfSize(*half);
    // Rows are compared one at a time over their 40 * 4 = 160 bytes of pixels, so different
    // pitches or padding bytes don't matter.
    for (int row = 0; row < 35; ++row) {
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(quarter->pixels) + row * quarter->pitch,
                              static_cast<uint8_t*>(again->pixels) + row * again->pitch, 40 * 4),
                  0)
            << "row " << row;
    }
    // The texture keeps ownership of what `surface()` returned, so that one is not freed here.
    SDL_FreeSurface(again);
    SDL_FreeSurface(half);
    SDL_FreeSurface(quarter);

    // An INDEX8 pixel is a position in a palette, not a colour, so averaging its bytes would mean
    // nothing. Such a surface is refused with a null result.
    SDL_Surface* palette = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8);
    EXPECT_FALSE(engine::HalfSizeReads(*palette));
    EXPECT_EQ(engine::HalfSize(*palette), nullptr);
    SDL_FreeSurface(palette);
}

}  // namespace
