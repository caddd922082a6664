#include "game/data/Catalogue.h"

#include "engine/platform/Threads.h"
#include "engine/serial/Json.h"
#include "game/data/LevelLimits.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

bool Fail(std::string* error, std::string_view table, std::string_view reason) {
    if (error) *error = std::string(table) + ": " + std::string(reason);
    return false;
}

/// Whatever a table writes is meant: a null is a fault, not a default.
const engine::JsonReadOptions CONTENT{.refuseNull = true};

/// A table's text, read before the tables are parsed side by side.
struct TableText {
    std::string_view table;
    std::optional<std::string> text;
};

template <typename Record>
bool ReadTable(const TableText& source, std::vector<Record>& out, std::string* error) {
    if (!source.text) return Fail(error, source.table, "not found");
    std::string reason;
    if (!engine::ReadJson(*source.text, out, &reason, CONTENT)) return Fail(error, source.table, reason);
    return true;
}

/// Gold handed out or asked for never goes the wrong way: each `field` of the table is 0 or more.
template <typename Record>
bool CheckNotNegative(const std::vector<Record>& list, std::string_view table, const char* field,
                      std::int32_t Record::*member, std::string* error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int32_t value = list[i].*member;
        if (value >= 0) continue;
        return Fail(
            error, table,
            "key \"[" + std::to_string(i) + "]." + field + "\": " + std::to_string(value) + " is below 0");
    }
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
bool ReadLevels(const TableText& source, LevelTable& out, std::string* error) {
    std::vector<Level> list;
    if (!ReadTable(source, list, error) || !CheckLevels(list, source.table, error)) return false;
    if (list.empty()) return Fail(error, source.table, "no levels");
    for (Level& level : list) {
        const std::int32_t number = level.level;
        if (!out.Add(std::move(level))) {
            return Fail(error, source.table, "level " + std::to_string(number) + " appears twice");
        }
    }
    return true;
}

/// Runs every step at the same time, each on a thread of its own, and reports the first step
/// that fails in their order, as running them one after another would.
bool RunSideBySide(const std::vector<std::function<bool(std::string*)>>& steps, std::string* error) {
    std::vector<std::string> errors(steps.size());
    std::vector<char> passed(steps.size(), 0);
    engine::ForEachSideBySide(steps.size(), steps.size(),
                              [&](std::size_t i) { passed[i] = steps[i](&errors[i]); });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (passed[i]) continue;
        if (error) *error = std::move(errors[i]);
        return false;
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
    auto read = [&source](std::string_view table) { return TableText{table, source(table)}; };
    // The regions' levels are most of the content: each region is parsed and checked on a
    // thread of its own while this one reads the other tables.
    std::vector<std::function<bool(std::string*)>> steps;
    for (std::size_t i = 0; i < MAP_REGIONS.size(); ++i) {
        steps.push_back([text = read(LEVEL_TABLES[i]), &out = staged.levels[MAP_REGIONS[i]]](
                            std::string* why) { return ReadLevels(text, out, why); });
    }
    const std::array others = {read(ITEM_TABLE), read(WIN_REWARD_TABLE), read(EVENT_TABLE),
                               read(BONUS_LEVEL_TABLE), read(ACHIEVEMENT_TABLE)};
    steps.push_back([&staged, &others](std::string* why) {
        std::vector<ItemData> items;
        if (!ReadTable(others[0], items, why)) return false;
        if (!CheckNotNegative(items, ITEM_TABLE, "count", &ItemData::count, why)) return false;
        std::copy_if(items.begin(), items.end(), std::back_inserter(staged.itemDatas),
                     [](const ItemData& item) { return item.unlocktype != ItemUnlockType::Lock; });
        if (!ReadTable(others[1], staged.windRewardDatas, why)) return false;
        if (!CheckNotNegative(staged.windRewardDatas, WIN_REWARD_TABLE, "gold", &WindRewardData::gold, why))
            return false;
        if (!ReadTable(others[2], staged.eventsData, why)) return false;
        if (!CheckNotNegative(staged.eventsData, EVENT_TABLE, "reward", &EventData::reward, why))
            return false;
        if (!ReadTable(others[3], staged.bonusLv, why)) return false;
        if (!CheckLevels(staged.bonusLv, BONUS_LEVEL_TABLE, why)) return false;
        return ReadTable(others[4], staged.achievements, why) &&
               CheckNotNegative(staged.achievements, ACHIEVEMENT_TABLE, "reward", &AchievementData::reward,
                                why);
    });
    if (!RunSideBySide(steps, error)) return false;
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
