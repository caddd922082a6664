/*
 * Checks a cache of decoded pictures, asked for by texture and by how many times to halve it. Get
 * returns a kept surface or makes one and marks it as used; EndFrame ages the entries and frees
 * those left unused too long, over the budget, or whose texture is gone.
 */
#include "engine/render/DecodedPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

using engine::DecodedPictures;
using engine::Texture;

namespace {

const std::filesystem::path CAT =
    std::filesystem::path(TIPTOE_ASSETS_DIR) / "Sprites" / "cat.png";  // 160 x 140
const std::filesystem::path COIN = std::filesystem::path(TIPTOE_ASSETS_DIR) / "Sprites" / "coin.png";

void EndFrames(DecodedPictures& pictures, uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i)
        pictures.EndFrame();
}

TEST(DecodedPicturesTest, APictureAskedForAgainIsNotDecodedAgainUntilItWentUnusedLongEnough) {
    DecodedPictures pictures;
    auto cat = Texture::Open(CAT);
    SDL_Surface* whole = pictures.Get(*cat, 0);
    SDL_Surface* half = pictures.Get(*cat, 1);
    ASSERT_TRUE(whole && half);
    EXPECT_EQ(half->w, 80);
    EXPECT_TRUE(cat->decoded());
    EndFrames(pictures, DecodedPictures::UNUSED_FRAMES - 1);
    // The same pointer means nothing was decoded again. These two calls also count as use, so the
    // wait starts over.
    EXPECT_EQ(pictures.Get(*cat, 1), half) << "kept, not made again";
    EXPECT_EQ(pictures.Get(*cat, 0), whole);
    // Kept through the frame it was used in and UNUSED_FRAMES - 1 more; the next frame frees it.
    EndFrames(pictures, DecodedPictures::UNUSED_FRAMES);
    EXPECT_EQ(pictures.count(), 2u);
    pictures.EndFrame();
    EXPECT_EQ(pictures.count(), 0u);
    EXPECT_EQ(pictures.bytes(), 0u);
    EXPECT_FALSE(cat->decoded()) << "the whole picture goes back to its file";
}

TEST(DecodedPicturesTest, PastTheBudgetTheLeastRecentlyUsedGoesAndAGoneTextureTakesItsPixels) {
    auto cat = Texture::Open(CAT), coin = Texture::Open(COIN);
    // The budget is exactly the whole cat at four bytes a pixel, so the cat fits alone and adding
    // the coin goes over.
    DecodedPictures pictures(static_cast<size_t>(cat->width()) * cat->height() * 4);
    pictures.Get(*cat, 0);
    pictures.EndFrame();
    pictures.Get(*coin, 0);
    pictures.EndFrame();
    EXPECT_FALSE(cat->decoded());
    EXPECT_TRUE(coin->decoded());
    EXPECT_EQ(pictures.count(), 1u);

    pictures.Get(*cat, 1);
    coin.reset();
    pictures.EndFrame();
    // What remains is the halved cat; the coin's entry went with its texture.
    EXPECT_EQ(pictures.count(), 1u);
    pictures.Drop(*cat);  // as after the upload of a picture got ready ahead
    EXPECT_EQ(pictures.count(), 0u);
    EXPECT_EQ(pictures.bytes(), 0u);
}

TEST(DecodedPicturesTest, PixelsMadeInMemoryAreTheTexturesOwnAndNeverHalvedHere) {
    const uint8_t red[4 * 4 * 4] = {255, 0, 0, 255};
    auto made = Texture::FromPixels(4, 4, red);
    DecodedPictures pictures;
    // There is no file to decode again, so the cache hands out the texture's surface without
    // counting it.
    EXPECT_EQ(pictures.Get(*made, 0), made->surface());
    EXPECT_EQ(pictures.Get(*made, 1), nullptr);
    EXPECT_EQ(pictures.count(), 0u);
}

}  // namespace
