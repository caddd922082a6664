#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/Clock.h"
#include "game/data/AchievementData.h"
#include "game/data/Catalogue.h"
#include "game/data/ContentEnums.h"
#include "game/data/ItemData.h"
#include "game/data/Level.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveDataItem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The content catalogue, the player record and every rule over them: the one place that
/// changes gold, level progress, owned items and the event and achievement counters. Plain
/// C++ without engine objects, so that `DataManager` can derive from it (keeping these names
/// on the manager) and add what needs the engine: the preference store, resource folders,
/// the street's current level and the screens to refresh. Changes stay in memory until the
/// owner stores `PlayerRecordText()`. Everyone else reads the record through `Record()` and
/// changes it through one operation per player action below.
class DataModel : public Catalogue {
public:
    /// What `LoadPlayerRecord` found in the store.
    enum class RecordStatus {
        Loaded,      ///< the stored record was read
        FirstRun,    ///< nothing stored: defaults, to be stored at once
        Unreadable,  ///< stored text that is no record (not JSON, no object): defaults; keep the text aside
    };

    /// The live player record, for reading; the operations below change it.
    const PlayerData& Record() const { return playerData_; }
    /// Takes `record` whole as the live record, as reading a stored one does; raises nothing.
    void SetRecord(PlayerData record);
    /// Raised after every change of gold.
    engine::Signal<> onGoldChange;
    /// The gold before the last change (the gold counter counts up from it).
    std::int32_t GoldBefore = 0;
    /// Set when a level is won; the rating prompt is offered only while it is set.
    bool canShowRatePopup = false;
    GameplayMode gameplayMode = GameplayMode::Normal;

    /// Reads the stored record text (nothing on the first run) by the rules of ReadPlayerRecord.
    /// `problems` gets one line ("PlayerData: ...") per damaged field of a record that loaded, or
    /// the one line saying why an unreadable text left the defaults in the record.
    RecordStatus LoadPlayerRecord(const std::optional<std::string>& stored,
                                  std::vector<std::string>& problems);
    /// The JSON text of the record, to store under "PlayerData".
    std::string PlayerRecordText() const;
    /// Brings each region's level within that region's levels of the loaded tables (up to one past
    /// the highest, a region played through), one line ("PlayerData: ...") in `problems` per level it
    /// moves. For a record read before the tables were.
    void KeepLevelsWithinRegions(std::vector<std::string>& problems);

    /// Counts a login day when `today` (local time) is a later date than the last counted one;
    /// a clock set back counts nothing, and the count goes on once the clock passes the last
    /// counted day again. A record that knows only the day of the year counts when it differs.
    /// True when a day was counted.
    bool UpdateLoginDay(const engine::LocalTime& today);
    /// Grants, with status `HasClaim`, every catalogue item owned from the start that the
    /// collection lacks.
    void AddStartingItems();
    /// Adds a progress entry (value 0) for every catalogue achievement type the record lacks.
    void SetDataAchievement();

    /// The settings' switches: background music, sound effects, vibration.
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibrations(bool on);
    /// The player went to the store page from the rating prompt: it is not offered again.
    void MarkRated();

    std::int32_t Gold() const { return playerData_.gold; }
    /// Sets the gold, counts the gain or the loss toward achievements and events, then raises
    /// `onGoldChange`.
    void SetGold(std::int32_t value);
    /// Adds `amount` to the gold, kept within 0 and the largest amount a record holds.
    void AddGold(std::int32_t amount);
    /// Pays `price` when the gold covers it; false, with the gold untouched, when it does not.
    bool SpendGold(std::int32_t price);
    /// Coins picked up on the street: gold, and the running-coin achievement.
    void CollectRunCoins(std::int32_t amount);

