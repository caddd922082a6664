/*
 * Pins how a texture's size and its pixels are handled apart. Open is expected to give the size of
 * a PNG without decoding it, surface() to decode on demand, and ReleasePixels to drop what can be
 * read again from the file. The tests take Load as the reference, damage or replace files in a
 * temporary folder, and count captured log lines to see how a failure is reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/LogCapture.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path CAT = std::filesystem::path(TIPTOE_ASSETS_DIR) / "Sprites" / "cat.png";

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    // Rows are compared one at a time because pitch may be larger than the visible row, and
    // padding bytes may differ. The length takes four bytes a pixel, so both surfaces must be
    // 32-bit.
    for (int row = 0; row < a->h; ++row) {
        if (std::memcmp(static_cast<char*>(a->pixels) + row * a->pitch, static_cast<char*>(b->pixels) + row * b->pitch,
                        static_cast<size_t>(a->w) * 4) != 0)
            return false;
    }
    return true;
}

TEST(TextureTest, AnOpenedPngKnowsItsSizeAndDecodesTheSamePixelsOnlyWhenAsked) {
    std::shared_ptr<engine::Texture> loaded = engine::Texture::Load(CAT);
    std::shared_ptr<engine::Texture> opened = engine::Texture::Open(CAT);
    ASSERT_TRUE(loaded && opened);
    EXPECT_EQ(opened->width(), 160);
    EXPECT_EQ(opened->height(), 140);
    EXPECT_FALSE(opened->decoded());
    EXPECT_TRUE(SamePixels(opened->surface(), loaded->surface()));
    EXPECT_TRUE(opened->decoded());

    // Pixels given back are read again from the file; those made in memory are kept.
    opened->ReleasePixels();
    EXPECT_FALSE(opened->decoded());
    EXPECT_TRUE(SamePixels(opened->surface(), loaded->surface()));
    loaded->ReleasePixels();
    EXPECT_TRUE(loaded->decoded());
}

TEST(TextureTest, AFileThatStopsDecodingGivesSeeThroughPixelsOfItsSizeAndOneErrorLine) {
    tiptoe_test::TempFolder folder;
    const std::filesystem::path copy = folder.Path() / "cat.png";
    std::filesystem::copy_file(CAT, copy);
    std::shared_ptr<engine::Texture> opened = engine::Texture::Open(copy);
    ASSERT_TRUE(opened);
    // The header stays, the image data goes.
    std::filesystem::resize_file(copy, 40);

    // Capture starts after Open has succeeded, so the one expected line comes from surface()
    // failing to decode.
    engine::LogCapture log;
    SDL_Surface* pixels = opened->surface();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->w, 160);
    EXPECT_EQ(pixels->h, 140);
    EXPECT_EQ(static_cast<uint8_t*>(pixels->pixels)[3], 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    opened->ReleasePixels();
    EXPECT_EQ(opened->surface(), pixels);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TextureTest, WhatIsNoPngIsReadWholeAndWhatIsNoImageIsRefused) {
    tiptoe_test::TempFolder folder;
    const std::filesystem::path bmp = folder.Path() / "cat.bmp";
    SDL_SaveBMP(engine::Texture::Load(CAT)->surface(), bmp.string().c_str());
    std::shared_ptr<engine::Texture> opened = engine::Texture::Open(bmp);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->decoded());
    EXPECT_EQ(opened->width(), 160);

    const std::filesystem::path text = folder.Path() / "note.png";
    std::ofstream(text) << "not an image at all";
    engine::LogCapture log;
    EXPECT_FALSE(engine::Texture::Open(text));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A PNG of a few hundred bytes may declare 40000 x 40000 pixels: 6.4 GB once decoded.
TEST(TextureTest, APngThatDeclaresMorePixelsThanAnyPictureIsRefusedBeforeItIsDecoded) {
    tiptoe_test::TempFolder folder;
    std::ifstream in(CAT, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        std::uint32_t width, height;
        bool refused;
    };
    const Case cases[] = {{40000, 40000, true}, {160, 40000, true}, {8193, 140, true}, {8192, 140, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::string big = bytes;
        // A PNG keeps its width at byte 16 and its height at byte 20, high byte first: 40000 is
        // 0x9C40, so the loop writes 00 00 9C 40. The header's checksum is left as it was.
        for (int i = 0; i < 4; ++i) {
            big[16 + i] = static_cast<char>(c.width >> (24 - 8 * i));
            big[20 + i] = static_cast<char>(c.height >> (24 - 8 * i));
        }
        const std::filesystem::path file = folder.Path() / "huge.png";
        std::ofstream(file, std::ios::binary) << big;
        engine::LogCapture log;
        EXPECT_EQ(engine::Texture::Open(file) == nullptr, c.refused);
        EXPECT_EQ(engine::Texture::Load(file) == nullptr, true) << "the header no longer matches its pixels";
        ASSERT_FALSE(log.Errors().empty());
        // Load is expected to fail in every case, so there is an error even for 8192 x 140. There
        // Open succeeds and the first error is Load's, which must not mention the limit; at 8193
        // it is Open's.
        EXPECT_EQ(log.Errors()[0].find("more than 8192 on a side") != std::string::npos, c.refused)
            << log.Errors()[0];
    }
}

}  // namespace
