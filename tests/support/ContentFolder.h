#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

/// Makes `folder` a content folder for `--assets`: the shipped one (linked, not copied)
/// except for the tables of `Data/` named in `tables` ("FranceLevelData" -> its JSON text).
inline std::filesystem::path ShippedContentWith(const std::filesystem::path& folder,
                                                const std::map<std::string, std::string>& tables) {
    namespace fs = std::filesystem;
    const fs::path shipped = TIPTOE_ASSETS_DIR;
    fs::create_directories(folder / "Data");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Data")) {
        if (!tables.contains(entry.path().stem().string()))
            fs::create_symlink(entry.path(), folder / "Data" / entry.path().filename());
    }
    for (const auto& [name, text] : tables) std::ofstream(folder / "Data" / (name + ".json")) << text;
    return folder;
}

/// A content folder under `where` that is the shipped one (linked) except for the USA streets,
/// which are `levels`. Returns the folder, for --assets.
inline std::filesystem::path ContentWithUsaLevels(const std::filesystem::path& where,
                                                  const nlohmann::json& levels) {
    return ShippedContentWith(where / "assets", {{"UsaLevelData", levels.dump()}});
}

}  // namespace testsupport