    /// The next level to play in the record's region (`usaLevel` for a value that is no region).
    std::int32_t CurPlayerLevel() const;
    /// Writes the next level of the record's region and counts it toward that region's
    /// achievement; does nothing for a value that is no region.
    void SetCurPlayerLevel(std::int32_t value);
    /// Completed levels over all regions.
    std::int32_t LevelHasCompeted() const;
    /// The next level of `map`; 0 for a value that is no region.
    std::int32_t GetCurLevel(MapRegion map) const;
    /// The highest playable level of `map`; `usaLevel` for a value that is no region.
    std::int32_t GetCurLevelUnlock(MapRegion map) const;
    /// The level to put on the street: the record region's next level, or when the region has
    /// been played through its last level, to replay; nullptr only for a region without
    /// levels or a value that is no region.
    Level* GetCurLevelData();
    /// True when the record's region has no level waiting to be played.
    bool NoNewMapYet() const;
    /// Level `level` of `map`, or nullptr; changes nothing.
    Level* FindLevel(std::int32_t level, MapRegion map);
    /// The level select's choice: level `level` of `map`, or nullptr. When `map` still has a
    /// level waiting, it becomes the record's region.
    Level* GetLevel(std::int32_t level, MapRegion map);
    /// Puts the player before level `level` of `map`: the record's region becomes `map` and
    /// its next level `level`, counting nothing. For tools that play chosen levels; does
    /// nothing for a value that is no region.
    void MovePlayerTo(MapRegion map, std::int32_t level);

    /// What a won level pays and whether it moved the player on.
    struct LevelWin {
        /// The win reward, or half of it (rounded down) for a replay.
        std::int32_t gold = 0;
        /// The level was the record's next level of the record's region.
        bool isNewLevel = false;
    };
    /// Completed USA levels that open France.
    static constexpr std::int32_t FRANCE_UNLOCK_LEVELS = 100;
    /// Rewarded adverts watched on Japan's card that open Japan.
    static constexpr std::int32_t JAPAN_UNLOCK_ADS = 10;
    /// True when `map` may be played: USA always, France after `FRANCE_UNLOCK_LEVELS`
    /// completed USA levels, Japan after `JAPAN_UNLOCK_ADS` adverts on its card.
    bool IsMapUnlocked(MapRegion map) const;
    /// True when `level` is the record's next level of the record's region.
    bool IsNextLevel(const BaseLevel& level) const;
    /// Counts a won `level`. When it is the next level, the region's next level moves on (and
    /// is counted toward the region's achievement), the win counts toward events and
    /// achievements, and once the region's last level is won the record's region moves to the
    /// next one if that one is unlocked (never past JAPAN; else it stays, its last level to
    /// replay). The gold is not paid here: the record keeps it as the unclaimed win until the
    /// claim settles it, so a win screen closed with the app is paid at the next start.
    LevelWin WinLevel(const BaseLevel& level);
    /// The win screen's claim: the unclaimed win is settled, the claim pays its own amount.
    void SettleWin();
    /// Pays the plain gold of a win left unclaimed when the app last closed, once; returns it,
    /// 0 when there was none.
    std::int32_t PayUnclaimedWin();
    /// The win screen showed the bar toward `item` reaching it: the bar starts over from the
    /// levels completed so far. Nothing while they fall short of the item's count.
    void RestartLevelItemProgress(const ItemData& item);

    /// Gold for a win of `level`: the first reward entry of its region with its number, else the
    /// region's last entry; 0 when the region has none.
    std::int32_t GetWindRewardData(const BaseLevel& level) const;
    /// Counts one advert watched toward opening Japan (never past JAPAN_UNLOCK_ADS).
    void CountMapUnlockAdvert();
    /// Remembers that the gift of `level` has been collected (once per level).
    void AddLevelCollectedGift(const BaseLevel& level);
    /// True when the gift of `level` has been collected; levels are matched by region and
    /// number, so the answer holds after the record is stored and read again.
    bool HasLevelCollectedGift(const BaseLevel& level) const;
    /// The next multiple of 10 above the best endless score.
    std::int32_t GetGiftPointEndlessMode() const;
    /// Gold per point of the gift threshold, paid when an endless run reaches it.
    static constexpr std::int32_t ENDLESS_GIFT_GOLD_PER_POINT = 10;
    /// The endless result's gift for `score`: threshold x ENDLESS_GIFT_GOLD_PER_POINT gold
    /// when the score reached the threshold (read before any claim), else 0. Changes nothing.
    std::int32_t EndlessGift(std::int32_t score) const;
    /// An endless run's claim: `score` becomes the best score when it beats it. The claim's
    /// gold is paid in the same step, by the caller.
    void ClaimEndlessScore(std::int32_t score);

