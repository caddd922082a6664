#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace testsupport {

/// A content folder under `where` that is the shipped one (linked) except for the USA streets,
/// which are `levels`. Returns the folder, for --assets.
inline std::filesystem::path ContentWithUsaLevels(const std::filesystem::path& where,
                                                  const nlohmann::json& levels) {
    namespace fs = std::filesystem;
    const fs::path shipped = TIPTOE_ASSETS_DIR;
    const fs::path content = where / "assets";
    fs::create_directories(content / "Data");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Data")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Data")) {
        if (entry.path().filename() != "UsaLevelData.json")
            fs::create_symlink(entry.path(), content / "Data" / entry.path().filename());
    }
    std::ofstream(content / "Data" / "UsaLevelData.json") << levels.dump();
    return content;
}

}  // namespace testsupport
