/*
 * Pins how the saved player record becomes JSON text and is read back, first on the bare struct
 * with ReadJson and WriteJson, then through DataModel, which adds a status and a list of problems.
 * The struct tests fix the key order, the defaults and the tolerance for older texts. The model
 * tests feed absent, broken and partly damaged texts and check both what is reported and what
 * record remains. Keys, defaults and problem wordings are spelled out, so changing one in the game
 * means changing it here.
 */
#include "game/data/DataModel.h"
#include "game/data/PlayerData.h"

#include "engine/serial/Json.h"
#include "support/RecordEdit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

// Collects the top-level keys in the order they stand in the text. ordered_json matters: plain
// nlohmann::json sorts object keys, so a wrong order would go unseen. Text that is not JSON makes
// parse throw, which fails the calling test.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// Reads onto a default-constructed record, so a key the text lacks shows the member's default.
// EXPECT is used because ASSERT needs a function returning void; after a failed read the caller
// still goes on.
game::PlayerData Read(const std::string& text) {
    game::PlayerData data;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(text, data, &error)) << error;
    return data;
}

TEST(PlayerData, KeysAreWrittenInRecordOrder) {
    const std::vector<std::string> expected = {
        "gold", "map", "franceLevel", "japanLevel", "usaLevel", "vibrations", "collections", "dayLoginCount",
        "lastDayLogin", "lastDateLogin", "unclaimedWinGold", "buyShopCount", "timeCdWatchAds", "PLAYER_SKIN", "ENERMY_ACC",
        "ENERMY_HEAD", "PET_SKIN", "vfxType", "sound", "music", "curLevelSkin", "isFirstTimeOpenGift", "hasRated",
        "timeCdEvent", "eventList", "playerEventDatas", "eventIdHasClaim", "besScoreEndlessMode", "levelCollectedGift",
        "achievementPlayerDataList", "watchAddsUnlockMapCount"};
    game::PlayerData data;
    // KeysOf sees one level only, so a single default item is added and then written on its own to
    // have its keys checked too.
    data.collections.resize(1);
    EXPECT_EQ(KeysOf(engine::WriteJson(data)), expected);
    EXPECT_EQ(KeysOf(engine::WriteJson(data.collections[0])),
              (std::vector<std::string>{"id", "name", "displayname", "type", "unlocktype", "fx", "status",
                                        "claimCoinCatTime"}));
}

TEST(PlayerData, DefaultsMatchAFreshRecord) {
    const game::PlayerData data = Read("{}");
    EXPECT_EQ(data.gold, 0);
    EXPECT_EQ(data.map, game::MapRegion::USA);
    EXPECT_EQ(data.usaLevel, 1);
    EXPECT_EQ(data.dayLoginCount, -1);
    EXPECT_EQ(data.lastDayLogin, 0);
    EXPECT_EQ(data.PLAYER_SKIN, "cat_1");
    EXPECT_EQ(data.ENERMY_ACC, "default");
    EXPECT_EQ(data.ENERMY_HEAD, "boss_1");
    EXPECT_TRUE(data.vibrations && data.sound && data.music && data.isFirstTimeOpenGift);
    EXPECT_FALSE(data.hasRated);
}

// "GOLD" and "player_skin" differ in case from the written keys yet must land in gold and
// PLAYER_SKIN, and a gift entry that also carries object, totalDistance and enermyData must still
// read. Enum numbers are part of the format: 2 is JAPAN and 1 is FRANCE, so renumbering the
// regions would change what stored records mean.
TEST(PlayerData, OlderRecordWithoutNewerKeysKeepsItsValues) {
    const game::PlayerData data = Read(
        R"({"GOLD":350,"map":2,"japanLevel":4,"player_skin":"cat_7","timeCdEvent":1700000000123,)"
        R"("collections":[{"id":12,"name":"deco_1","type":4,"unlocktype":3,"status":3,"claimCoinCatTime":1699999999}],)"
        R"("levelCollectedGift":[{"level":3,"map":1,"object":["1_2","5_9"],"totalDistance":80.5,"enermyData":[[1,2]]}]})");
    EXPECT_EQ(data.gold, 350);
    EXPECT_EQ(data.map, game::MapRegion::JAPAN);
    EXPECT_EQ(data.japanLevel, 4);
    EXPECT_EQ(data.PLAYER_SKIN, "cat_7");
    // Beyond the signed 32-bit maximum of 2147483647, so the field has to stay 64 bits wide.
    EXPECT_EQ(data.timeCdEvent, 1700000000123);
    EXPECT_EQ(data.watchAddsUnlockMapCount, 0);
    ASSERT_EQ(data.collections.size(), 1u);
    EXPECT_EQ(data.collections[0].status, game::ItemStatus::HasUsed);
    EXPECT_EQ(data.collections[0].claimCoinCatTime, 1699999999);
    ASSERT_EQ(data.levelCollectedGift.size(), 1u);
    EXPECT_EQ(data.levelCollectedGift[0].level, 3);
    EXPECT_EQ(data.levelCollectedGift[0].map, game::MapRegion::FRANCE);
}

