#include "game/data/Catalogue.h"

#include "engine/serial/Json.h"
#include "game/data/LevelLimits.h"

#include <algorithm>

namespace game {
namespace {

bool Fail(std::string* error, std::string_view table, std::string_view reason) {
    if (error) *error = std::string(table) + ": " + std::string(reason);
    return false;
}

template <typename Record>
bool ReadTable(const ContentSource& source, std::string_view table, std::vector<Record>& out, std::string* error) {
    const std::optional<std::string> text = source(table);
    if (!text) return Fail(error, table, "not found");
    std::string reason;
    if (!engine::ReadJson(*text, out, &reason)) return Fail(error, table, reason);
    return true;
}

bool CheckLevels(std::vector<Level>& list, std::string_view table, std::string* error) {
    for (Level& level : list) {
        std::string problem = CheckLevelLimits(level);
        if (!problem.empty()) return Fail(error, table, problem);
    }
    return true;
}

// A region's levels: at least one (an empty street would be won at once), each within the limits.
bool ReadLevels(const ContentSource& source, std::string_view table, LevelTable& out, std::string* error) {
    std::vector<Level> list;
    if (!ReadTable(source, table, list, error) || !CheckLevels(list, table, error)) return false;
    if (list.empty()) return Fail(error, table, "no levels");
    for (Level& level : list) {
        const std::int32_t number = level.level;
        if (!out.Add(std::move(level))) return Fail(error, table, "level " + std::to_string(number) + " appears twice");
    }
    return true;
}

bool HasReward(const std::vector<WindRewardData>& rewards, MapRegion map) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const WindRewardData& r) { return r.map == map; });
}

}  // namespace

bool Catalogue::LoadTables(const ContentSource& source, std::string* error) {
    // Everything lands in a fresh catalogue first, so a fault anywhere leaves this one whole.
    Catalogue staged;
    for (std::size_t i = 0; i < MAP_REGIONS.size(); ++i) {
        if (!ReadLevels(source, LEVEL_TABLES[i], staged.levels[MAP_REGIONS[i]], error)) return false;
    }
    std::vector<ItemData> items;
    if (!ReadTable(source, ITEM_TABLE, items, error)) return false;
    std::copy_if(items.begin(), items.end(), std::back_inserter(staged.itemDatas),
                 [](const ItemData& item) { return item.unlocktype != ItemUnlockType::Lock; });
    if (!ReadTable(source, WIN_REWARD_TABLE, staged.windRewardDatas, error)) return false;
    if (!ReadTable(source, EVENT_TABLE, staged.eventsData, error)) return false;
    if (!ReadTable(source, BONUS_LEVEL_TABLE, staged.bonusLv, error)) return false;
    if (!CheckLevels(staged.bonusLv, BONUS_LEVEL_TABLE, error)) return false;
    if (!ReadTable(source, ACHIEVEMENT_TABLE, staged.achievements, error)) return false;
    // The win reward of a level falls back to its region's last entry, so a region that has
    // levels needs at least one.
    for (const auto& [region, table] : staged.levels) {
        if (table.Count() > 0 && !HasReward(staged.windRewardDatas, region)) {
            return Fail(error, WIN_REWARD_TABLE, "no entry for region " + std::string(MapRegionName(region)));
        }
    }
    *this = std::move(staged);
    return true;
}

LevelTable* Catalogue::RegionLevels(MapRegion map) {
    const auto found = levels.find(map);
    return found == levels.end() ? nullptr : &found->second;
}

const LevelTable* Catalogue::RegionLevels(MapRegion map) const { return const_cast<Catalogue*>(this)->RegionLevels(map); }

std::int32_t Catalogue::GetLevelCount(MapRegion map) const {
    const LevelTable* table = RegionLevels(map);
    return table ? static_cast<std::int32_t>(table->Count()) : 0;
}

const ItemData* Catalogue::FindItem(std::int32_t id) const {
    const auto found = std::find_if(itemDatas.begin(), itemDatas.end(), [&](const ItemData& i) { return i.id == id; });
    return found == itemDatas.end() ? nullptr : &*found;
}

}  // namespace game
