/*
 * Exercises claiming in DataModel against two small tables: login items, which wait in the
 * player's collection until claimed, and achievements, which become claimable when a counter
 * reaches their value. Each test changes the record through EditRecord or the model's own calls,
 * claims, and then checks the return value, the stored state and whether the badge still shows.
 * Refused claims are tested as closely as granted ones, since a claim must take effect only once.
 */
#include "game/data/DataModel.h"

#include "tests/game/data/ContentFixture.h"
#include "support/RecordEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::AchievementType;
using game::ItemStatus;

/// Claims of login items and of achievements: two share the running-coin counter (10 and 50),
/// one pays a skin, one an item the catalogue lacks.
class RewardClaimsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::ContentTexts texts = tests::MinimalContent();
        // The numbers carry the tests: login items 21 and 22 have counts 1 and 3, achievements 1
        // and 2 share event type -5, achievement 3 pays item 60, and achievement 4 names item 999,
        // which this table leaves out.
        texts["ItemData"] = R"([
            {"id":21,"name":"acc_day1","displayname":"Scarf","type":2,"unlocktype":2,"count":1},
            {"id":22,"name":"pet_day3","displayname":"Chick","type":5,"unlocktype":2,"count":3},
            {"id":60,"name":"cat_prize","displayname":"Prize","type":1,"unlocktype":4}])";
        texts["Achievement"] = R"([
            {"id":1,"eventType":-5,"value":10,"rewardType":1,"reward":200},
            {"id":2,"eventType":-5,"value":50,"rewardType":1,"reward":900},
            {"id":3,"eventType":-13,"value":1,"rewardType":0,"reward":60},
            {"id":4,"eventType":-1,"value":1,"rewardType":0,"reward":999}])";
        std::string error;
        ASSERT_TRUE(model.LoadTables(tests::SourceOf(texts), &error)) << error;
        model.SetDataAchievement();
    }
    // Throws for an unknown id, so a mistyped one fails the test instead of yielding a bad
    // reference.
    const game::AchievementData& Achievement(std::int32_t id) const {
        for (const auto& a : model.achievements) {
            if (a.id == id) return a;
        }
        throw std::out_of_range("no achievement");
    }
    // Returns a copy of the claimed ids. The type must have a progress entry, because the pointer
    // is used unchecked.
    std::vector<std::int32_t> Claimed(AchievementType type) {
        return model.FindAchievementProgress(type)->achievementHasClaim;
    }

    game::DataModel model;
};

TEST_F(RewardClaimsTest, ALoginItemIsClaimedOnlyFromWaitingAndNeverSetBack) {
    struct Case {
        const char* name;
        bool owned;
        ItemStatus before;
        bool claims;
        ItemStatus after;
    };
    const Case cases[] = {
        {"waiting", true, ItemStatus::HasUnlocked, true, ItemStatus::HasClaim},
        {"claimed in the reward panel", true, ItemStatus::HasClaim, false, ItemStatus::HasClaim},
        {"worn since", true, ItemStatus::HasUsed, false, ItemStatus::HasUsed},
        {"not unlocked", false, ItemStatus::Locked, false, ItemStatus::Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.collections.clear(); });
        if (c.owned) {
            game::SaveDataItem entry = game::MakeSaveDataItem(*model.FindItem(21), c.before);
            // A name the catalogue does not have reveals whether the entry was rewritten: a
            // granted claim restores "Scarf", a refused one must leave "stale".
            entry.displayname = "stale";
            testsupport::EditRecord(model, [&](game::PlayerData& r) { r.collections.push_back(entry); });
        }
        EXPECT_EQ(model.ClaimDailyReward(21), c.claims);
        const game::SaveDataItem* entry = model.FindOwned(21);
        ASSERT_EQ(entry != nullptr, c.owned);
        if (!entry) continue;
        EXPECT_EQ(entry->status, c.after);
        EXPECT_EQ(entry->displayname, c.claims ? "Scarf" : "stale") << "a claim refreshes the names";
    }
}

TEST_F(RewardClaimsTest, TheDailyBadgeShowsWhileAnyEarnedItemWaits) {
    EXPECT_FALSE(model.IsDailyRewardWaiting());
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.dayLoginCount = 3; });
    // One call unlocks one item, so two are needed although day 3 has earned both. Claiming the
    // later item first shows that the badge looks at more than the newest entry.
    model.UpdateDailyRewardItem();  // the scarf, waiting
    model.UpdateDailyRewardItem();  // the chick, waiting
    ASSERT_TRUE(model.ClaimDailyReward(22));
    EXPECT_TRUE(model.IsDailyRewardWaiting()) << "the scarf still waits though the latest one is claimed";
    ASSERT_TRUE(model.ClaimDailyReward(21));
    EXPECT_FALSE(model.IsDailyRewardWaiting());
}

// The counter goes to 20, which reaches 10 but not 50, and then by 30 more to exactly 50, which is
// enough for the second. Claiming must not use up progress, or the second achievement would stop
// at 30.
TEST_F(RewardClaimsTest, AchievementsOfOneTypeShareProgressAndEachClaimsOnce) {
    model.TrackingAchievement(AchievementType::CollectionRunningCoin, 20);
    EXPECT_TRUE(model.CanClaimAchievement(Achievement(1)));
    EXPECT_FALSE(model.CanClaimAchievement(Achievement(2))) << "20 of 50";
    EXPECT_TRUE(model.IsAchievementWaiting());

    EXPECT_TRUE(model.ClaimAchievement(Achievement(1)));
    EXPECT_FALSE(model.ClaimAchievement(Achievement(1)));
    EXPECT_FALSE(model.ClaimAchievement(Achievement(2)));
    EXPECT_EQ(Claimed(AchievementType::CollectionRunningCoin), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(model.IsAchievementWaiting());

    model.TrackingAchievement(AchievementType::CollectionRunningCoin, 30);
    EXPECT_TRUE(model.ClaimAchievement(Achievement(2)));
    EXPECT_EQ(Claimed(AchievementType::CollectionRunningCoin), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(model.Gold(), 0) << "gold rewards are credited by the screen's coin flight";
}

TEST_F(RewardClaimsTest, AnItemRewardIsOwnedAtOnceAndAMissingOneStillCountsAsClaimed) {
    model.TrackingAchievement(AchievementType::WatchAds, 1);
    model.TrackingAchievement(AchievementType::FinishMapUsa, 1);

    EXPECT_TRUE(model.ClaimAchievement(Achievement(3)));
    ASSERT_NE(model.FindOwned(60), nullptr);
    EXPECT_EQ(model.FindOwned(60)->status, ItemStatus::HasClaim);
    // No achievement in the table watches this counter, so gaining the item must not create a
    // progress entry for it.
    EXPECT_EQ(model.FindAchievementProgress(AchievementType::CollectionCatSkin), nullptr);

    // The reward cannot be given, yet the claim returns true and id 4 is recorded.
    EXPECT_TRUE(model.ClaimAchievement(Achievement(4)));
    EXPECT_EQ(model.FindOwned(999), nullptr);
    EXPECT_EQ(Claimed(AchievementType::FinishMapUsa), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(model.Gold(), 0);
}

}  // namespace
