#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Stems(const fs::path& folder, const std::string& extension) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) stems.insert(entry.path().stem().string());
    }
    return stems;
}

// Clips are made from recipes by tools/make-sounds and committed; a recipe without its
// clip, or a clip nobody can remake, means the script was not run or a file went astray.
TEST(SoundContentTest, EveryRecipeHasItsClipAndEveryClipItsRecipe) {
    const fs::path source = TIPTOE_SOURCE_DIR "/assets";
    EXPECT_EQ(Stems(source / "AudioRecipes", ".txt"), Stems(source / "AudioClip", ".wav"));
}

TEST(SoundContentTest, EveryShippedClipLoads) {
    engine::AudioSystem audio(std::make_unique<engine::NullAudioBackend>(), TIPTOE_ASSETS_DIR);
    const std::set<std::string> expected = Stems(fs::path(TIPTOE_ASSETS_DIR) / "AudioClip", ".wav");
    std::set<std::string> loaded;
    for (const auto& clip : audio.LoadFolder("AudioClip")) {
        EXPECT_GT(clip->length(), 0.0) << clip->name();
        loaded.insert(clip->name());
    }
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(loaded, expected);
}

}  // namespace
