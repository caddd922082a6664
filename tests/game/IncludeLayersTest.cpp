#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// The lines under `root`/`folder` that include a header of one of the `forbidden` folders
/// of game/, as "file:line: the include".
std::vector<std::string> ForbiddenIncludes(const fs::path& root, const std::string& folder,
                                           const std::vector<std::string>& forbidden) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            if (line.rfind("#include \"game/", 0) != 0) continue;
            for (const std::string& other : forbidden) {
                if (line.rfind("#include \"game/" + other + "/", 0) == 0)
                    found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                                    ": " + line);
            }
        }
    }
    return found;
}

/// What each folder of game/ builds on is below it: the record and content know nothing of
/// the run, the screens or the services (they raise signals that the screens follow), and
/// the sound and the vibration know nothing of the run or the screens.
struct Layer {
    const char* folder;
    std::vector<std::string> forbidden;
};
const Layer LAYERS[] = {
    {"game/foundation", {"data", "art", "feedback", "play", "ui", "services"}},
    {"game/data", {"feedback", "play", "ui", "services"}},
    {"game/art", {"feedback", "play", "ui", "services"}},
    {"game/feedback", {"play", "ui", "services"}},
};

TEST(IncludeLayersTest, NoFolderOfTheGameIncludesOneAboveIt) {
    for (const Layer& layer : LAYERS) {
        EXPECT_EQ(ForbiddenIncludes(TIPTOE_SOURCE_DIR, layer.folder, layer.forbidden),
                  std::vector<std::string>{})
            << layer.folder;
    }
}

TEST(IncludeLayersTest, AnIncludeFromTheRecordIntoTheRunOrTheScreensIsNamed) {
    tiptoe_test::TempFolder tree;
    tree.Write("game/data/Record.cpp",
               "#include \"game/data/Record.h\"\n"
               "#include \"game/play/GameplayController.h\"\n"
               "#include \"game/ui/UIController.h\"\n");
    EXPECT_EQ(ForbiddenIncludes(tree.Path(), "game/data", {"play", "ui"}),
              (std::vector<std::string>{"game/data/Record.cpp:2: #include \"game/play/GameplayController.h\"",
                                        "game/data/Record.cpp:3: #include \"game/ui/UIController.h\""}));
}

}  // namespace