    /// True when the collection has an entry with id `itemId`.
    bool Owns(std::int32_t itemId) const;
    /// The gift-box items the collection lacks, in catalogue order.
    std::vector<const ItemData*> GiftBoxItems() const;
    /// The watcher's accessory while it wears none.
    static constexpr const char* NO_ENERMY_ACC = "default";
    /// Puts on and remembers item `name` of `type`: the cat's skin (with its trail `vfx`), the
    /// watcher's head or accessory, or the pet. A decoration is worn by nobody: nothing changes.
    void EquipSkin(ItemType type, const std::string& name, VFXType vfx = VFXType::None);
    /// The cat runs without a pet.
    void RemovePet();
    /// True when `item` is what its wearer has on now: the cat's skin, the watcher's head or
    /// accessory, the pet. Never for a decoration.
    bool IsWorn(const ItemData& item) const;
    /// The owned items of `type` that can be put on (claimed or used), in collection order.
    std::vector<const SaveDataItem*> WearableItems(ItemType type) const;
    /// The collection puts on item `itemId`: a claimed entry becomes used. Any other entry
    /// keeps its status; false when the item is not owned or not claimed yet.
    bool UseItem(std::int32_t itemId);
    /// True when an item of `type` waits to be claimed or is claimed and not used yet.
    bool IsItemWaiting(ItemType type) const;
    /// The same for any item of the collection, whatever its type.
    bool IsCollectionWaiting() const;

    /// The store sells `item` for its count in gold: it goes into the collection unlocked
    /// (the unlock popup shown next claims it) and the gold is paid. False, changing nothing,
    /// when the item is owned already or the gold is empty or short of the price.
    bool BuyItem(const ItemData& item);
    /// The store's advert for gold was watched at `now` (Unix seconds): its cool-down, kept
    /// in `timeCdWatchAds`, starts over.
    void StartStoreAdvertCooldown(std::int64_t now);

    /// Appends `newItem` to the collection and counts it toward the collection achievements;
    /// does nothing, and returns false, when an entry with its id exists.
    bool SaveNewSkin(const SaveDataItem& newItem);
    /// The reward panel offers `item`: it becomes unlocked, to be claimed now or later from
    /// the collection. An item already owned keeps its status.
    void UnlockItem(const ItemData& item);
    /// The unlock popup opens item `itemId`: its entry becomes claimed (`HasClaim`); one seen
    /// already keeps its status.
    void ClaimItem(std::int32_t itemId);
    /// The first gift claim is free of an advert; this spends it.
    void UseFreeGift();
    /// Grants (status `HasUsed`) every level item whose count the completed levels have reached.
    void UpdateLevelUnlockItem();
    /// Grants (status `HasUnlocked`) the first daily-login item, by count, that the login days
    /// have reached and the collection lacks; returns it, or nullptr when none was granted.
    const ItemData* UpdateDailyRewardItem();
    /// The daily-login items as the daily list shows them: by count, equal counts in catalogue order.
    std::vector<const ItemData*> DailyLoginItems() const;
    /// The collection entry of item `id`, or nullptr when the item is not owned.
    const SaveDataItem* FindOwned(std::int32_t id) const;
    /// The player claims login item `id` from the daily list: an entry waiting (`HasUnlocked`)
    /// becomes owned (`HasClaim`) with its names refreshed from the catalogue. Any other state
    /// changes nothing and gives false: a claimed or worn item is never set back.
    bool ClaimDailyReward(std::int32_t id);
    /// The daily badge: some daily-login item the player has earned still waits to be claimed.
    bool IsDailyRewardWaiting() const;
    /// The next level item to earn (lowest count not below the completed levels), or nullptr.
    const ItemData* GetCurItemLevel() const;

