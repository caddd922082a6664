#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

using engine::ScaledCopyCache;

namespace {

/// A software renderer over a small surface, as the offscreen backend makes, and an
/// 8 x 8 texture of opaque grey.
class ScaledCopyCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface_);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        texture = MakeTexture();
    }
    void TearDown() override {
        cache.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    static std::shared_ptr<engine::Texture> MakeTexture() {
        std::vector<uint8_t> grey(8 * 8 * 4, 128);
        return engine::Texture::FromPixels(8, 8, grey);
    }
    void MakeCache(size_t budget = ScaledCopyCache::DEFAULT_BUDGET_BYTES) {
        cache = std::make_unique<ScaledCopyCache>(renderer_, budget);
    }
    /// The region of the whole texture at `width` x `height` pixels.
    static ScaledCopyCache::Request At(int width, int height) { return {{0, 0, 8, 8}, {width, height}}; }

    std::shared_ptr<engine::Texture> texture;
    std::unique_ptr<ScaledCopyCache> cache;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ScaledCopyCacheTest, MadeOnceASizeReturnsAndReusedUntilLeftUnused) {
    MakeCache();
    EXPECT_EQ(cache->Find(*texture, At(4, 4)), nullptr);  // a size seen once may be a tween's
    EXPECT_EQ(cache->Find(*texture, At(4, 4)), nullptr);  // the same frame is not a second one
    cache->EndFrame();
    const ScaledCopyCache::Copy* copy = cache->Find(*texture, At(4, 4));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->opaque);  // the grey is half transparent
    EXPECT_EQ(cache->bytes(), 4u * 4 * 4);
    cache->EndFrame();
    EXPECT_EQ(cache->Find(*texture, At(4, 4)), copy);
    // Another size, or the same one mirrored, is another copy.
    EXPECT_EQ(cache->Find(*texture, At(5, 4)), nullptr);
    EXPECT_EQ(cache->Find(*texture, {{0, 0, 8, 8}, {4, 4}, true, false}), nullptr);
    EXPECT_EQ(cache->copyCount(), 1u);

    cache->EndFrame();  // the frame it was last drawn in
    for (uint64_t i = 1; i < ScaledCopyCache::UNUSED_FRAMES; ++i)
        cache->EndFrame();
    EXPECT_EQ(cache->copyCount(), 1u);
    cache->EndFrame();
    EXPECT_EQ(cache->copyCount(), 0u);
    EXPECT_EQ(cache->bytes(), 0u);
    EXPECT_EQ(cache->Find(*texture, At(4, 4)), nullptr);  // forgotten, so seen once again
}

TEST_F(ScaledCopyCacheTest, FreedOnceItsTextureIsGoneAndNeverTakenForAnother) {
    MakeCache();
    cache->Find(*texture, At(4, 4));
    cache->EndFrame();
    ASSERT_NE(cache->Find(*texture, At(4, 4)), nullptr);
    texture = MakeTexture();  // the old one goes, as when a label's text changes
    cache->EndFrame();
    EXPECT_EQ(cache->copyCount(), 0u);
    EXPECT_EQ(cache->bytes(), 0u);
    EXPECT_EQ(cache->Find(*texture, At(4, 4)), nullptr);
}

TEST_F(ScaledCopyCacheTest, BudgetFreesCopiesLeftUnusedButNeverOneStillDrawn) {
    MakeCache(4 * 4 * 4);  // room for one 4 x 4 copy
    EXPECT_EQ(cache->Find(*texture, At(16, 16)), nullptr);
    cache->Find(*texture, At(4, 4));
    cache->EndFrame();
    EXPECT_EQ(cache->Find(*texture, At(16, 16)), nullptr);  // larger than the whole budget
    ASSERT_NE(cache->Find(*texture, At(4, 4)), nullptr);

    // Drawn every frame, the first copy keeps its place.
    cache->Find(*texture, At(2, 8));
    cache->EndFrame();
    ASSERT_NE(cache->Find(*texture, At(4, 4)), nullptr);
    EXPECT_EQ(cache->Find(*texture, At(2, 8)), nullptr);

    // Left out for a frame, it makes room.
    cache->EndFrame();
    cache->EndFrame();
    EXPECT_NE(cache->Find(*texture, At(2, 8)), nullptr);
    EXPECT_EQ(cache->copyCount(), 1u);
    EXPECT_EQ(cache->bytes(), 2u * 8 * 4);
}

}  // namespace
