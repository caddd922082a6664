#include "game/data/DataModel.h"
#include "game/data/PlayerData.h"

#include "engine/serial/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

game::PlayerData Read(const std::string& text) {
    game::PlayerData data;
    std::string error;
    EXPECT_TRUE(engine::ReadJson(text, data, &error)) << error;
    return data;
}

TEST(PlayerData, KeysAreWrittenInRecordOrder) {
    const std::vector<std::string> expected = {
        "gold", "map", "franceLevel", "japanLevel", "usaLevel", "vibrations", "collections", "dayLoginCount",
        "lastDayLogin", "buyShopCount", "timeCdWatchAds", "PLAYER_SKIN", "ENERMY_ACC", "ENERMY_HEAD", "PET_SKIN",
        "vfxType", "sound", "music", "curLevelSkin", "isFirstTimeOpenGift", "hasRated", "timeCdEvent", "eventList",
        "playerEventDatas", "eventIdHasClaim", "besScoreEndlessMode", "levelCollectedGift",
        "achievementPlayerDataList", "watchAddsUnlockMapCount"};
    game::PlayerData data;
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

TEST(PlayerData, OlderRecordWithoutNewerKeysKeepsItsValues) {
    const game::PlayerData data = Read(
        R"({"GOLD":350,"map":2,"japanLevel":4,"player_skin":"cat_7","timeCdEvent":1700000000123,)"
        R"("collections":[{"id":12,"name":"deco_1","type":4,"unlocktype":3,"status":3,"claimCoinCatTime":1699999999}],)"
        R"("levelCollectedGift":[{"level":3,"map":1,"object":["1_2","5_9"],"totalDistance":80.5,"enermyData":[[1,2]]}]})");
    EXPECT_EQ(data.gold, 350);
    EXPECT_EQ(data.map, game::MapRegion::JAPAN);
    EXPECT_EQ(data.japanLevel, 4);
    EXPECT_EQ(data.PLAYER_SKIN, "cat_7");
    EXPECT_EQ(data.timeCdEvent, 1700000000123);
    EXPECT_EQ(data.watchAddsUnlockMapCount, 0);
    ASSERT_EQ(data.collections.size(), 1u);
    EXPECT_EQ(data.collections[0].status, game::ItemStatus::HasUsed);
    EXPECT_EQ(data.collections[0].claimCoinCatTime, 1699999999);
    ASSERT_EQ(data.levelCollectedGift.size(), 1u);
    EXPECT_EQ(data.levelCollectedGift[0].level, 3);
    EXPECT_EQ(data.levelCollectedGift[0].map, game::MapRegion::FRANCE);
}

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
    std::string error;
    EXPECT_EQ(model.LoadPlayerRecord(std::nullopt, &error), game::DataModel::RecordStatus::FirstRun);
    EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(game::PlayerData{}));

    EXPECT_EQ(model.LoadPlayerRecord(R"({"gold":5})", &error), game::DataModel::RecordStatus::Loaded);
    EXPECT_EQ(model.playerData.gold, 5);

    struct Case {
        const char* stored;
        const char* error;
    };
    const Case unreadable[] = {
        {R"({"gold":"lots"})", R"(PlayerData: key "gold": expected an integer, got a string)"},
        {R"({"collections":[{"id":1},{"status":"new"}]})",
         R"(PlayerData: key "collections[1].status": expected an integer, got a string)"},
        {"[]", "PlayerData: top level: expected an object, got an array"},
    };
    for (const Case& c : unreadable) {
        model.playerData.gold = 99;
        EXPECT_EQ(model.LoadPlayerRecord(std::string(c.stored), &error), game::DataModel::RecordStatus::Unreadable);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(game::PlayerData{})) << "falls back to the defaults";
    }
    EXPECT_EQ(model.LoadPlayerRecord(std::string("{\"gold\":"), &error), game::DataModel::RecordStatus::Unreadable);
    EXPECT_EQ(error.rfind("PlayerData: parse error at line 1", 0), 0u) << error;
}

}  // namespace
