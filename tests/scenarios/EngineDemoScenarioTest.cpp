/*
 * Runs the engine demo from a shell for 60 headless frames, then loads the screenshot it saved and
 * checks that it is 540 by 960 and not one flat colour.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace {

TEST(EngineDemoScenarioTest, HeadlessDemoWritesAScreenshotOfTheScene) {
    tiptoe_test::TempFolder folder;
    // The command a person types, run in a fresh folder with its own user data folder.
    std::string command = "cd " + folder.Path().string() + " && XDG_DATA_HOME=" + folder.Path().string() +
                          "/data " + TIPTOE_BINARY_DIR +
                          "/app/tiptoe --headless --demo engine --frames 60 --screenshot out.png" +
                          " > log.txt 2>&1";
    // std::system returns a wait status, not the exit code, so a normal exit is checked before the
    // code is taken out of it.
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << folder.Read("log.txt");

    std::shared_ptr<engine::Texture> shot = engine::Texture::Load(folder.Path() / "out.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    const SDL_Surface* surface = shot->surface();
    std::set<uint32_t> colours;
    for (int y = 0; y < surface->h; y += 8) {
        // Rows are pitch bytes apart, which can be more than the width needs, so the offset is
        // added to a byte pointer before the cast to 32-bit pixels. Reading every eighth pixel
        // both ways gives 68 * 120 samples.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; x += 8)
            colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 1u) << "the screenshot is one flat colour";
}

}  // namespace
