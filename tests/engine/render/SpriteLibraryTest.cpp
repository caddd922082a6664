/*
 * Looks sprites up by name under the assets folder and checks what is found, what is refused and
 * in which order a folder is listed.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"

using engine::SpriteLibrary;

namespace {

TEST(SpriteLibraryTest, SpritesComeFromTheRasterisedArtAndAreReadOnce) {
    SpriteLibrary library(TIPTOE_ASSETS_DIR);
    auto cat = library.Get("Sprites/cat");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->name, "cat");
    EXPECT_EQ(cat->region, (engine::RectInt{0, 0, 160, 140}));
    EXPECT_EQ(cat->pivot, (engine::Vec2{0.5f, 0.5f}));
    // The second lookup must return the same object, not an equal one.
    EXPECT_EQ(library.Get("Sprites/cat"), cat);
}

TEST(SpriteLibraryTest, MissingOrEscapingNamesFindNothing) {
    SpriteLibrary library(TIPTOE_ASSETS_DIR);
    EXPECT_FALSE(library.Get("Sprites/no_such_sprite"));
    // Steps out of the root with "..", which is refused even if the path would lead back in.
    EXPECT_FALSE(library.Get("../assets/Sprites/cat"));
    EXPECT_FALSE(library.Get("/etc/passwd"));
    EXPECT_FALSE(library.Get(""));
}

TEST(SpriteLibraryTest, FolderLoadsEveryPictureInNameOrder) {
    SpriteLibrary library(TIPTOE_ASSETS_DIR);
    auto sprites = library.LoadFolder("Sprites");
    ASSERT_GE(sprites.size(), 3u);
    // Strictly less, so a name listed twice fails too.
    for (size_t i = 1; i < sprites.size(); ++i)
        EXPECT_LT(sprites[i - 1]->name, sprites[i]->name);
    EXPECT_TRUE(library.LoadFolder("NoSuchFolder").empty());
}

}  // namespace
