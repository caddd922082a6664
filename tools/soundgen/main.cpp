// soundgen OUT_DIR RECIPE...: renders each recipe to OUT_DIR/<recipe name>.wav.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

// Exits with 2 for missing arguments, 1 if at least one recipe failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR RECIPE...\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        // The try sits inside the loop so that one bad recipe is reported and the rest are still
        // rendered.
        try {
            const soundgen::Recipe recipe = soundgen::ReadRecipe(argv[i]);
            const std::vector<float> samples = soundgen::Render(recipe);
            // The directory must already exist, since opening the file does not create it. Recipes
            // sharing a name overwrite each other's clip.
            soundgen::WriteWav(outDir / (recipe.name + ".wav"), samples, soundgen::SAMPLE_RATE);
            std::printf("%-20s %6.2f s%s\n", recipe.name.c_str(),
                        double(samples.size()) / soundgen::SAMPLE_RATE, recipe.loop ? "  loop" : "");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "soundgen: %s\n", e.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
