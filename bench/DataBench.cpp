/*
 * Times the JSON writing and reading of a large player record, then the loading of a full set of
 * game tables and the parsing of their levels' strings. The inputs are built in memory from loop
 * indexes, so each run measures the same data and no file has to supply it. Each benchmark
 * prepares its input before its timing loop, so that building it stays out of the figure.
 */
#include "engine/serial/Json.h"
#include "game/data/DataModel.h"
#include "game/data/PlayerData.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

namespace {

constexpr int COLLECTION_ENTRIES = 300;
// Over three regions these sizes give 450 levels, 36,000 placement strings and 5,400 scan strings.
constexpr int LEVELS_PER_REGION = 150;
constexpr int PLACEMENTS_PER_LEVEL = 80;
constexpr int SCANS_PER_LEVEL = 12;

game::PlayerData LargeRecord() {
    game::PlayerData data;
    data.gold = 123456;
    for (int i = 0; i < COLLECTION_ENTRIES; ++i) {
        game::SaveDataItem item;
        item.SetData(i, "item_" + std::to_string(i), "Item number " + std::to_string(i), game::ItemStatus::HasUsed,
                     static_cast<game::ItemType>(1 + i % 5), game::ItemUnlockType::Shop);
        item.claimCoinCatTime = 1'700'000'000 + i;
        data.collections.push_back(item);
    }
    for (int i = 0; i < 3; ++i) {
        data.eventList.push_back({i, i + 1, "Task text for event " + std::to_string(i), 50, game::EventType::WatchAds, 200});
        data.playerEventDatas.push_back({static_cast<game::EventType>(i), 7});
    }
    // Achievement types run downwards from 0 to -13, fourteen in all, the same range the
    // Achievement table below covers.
    for (int type = 0; type >= -13; --type) {
        data.achievementPlayerDataList.push_back({static_cast<game::AchievementType>(type), 42, {1, 2}});
    }
    for (int level = 1; level <= 60; ++level) data.levelCollectedGift.push_back({level, game::MapRegion::FRANCE});
    return data;
}

// One region's table as a JSON array. Placement 3 of a level comes out as "21.25_103" and scan 2
// as "80_1.5_3_0.75_2". The numbers inside stay packed in strings, which is the work
// BM_ParseEveryLevelsStrings times.
std::string LevelTable(int region) {
    std::string text = "[";
    for (int level = 1; level <= LEVELS_PER_REGION; ++level) {
        if (level > 1) text += ',';
        text += R"({"level":)" + std::to_string(level) + R"(,"map":)" + std::to_string(region) + R"(,"object":[)";
        for (int p = 0; p < PLACEMENTS_PER_LEVEL; ++p) {
            if (p > 0) text += ',';
            text += '"' + std::to_string(p * 7) + ".25_" + std::to_string(100 + p % 90) + '"';
        }
        text += R"(],"totalDistance":580.5,"enermyDataString":[)";
        for (int s = 0; s < SCANS_PER_LEVEL; ++s) {
            if (s > 0) text += ',';
            text += '"' + std::to_string(40 * s) + "_1.5_3_0.75_2\"";
        }
        text += "]}";
    }
    return text + "]";
}

// Table texts by the name the catalogue asks for. The benchmarks' sources look names up without
// testing for a missing one, so a table that LoadTables requests needs an entry here. std::less<>
// lets them search by string_view without building a string.
std::map<std::string, std::string, std::less<>> CatalogueTexts() {
    std::map<std::string, std::string, std::less<>> texts;
    for (int region = 0; region < 3; ++region) texts[game::Catalogue::LEVEL_TABLES[region]] = LevelTable(region);
    std::string items = "[";
    for (int i = 0; i < 80; ++i) {
        if (i > 0) items += ',';
        items += R"({"id":)" + std::to_string(i) + R"(,"name":"item_)" + std::to_string(i) +
                 R"(","displayname":"Shiny item","type":)" + std::to_string(1 + i % 5) + R"(,"unlocktype":)" +
                 std::to_string(i % 8) + R"(,"fx":1,"count":)" + std::to_string(i * 3) + "}";
    }
    texts["ItemData"] = items + "]";
    std::string rewards = "[";
    for (int region = 0; region < 3; ++region) {
        for (int level = 1; level <= LEVELS_PER_REGION; ++level) {
            // The comma test looks at the text, not the level, because level starts again at 1 for
            // each region; only the very first row finds nothing but the bracket.
            if (rewards.size() > 1) rewards += ',';
            rewards += R"({"level":)" + std::to_string(level) + R"(,"gold":)" + std::to_string(100 + level) +
                       R"(,"map":)" + std::to_string(region) + "}";
        }
    }
    texts["WinRewardData"] = rewards + "]";
    std::string events = "[";
    for (int i = 0; i < 40; ++i) {
        if (i > 0) events += ',';
        events += R"({"id":)" + std::to_string(i) + R"(,"diff":)" + std::to_string(1 + i % 3) +
                  R"(,"detail":"Collect many coins","value":100,"type":)" + std::to_string(i % 8) + R"(,"reward":150})";
    }
    texts["EventData"] = events + "]";
    // Levels 2 and 3 have no object field, so loading also meets rows with a field left out.
    texts["BonusLv"] = R"([{"level":1,"object":["1_5","2_6"]},{"level":2},{"level":3}])";
    std::string achievements = "[";
    for (int i = 0; i < 40; ++i) {
        if (i > 0) achievements += ',';
        // Types repeat every 14 rows while the value steps up: row 1 is type -1 with value 10, row
        // 15 type -1 with value 20.
        achievements += R"({"id":)" + std::to_string(i) + R"(,"eventType":)" + std::to_string(-(i % 14)) +
                        R"(,"value":)" + std::to_string(10 * (1 + i / 14)) + R"(,"detail":"Do it","rewardType":1,"reward":500})";
    }
    texts["Achievement"] = achievements + "]";
    return texts;
}

