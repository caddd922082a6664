#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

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

/// A table of the shipped `Data/` folder ("ItemData").
inline nlohmann::json ShippedTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(TIPTOE_ASSETS_DIR) / "Data" / (name + ".json"));
    return nlohmann::json::parse(in);
}

/// The price of the shipped item `name` (its count).
inline int ShippedPrice(const std::string& name) {
    for (const nlohmann::json& item : ShippedTable("ItemData"))
        if (item["name"] == name) return item["count"].get<int>();
    throw std::runtime_error("no item " + name);
}

/// The win gold of the shipped reward table for a level of region `map` (0 the USA).
inline int ShippedWinGold(int map, int level) {
    for (const nlohmann::json& row : ShippedTable("WinRewardData"))
        if (row["map"] == map && row["level"] == level) return row["gold"].get<int>();
    throw std::runtime_error("no win reward for level " + std::to_string(level));
}

/// A field the shipped template `path` (under assets/, without .json) gives the first component of
/// type `component`, or `fallback` when it gives none.
inline int ShippedTemplateField(const std::string& path, const std::string& component, const std::string& field,
                                int fallback) {
    std::ifstream in(std::filesystem::path(TIPTOE_ASSETS_DIR) / (path + ".json"));
    const nlohmann::json root = nlohmann::json::parse(in);
    std::vector<const nlohmann::json*> open = {&root};
    while (!open.empty()) {
        const nlohmann::json* node = open.back();
        open.pop_back();
        if (!node->is_object()) continue;
        if (node->contains("components")) {
            for (const nlohmann::json& c : node->at("components")) {
                if (c.value("type", "") == component) return c.value("fields", nlohmann::json::object()).value(field, fallback);
            }
        }
        if (node->contains("children")) {
            for (const nlohmann::json& child : node->at("children")) open.push_back(&child);
        }
    }
    return fallback;
}

}  // namespace testsupport