    /// A stored time later than `now` (the clock was set ahead, then back) becomes `now`, so no
    /// wait lasts longer than its rule. The store advert's and the cat house's waits go through
    /// it; an event set ahead of the clock is drawn anew instead (HomeScreenPanel).
    static std::int64_t ClampStoredTime(std::int64_t& stored, std::int64_t now);
    /// Seconds until the store's free-gold advert may be watched again, `cooldown` seconds after
    /// the last one; 0 when it may be watched now.
    std::int64_t StoreAdvertWait(std::int64_t now, std::int64_t cooldown);

    /// Seconds a cat of the cat house waits after dropping coins before it drops any again:
    /// a drop needs at least this many since the last (four hours and a second).
    static constexpr std::int64_t CAT_COIN_COOLDOWN = 14401;
    /// The player taps the cat of skin `catId` in the cat house at `now` (Unix seconds): when
    /// its last drop is at least CAT_COIN_COOLDOWN ago, the skin's own collection entry
    /// remembers `now` and the result is true, and the caller pays the coins. False, changing
    /// nothing, while it cools down or when no cat skin of that id is owned.
    bool ClaimCatCoins(std::int32_t catId, std::int64_t now);
    /// Decoration `decoId` stands in the cat house: an owned one not looked at yet becomes
    /// used, so it no longer keeps the collection's "new" badge on. True when it changed.
    bool PlaceDeco(std::int32_t decoId);

    /// Adds `value` to the first current event counter of `eventType`, if there is one.
    void TrackGameEvent(EventType eventType, std::int32_t value);
    /// The id under which the bonus for finishing every event of a set is claimed.
    static constexpr std::int32_t COMPLETE_ALL_EVENT_ID = 0;
    /// Starts a new event set at Unix second `now`: the old set's events, counters and claims
    /// are forgotten, one event of each difficulty 1 to 3 is drawn from the catalogue
    /// (`pick(n)` chooses an index below n), each drawn type gets one counter at 0 (two events
    /// of one type share it), and the bonus gets its own. Returns the difficulties the
    /// catalogue has no event of (nothing drawn for them).
    std::vector<std::int32_t> StartEventSet(std::int64_t now, const std::function<std::size_t(std::size_t)>& pick);
    /// The current set's events by ascending difficulty; events of one difficulty keep their order.
    std::vector<EventData> SortedEvents() const;
    /// The current set's count on `type`; 0 when the set keeps no counter of it.
    std::int32_t EventProgress(EventType type) const;
    /// True when `event`'s counter has reached its target.
    bool IsEventDone(const EventData& event) const;
    bool IsEventClaimed(std::int32_t id) const;
    /// True when event `id` of the current set is done and not claimed; for
    /// COMPLETE_ALL_EVENT_ID, when every event of a set that has some is done, claimed or not,
    /// and the bonus is not claimed.
    bool CanClaimEvent(std::int32_t id) const;
    /// The player claims event `id` (or the bonus): it is recorded as claimed. The gold is the
    /// caller's to credit in the same step (UIController::ClaimGold). False, changing nothing,
    /// when it cannot be claimed.
    bool ClaimEvent(std::int32_t id);
    /// The event badge: some event of the set (the bonus aside) is done and not claimed.
    bool IsEventWaiting() const;
    /// Adds `value` to the achievement counter of `type`, if the record has it.
    void TrackingAchievement(AchievementType type, std::int32_t value);
    /// The record's progress entry for achievements of `type`, or nullptr.
    const PlayerAchievemenetData* FindAchievementProgress(AchievementType type) const;
    /// True when `achievement`'s counter has reached its threshold and it is not claimed yet.
    bool CanClaimAchievement(const AchievementData& achievement) const;
    /// The player claims `achievement`: it is recorded as claimed and an item reward goes into
    /// the collection as `HasClaim` (an id the catalogue lacks grants nothing). A gold reward is
    /// the caller's to credit in the same step (UIController::ClaimGold). False, changing
    /// nothing, when it cannot be claimed.
    bool ClaimAchievement(const AchievementData& achievement);
    /// The achievement badge: some achievement can be claimed.
    bool IsAchievementWaiting() const;

private:
    SaveDataItem* OwnedEntry(std::int32_t id);
    PlayerAchievemenetData* AchievementProgress(AchievementType type);

    PlayerData playerData_;
};

}  // namespace game