// Writes, reads and writes again; equal texts mean that nothing written was lost on the way. The
// values differ from the defaults on purpose: a field the reader drops comes back as its default,
// and only then does the second text change.
TEST(PlayerData, FullRecordSurvivesWriteAndRead) {
    game::PlayerData data;
    data.gold = 1234;
    data.map = game::MapRegion::FRANCE;
    game::SaveDataItem deco;
    deco.SetData(40, "deco_lamp", "Moon Lamp", game::ItemStatus::HasClaim, game::ItemType::Deco,
                 game::ItemUnlockType::Shop);
    deco.claimCoinCatTime = 1'720'000'000;
    data.collections = {deco};
    data.eventList = {game::EventData{7, 2, "Jump on 5 objects", 5, game::EventType::JumpOnObject, 150}};
    data.playerEventDatas = {{game::EventType::JumpOnObject, 3}};
    data.eventIdHasClaim = {7};
    data.levelCollectedGift = {{2, game::MapRegion::JAPAN}};
    data.achievementPlayerDataList = {{game::AchievementType::WatchAds, 9, {31, 32}}};
    data.watchAddsUnlockMapCount = 2;

    const std::string text = engine::WriteJson(data);
    EXPECT_EQ(engine::WriteJson(Read(text)), text);
}

TEST(PlayerRecord, LoadsFirstRunStoredAndUnreadableRecords) {
    game::DataModel model;
    std::vector<std::string> problems;
    EXPECT_EQ(model.LoadPlayerRecord(std::nullopt, problems), game::DataModel::RecordStatus::FirstRun);
    EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(game::PlayerData{}));

    EXPECT_EQ(model.LoadPlayerRecord(R"({"gold":5})", problems), game::DataModel::RecordStatus::Loaded);
    EXPECT_EQ(model.Record().gold, 5);
    EXPECT_TRUE(problems.empty());

    struct Case {
        const char* stored;
        const char* error;
    };
    const Case unreadable[] = {
        {"[]", "PlayerData: top level: expected an object, got an array"},
        {"null", "PlayerData: top level: the document is null"},
        {"\"text\"", "PlayerData: top level: expected an object, got a string"},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.stored);
        // Gives the record a value the defaults lack. A load that merely left the record alone
        // would keep gold at 99 and fail the text comparison below.
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.gold = 99; });
        problems.clear();
        EXPECT_EQ(model.LoadPlayerRecord(std::string(c.stored), problems), game::DataModel::RecordStatus::Unreadable);
        EXPECT_EQ(problems, std::vector<std::string>{c.error});
        EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(game::PlayerData{})) << "falls back to the defaults";
    }
    // Cut off before a value, after one and inside a string. Even where gold is complete, the
    // whole record is refused, unlike a damaged field in well-formed JSON.
    for (const char* truncated : {"{\"gold\":", "{\"gold\":12", "{\"gold\":12,\"PLAYER_SKIN\":\"ca"}) {
        problems.clear();
        EXPECT_EQ(model.LoadPlayerRecord(std::string(truncated), problems), game::DataModel::RecordStatus::Unreadable);
        ASSERT_EQ(problems.size(), 1u);
        // rfind from position 0 tests for a prefix; the parser's wording after it is left open.
        EXPECT_EQ(problems[0].rfind("PlayerData: parse error at line 1", 0), 0u) << problems[0];
    }
}

