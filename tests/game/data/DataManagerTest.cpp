/*
 * These tests run the DataManager singleton inside a test engine, with a preference store and
 * content files supplied by the fixture. The first call to Instance loads content and player
 * record together, so each test prepares the store or the content before that call and reads the
 * log, the record and the stored text after it. Damage to the record is survived, by the backup,
 * by defaults or by correcting single fields, while broken content ends the app. Tests that load
 * more than once destroy the manager's object and run a frame between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/LogCapture.h"
#include "support/GameDataFixture.h"

using game::DataManager;

namespace {

using DataManagerTest = testsupport::GameDataFixture;

// A count of -1 is the state before any login day; counting the first day brings it to 0. The
// stored text still showing -1 proves that the save came before the count.
TEST_F(DataManagerTest, FirstUseLoadsEverythingAtOnceAndSavesTheDefaults) {
    DataManager* dm = DataManager::Instance();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(DataManager::Instance(), dm);
    EXPECT_EQ(dm->itemDatas.size(), 1u);
    EXPECT_EQ(dm->Record().dayLoginCount, 0);
    EXPECT_EQ(dm->Record().lastDayLogin, 357);
    EXPECT_EQ(dm->Record().collections.size(), 1u);  // cat_1 is owned from the start
    // The stored copy was written before the login day was counted.
    EXPECT_NE(Stored().find("\"dayLoginCount\":-1"), std::string::npos) << Stored();

    EXPECT_TRUE(dm->Record().achievementPlayerDataList.empty());
    Frames(1);  // one frame later the achievements get their progress entries
    EXPECT_EQ(dm->Record().achievementPlayerDataList.size(), 1u);
}

TEST_F(DataManagerTest, SurvivesSceneLoadsAndSavesOnPauseAndQuit) {
    engine.scenes().Register("Gameplay", [](engine::Scene&) {});
    DataManager* dm = DataManager::Instance();
    engine.scenes().LoadScene("Gameplay");
    Frames(1);
    EXPECT_EQ(DataManager::Instance(), dm);

    dm->SetGold(1234);
    engine.SetApplicationPaused(true);
    EXPECT_NE(Stored().find("\"gold\":1234"), std::string::npos);
    // The app is resumed and the gold changed again, so that finding 77 afterwards can only come
    // from the save on quit and not from the earlier one on pause.
    engine.SetApplicationPaused(false);
    dm->SetGold(77);
    engine.NotifyQuit();
    EXPECT_NE(Stored().find("\"gold\":77"), std::string::npos);
}

TEST_F(DataManagerTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
    // The text lacks its closing brace, so it cannot be parsed at all and no field of it can be
    // used.
    store->SetString(DataManager::PLAYER_DATA_KEY, "{\"gold\": \"lots\"");
    store->Save();
    engine::LogCapture log;
    DataManager* dm = DataManager::Instance();
    EXPECT_EQ(dm->Gold(), game::PlayerData{}.gold);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("PlayerData.unreadable-"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(engine.exitStatus(), 0);

    // The store is opened afresh before the check. The expected name ends in the clock's Unix
    // seconds, so it matches only if that clock still shows the second in which the record was set
    // aside.
    OpenStore();
    const std::string aside = "PlayerData.unreadable-" + std::to_string(engine.clock().UnixSeconds());
    EXPECT_EQ(store->GetString(aside), "{\"gold\": \"lots\"");
}

// Four kinds of damage must all lead to the backup: a cut-off object, a bare null, a string in
// place of an object, and arrays nested 100000 deep, which a parser without a depth limit could
// answer with a stack overflow.
TEST_F(DataManagerTest, ADamagedRecordIsReadFromTheBackupWhichOutlivesTheRun) {
    const std::string tooDeep =
        R"({"gold":1,"skins":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& damaged :
         {std::string(R"({"gold":32)"), std::string("null"), std::string(R"("PlayerData")"), tooDeep}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        // Two saves are needed: the first writes the good record, the second writes the damaged
        // one and leaves the good one as the backup.
        store->SetString(DataManager::PLAYER_DATA_KEY, R"({"gold":321,"usaLevel":2})");
        ASSERT_TRUE(store->Save());
        store->SetString(DataManager::PLAYER_DATA_KEY, damaged);
        ASSERT_TRUE(store->Save());
        engine::LogCapture log;
        DataManager* dm = DataManager::Instance();
        EXPECT_EQ(dm->Gold(), 321);
        EXPECT_EQ(dm->Record().usaLevel, 2);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("read from the backup"), std::string::npos) << log.Errors()[0];

        // The saves of the run keep the good backup: the damaged file never takes its place.
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        // A separate PreferenceStore reads the path anew, so the check does not depend on what the
        // store in use holds in memory.
        const std::optional<std::string> backup =
            engine::PreferenceStore(data.Path()).GetBackupString(DataManager::PLAYER_DATA_KEY);
        ASSERT_TRUE(backup.has_value());
        EXPECT_NE(backup->find("\"gold\":321"), std::string::npos) << *backup;
        EXPECT_NE(Stored().find("\"gold\":321"), std::string::npos) << Stored();
        // The singleton has to be gone before the next round, or Instance would return the manager
        // already loaded and the next damaged text would go unread.
        engine::Destroy(dm->gameObject());
        Frames(1);
        OpenStore();
    }
}

TEST_F(DataManagerTest, DamagedFieldsAreLoggedALineEachAndTheRestOfTheRecordKept) {
    store->SetString(DataManager::PLAYER_DATA_KEY, R"({"gold":-5,"map":9,"usaLevel":2,"sound":"off"})");
    ASSERT_TRUE(store->Save());
    engine::LogCapture log;
    DataManager* dm = DataManager::Instance();
    EXPECT_EQ(dm->Gold(), 0);
    EXPECT_EQ(dm->Record().map, game::MapRegion::USA);
    EXPECT_EQ(dm->Record().usaLevel, 2);
    EXPECT_TRUE(dm->Record().sound);
    // The order of the lines is part of the check. The wrong type of "sound" is reported first
    // although it stands last in the text, and the values out of range, gold and then map, follow.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[0],
              R"(PlayerData: key "sound": expected true or false, got a string; kept the default)");
    EXPECT_EQ(log.Errors()[1], R"(PlayerData: key "gold": -5 is below 0; read as 0)");
    EXPECT_EQ(log.Errors()[2], R"(PlayerData: key "map": 9 is no region; read as USA)");
}

// Each region of the test content has one level; times are Unix seconds up to the end of 9999.
TEST_F(DataManagerTest, AValueNoFieldCanHoldCostsThatFieldAndTheRestOfTheRecordIsKept) {
    store->SetString(
        DataManager::PLAYER_DATA_KEY,
        R"({"gold":1e999,"buyShopCount":7,"usaLevel":100000,"franceLevel":500,"japanLevel":2,)"
        R"("PET_SKIN":"pet_\ud800","PLAYER_SKIN":"cat_\ud83d\udc31",)"
        R"("timeCdWatchAds":9223372036854775807,"timeCdEvent":-9223372036854775808,)"
        R"("collections":[{"id":1,"type":1,"status":2,"claimCoinCatTime":-9223372036854775808}]})");
    ASSERT_TRUE(store->Save());
    engine::LogCapture log;
    DataManager* dm = DataManager::Instance();
    const game::PlayerData& record = dm->Record();
    EXPECT_EQ(record.buyShopCount, 7);
    EXPECT_EQ(record.gold, 0);
    EXPECT_EQ(record.PET_SKIN, "");
    EXPECT_EQ(record.PLAYER_SKIN, "cat_\xf0\x9f\x90\xb1") << "a whole surrogate pair is one character";
    EXPECT_EQ(record.usaLevel, 2);
    EXPECT_EQ(record.franceLevel, 2);
    EXPECT_EQ(record.japanLevel, 2) << "one past the last level: the region played through";
    EXPECT_EQ(record.timeCdWatchAds, 0);
    EXPECT_EQ(record.timeCdEvent, 0);
    ASSERT_FALSE(record.collections.empty());
    EXPECT_EQ(record.collections[0].claimCoinCatTime, 0);
    const std::int64_t now = engine.clock().UnixSeconds();
    // With both times reset to 0 the waits are long over. Had the extreme values survived,
    // subtracting them from the present time could overflow.
    EXPECT_EQ(dm->StoreAdvertWait(now, 60), 0);
    EXPECT_TRUE(dm->ClaimCatCoins(1, now));

    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(errors.size(), 7u);
    for (const char* key : {"gold", "PET_SKIN", "usaLevel", "franceLevel", "timeCdWatchAds", "timeCdEvent",
                            "collections[0].claimCoinCatTime"}) {
        // The closing quote and colon belong to the searched prefix, so a key is counted only when
        // the line names it in full.
        const std::string named = std::string("PlayerData: key \"") + key + "\": ";
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& line) { return line.rfind(named, 0) == 0; }),
                  1)
            << key;
    }
}

TEST_F(DataManagerTest, BrokenContentStopsTheAppWithOneLineNamingTheFile) {
    for (const std::string& broken : {std::string(R"([{"id": 1, "name": )"), std::string(100000, '[')}) {
        SCOPED_TRACE(broken.substr(0, 40));
        // The file must be broken before Instance is called, because the content is read on that
        // first use. The error line starts with the file's path, and the app is asked to quit with
        // status 4.
        content.Write("Data/ItemData.json", broken);
        engine::LogCapture log;
        DataManager* dm = DataManager::Instance();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].rfind("Data/ItemData.json: ", 0), 0u) << log.Errors()[0];
        EXPECT_TRUE(engine.quitRequested());
        EXPECT_EQ(engine.exitStatus(), 4);
        engine::Destroy(dm->gameObject());
        Frames(1);
    }
}

}  // namespace