void BM_WritePlayerRecord(benchmark::State& state) {
    const game::PlayerData data = LargeRecord();
    for (auto _ : state) benchmark::DoNotOptimize(engine::WriteJson(data));
}
BENCHMARK(BM_WritePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadPlayerRecord(benchmark::State& state) {
    const std::string text = engine::WriteJson(LargeRecord());
    // Every pass reads into a new record, so lists filled by the pass before cannot grow or lend
    // their memory. Making and destroying that record is part of the time.
    for (auto _ : state) {
        game::PlayerData data;
        benchmark::DoNotOptimize(engine::ReadJson(text, data));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadPlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadCatalogue(benchmark::State& state) {
    const auto texts = CatalogueTexts();
    std::size_t bytes = 0;
    for (const auto& [name, text] : texts) bytes += text.size();
    // The source returns a copy of the text, so the time of a load includes copying each table it
    // asks for. It holds texts by reference, and texts must outlive it.
    const game::ContentSource source = [&](std::string_view name) -> std::optional<std::string> {
        return texts.find(name)->second;
    };
    for (auto _ : state) {
        game::Catalogue catalogue;
        benchmark::DoNotOptimize(catalogue.LoadTables(source, nullptr));
    }
    // Counts the whole set of texts once per load, which gives the throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_ParseEveryLevelsStrings(benchmark::State& state) {
    const auto texts = CatalogueTexts();
    const game::ContentSource source = [&](std::string_view name) -> std::optional<std::string> {
        return texts.find(name)->second;
    };
    // Loaded once, outside the loop, so that reading the JSON is not timed here.
    game::Catalogue loaded;
    loaded.LoadTables(source, nullptr);
    for (auto _ : state) {
        // Each pass parses a new copy, so nothing a level might keep from an earlier call can
        // shorten the work. The copying is off the clock, but the copy is destroyed after timing
        // resumes, so that does count.
        state.PauseTiming();
        game::Catalogue catalogue = loaded;
        state.ResumeTiming();
        for (auto& [region, table] : catalogue.levels) {
            for (game::Level& level : table) {
                benchmark::DoNotOptimize(level.Milestone().size());
                benchmark::DoNotOptimize(level.EnermyData().size());
            }
        }
    }
}
BENCHMARK(BM_ParseEveryLevelsStrings)->Unit(benchmark::kMillisecond);

}  // namespace
