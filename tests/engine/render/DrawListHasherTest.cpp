/*
 * Checks that the hash of a drawn frame is stable and reacts to what is drawn. A helper draws one
 * quad into a new hasher and returns the hash as text, so two results can be compared without
 * shared state. Textures opened from a file are identified by that file and need no decoding,
 * while textures built from memory are identified by their pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/DrawListHasher.h"
#include "engine/render/Texture.h"

namespace {

const std::filesystem::path ASSETS = TIPTOE_ASSETS_DIR;

/// A frame with one quad, drawn from `texture` at `x`.
std::string HashOf(const engine::Texture* texture, float x, engine::Color32 tint = {}) {
    engine::DrawListHasher hasher({540, 960}, ASSETS);
    hasher.BeginFrame(engine::Color::Black());
    // Corners run round the quad from the top left, and the two triangles in `indices` share the
    // diagonal from corner 0 to corner 2.
    std::vector<engine::Vertex> quad{{{x, 0}, tint, {0, 0}}, {{x + 10, 0}, tint, {1, 0}},
                                     {{x + 10, 10}, tint, {1, 1}}, {{x, 10}, tint, {0, 1}}};
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    hasher.DrawTriangles(texture, quad, indices);
    return hasher.Hex();
}

TEST(DrawListHasherTest, AFrameHashesTheSameEveryTimeAndChangesWithWhatItDraws) {
    std::shared_ptr<engine::Texture> cat = engine::Texture::Open(ASSETS / "Sprites" / "cat.png");
    ASSERT_TRUE(cat);
    const std::string frame = HashOf(cat.get(), 5);
    EXPECT_EQ(HashOf(cat.get(), 5), frame);
    // The temporary texture lives until the end of the whole expression, so its raw pointer stays
    // valid while the hash is made.
    EXPECT_EQ(HashOf(engine::Texture::Open(ASSETS / "Sprites" / "cat.png").get(), 5), frame)
        << "an image is named by its file, not by the copy in memory";
    EXPECT_FALSE(cat->decoded()) << "no pixels are needed for a file's image";

    EXPECT_NE(HashOf(cat.get(), 6), frame);
    // A quad without a texture must also differ from a textured one at the same place.
    EXPECT_NE(HashOf(nullptr, 5), frame);
    EXPECT_NE(HashOf(cat.get(), 5, {255, 0, 0, 255}), frame);
}

TEST(DrawListHasherTest, AnImageMadeInMemoryIsHashedByItsPixels) {
    std::vector<uint8_t> white(4 * 4 * 4, 255), grey(4 * 4 * 4, 128);
    std::shared_ptr<engine::Texture> a = engine::Texture::FromPixels(4, 4, white);
    std::shared_ptr<engine::Texture> b = engine::Texture::FromPixels(4, 4, white);
    std::shared_ptr<engine::Texture> c = engine::Texture::FromPixels(4, 4, grey);
    // Two separate textures with equal pixels give one hash, so the object's address plays no
    // part.
    EXPECT_EQ(HashOf(a.get(), 0), HashOf(b.get(), 0));
    EXPECT_NE(HashOf(a.get(), 0), HashOf(c.get(), 0));
}

}  // namespace
