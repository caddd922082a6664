#pragma once

#include "game/data/AchievementData.h"
#include "game/data/ContentEnums.h"
#include "game/data/EventData.h"
#include "game/data/ItemData.h"
#include "game/data/Level.h"
#include "game/data/LevelTable.h"
#include "game/data/WindRewardData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Gives the text of a content table by its resource name ("ItemData", ...), or nothing
/// when the resource does not exist.
using ContentSource = std::function<std::optional<std::string>(std::string_view name)>;

/// The content tables read from JSON resources; they stay in memory for the life of the app
/// and are never written back. Sprites, templates, effects and sounds are held by the
/// owner of the catalogue, not here.
class Catalogue {
public:
    /// The levels of each region, keyed by region; after a load all three regions are present.
    std::map<MapRegion, LevelTable> levels;
    /// Bonus levels, in file order.
    std::vector<Level> bonusLv;
    /// Catalogue items in file order, without those of unlock type `Lock`.
    std::vector<ItemData> itemDatas;
    std::vector<WindRewardData> windRewardDatas;
    std::vector<EventData> eventsData;
    std::vector<AchievementData> achievements;

    /// Resource names, in the order they are read.
    static constexpr const char* LEVEL_TABLES[3] = {"UsaLevelData", "FranceLevelData", "JapanLevelData"};
    static constexpr const char* ITEM_TABLE = "ItemData";
    static constexpr const char* WIN_REWARD_TABLE = "WinRewardData";
    static constexpr const char* EVENT_TABLE = "EventData";
    static constexpr const char* BONUS_LEVEL_TABLE = "BonusLv";
    static constexpr const char* ACHIEVEMENT_TABLE = "Achievement";

    /// Reads every table from `source`. All or nothing: on failure the catalogue is left as it
    /// was, and `*error` gets one line naming the resource and the fault (missing, malformed
    /// JSON, a table that is null, a mismatched field, a region without levels, a level number
    /// used twice in a region, a level beyond LevelLimits, a region with levels but no win reward).
    bool LoadTables(const ContentSource& source, std::string* error);

    /// The levels of `map`, or nullptr for a value that is no loaded region.
    LevelTable* RegionLevels(MapRegion map);
    const LevelTable* RegionLevels(MapRegion map) const;

    /// The number of levels of that region (0 for a value that is no region).
    std::int32_t GetLevelCount(MapRegion map) const;

    /// The first catalogue item with that id, or nullptr.
    const ItemData* FindItem(std::int32_t id) const;
};

}  // namespace game