// A damaged field costs that field only: it keeps its default (or the nearest sound value) with
// one line naming it, and everything else in the record is kept.
TEST(PlayerRecord, DamagedFieldsKeepTheirDefaultsAndTheRestIsKept) {
    struct Case {
        const char* damage;
        const char* problem;
        std::function<bool(const game::PlayerData&)> mended;
    };
    // Two repairs are told apart. A wrong type or a number outside a bounded range keeps the
    // default: lastDayLogin 999 becomes 0, not 366. A number under a plain minimum is raised to
    // it: franceLevel 0 becomes 1. Gold ends at 0 either way, so the problem text is what proves
    // which rule ran.
    const Case cases[] = {
        {R"("gold":"12x4")", R"(key "gold": expected an integer, got a string; kept the default)",
         [](const game::PlayerData& d) { return d.gold == 0; }},
        {R"("gold":-40)", R"(key "gold": -40 is below 0; read as 0)", [](const game::PlayerData& d) { return d.gold == 0; }},
        {R"("gold":4000000000)", R"(key "gold": 4000000000 is out of range [-2147483648, 2147483647]; kept the default)",
         [](const game::PlayerData& d) { return d.gold == 0; }},
        {R"("map":7)", R"(key "map": 7 is no region; read as USA)",
         [](const game::PlayerData& d) { return d.map == game::MapRegion::USA; }},
        {R"("map":-1)", R"(key "map": -1 is no region; read as USA)",
         [](const game::PlayerData& d) { return d.map == game::MapRegion::USA; }},
        {R"("franceLevel":0)", R"(key "franceLevel": 0 is below 1; read as 1)",
         [](const game::PlayerData& d) { return d.franceLevel == 1; }},
        {R"("vibrations":"yes")", R"(key "vibrations": expected true or false, got a string; kept the default)",
         [](const game::PlayerData& d) { return d.vibrations; }},
        {R"("buyShopCount":-3)", R"(key "buyShopCount": -3 is below 0; read as 0)",
         [](const game::PlayerData& d) { return d.buyShopCount == 0; }},
        {R"("besScoreEndlessMode":-1)", R"(key "besScoreEndlessMode": -1 is below 0; read as 0)",
         [](const game::PlayerData& d) { return d.besScoreEndlessMode == 0; }},
        {R"("lastDayLogin":999)", R"(key "lastDayLogin": 999 is out of range [0, 366]; kept the default)",
         [](const game::PlayerData& d) { return d.lastDayLogin == 0; }},
        {R"("vfxType":9)", R"(key "vfxType": 9 is no effect; kept the default)",
         [](const game::PlayerData& d) { return d.vfxType == game::VFXType::None; }},
        {R"("PLAYER_SKIN":12)", R"(key "PLAYER_SKIN": expected a string, got 12; kept the default)",
         [](const game::PlayerData& d) { return d.PLAYER_SKIN == "cat_1"; }},
        {R"("eventIdHasClaim":{"a":1})", R"(key "eventIdHasClaim": expected an array, got an object; kept the default)",
         [](const game::PlayerData& d) { return d.eventIdHasClaim.empty(); }},
        {R"("achievementPlayerDataList":[{"eventType":-13,"value":-8}])",
         R"(key "achievementPlayerDataList[0].value": -8 is below 0; read as 0)",
         [](const game::PlayerData& d) { return d.achievementPlayerDataList.at(0).value == 0; }},
        {R"("levelCollectedGift":[{"level":2,"map":5}])", R"(key "levelCollectedGift[0].map": 5 is no region; read as USA)",
         [](const game::PlayerData& d) { return d.levelCollectedGift.at(0).map == game::MapRegion::USA; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // The damage sits between sound keys, so a reader that stopped at it would lose music. The
        // defaults of usaLevel and music are 1 and true, so a loss of either value shows.
        const std::string stored = std::string(R"({"usaLevel":7,"PET_SKIN":"dog",)") + c.damage + R"(,"music":false})";
        game::DataModel model;
        std::vector<std::string> problems;
        ASSERT_EQ(model.LoadPlayerRecord(stored, problems), game::DataModel::RecordStatus::Loaded);
        // Comparing the whole list also catches a second report for the same damage.
        EXPECT_EQ(problems, std::vector<std::string>{std::string("PlayerData: ") + c.problem});
        EXPECT_TRUE(c.mended(model.Record()));
        EXPECT_EQ(model.Record().usaLevel, 7);
        EXPECT_EQ(model.Record().PET_SKIN, "dog");
        EXPECT_FALSE(model.Record().music);
    }
}

}  // namespace
