// The content tables. The input is one table's text, its first byte choosing which; the others
// stay sound. Whatever the bytes, a load either fails whole with one line or leaves a catalogue
// in which every region has levels and every level fits the limits.

#include "FuzzInput.h"
#include "game/data/Catalogue.h"
#include "game/data/LevelLimits.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::map<std::string, std::string, std::less<>> tables = {
        {"UsaLevelData",
         R"([{"level":1,"totalDistance":100,"object":["10_1"],"enermyDataString":["20_3_1"]}])"},
        {"FranceLevelData", R"([{"level":1,"map":1,"totalDistance":100}])"},
        {"JapanLevelData", R"([{"level":1,"map":2,"totalDistance":100}])"},
        {"ItemData", R"([{"id":1,"name":"cat_1","type":1,"unlocktype":5}])"},
        {"WinRewardData",
         R"([{"level":1,"gold":100,"map":0},{"level":1,"gold":100,"map":1},{"level":1,"gold":100,"map":2}])"},
        {"EventData", "[]"},
        {"BonusLv", "[]"},
        {"Achievement", "[]"},
    };
    auto chosen = tables.begin();
    std::advance(chosen, data[0] % tables.size());
    chosen->second = std::string(fuzz::Text(data + 1, size - 1));

    game::Catalogue catalogue;
    std::string error;
    const game::ContentSource source = [&tables](std::string_view name) -> std::optional<std::string> {
        const auto found = tables.find(name);
        if (found == tables.end()) return std::nullopt;
        return found->second;
    };
    if (!catalogue.LoadTables(source, &error)) {
        if (error.empty() || error.find('\n') != std::string::npos)
            fuzz::Finding("not one line of error: " + error);
        return 0;
    }
    for (auto& [region, table] : catalogue.levels) {
        if (table.Count() == 0) fuzz::Finding("a region without levels loaded");
        for (game::Level& level : table) {
            if (!game::CheckLevelLimits(level).empty()) fuzz::Finding("a level beyond the limits loaded");
        }
    }
    return 0;
}
