/*
 * Applies the game's rules to the player record: login days, gold, levels, items, timed events and
 * achievements. Everything works on one shared PlayerData, read beside the catalogue tables, and
 * changes it in memory; DataManager notices a change by comparing the record's text with the last
 * saved one. New items enter through SaveNewSkin and gold through SetGold, and both pass the
 * change on to the achievement or event counters. A counter moves only if its entry is already in
 * the record, so SetDataAchievement and StartEventSet must have created the entries first. The
 * level checks and the grants need the catalogue loaded.
 */
#include "game/data/DataModel.h"

#include "engine/serial/Json.h"
#include "game/data/PlayerRecord.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace game {
namespace {

// Counters only grow, and a long-lived record must not wrap them into negatives (signed
// overflow is undefined besides), so they stop at the largest int32.
void AddToCounter(std::int32_t& counter, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // The sum is formed in 64 bits before it is clamped: 2147483647 + 5 stays 2147483647 instead
    // of wrapping.
    counter = static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(counter) + amount, low, high));
}

// Caps the upper end only, so a caller must not pass a value below the int32 minimum.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// Catalogue items of one unlock type ordered by count; equal counts keep catalogue order.
std::vector<const ItemData*> ItemsByCount(const std::vector<ItemData>& items, ItemUnlockType unlockType) {
    // The result points into `items`, so it is good only while that vector is left unchanged.
    std::vector<const ItemData*> found;
    for (const ItemData& item : items) {
        if (item.unlocktype == unlockType) found.push_back(&item);
    }
    std::stable_sort(found.begin(), found.end(), [](const ItemData* a, const ItemData* b) { return a->count < b->count; });
    return found;
}

}  // namespace

// The record is reset to defaults before anything is read, so after FirstRun or Unreadable it
// holds the defaults and no remains of an earlier record.
DataModel::RecordStatus DataModel::LoadPlayerRecord(const std::optional<std::string>& stored,
                                                    std::vector<std::string>& problems) {
    playerData_ = PlayerData();
    if (!stored) return RecordStatus::FirstRun;
    // The caller's list may already hold lines; remembering its size keeps the prefix off those.
    const std::size_t first = problems.size();
    std::optional<PlayerData> read = ReadPlayerRecord(*stored, problems);
    for (std::size_t i = first; i < problems.size(); ++i) problems[i].insert(0, "PlayerData: ");
    if (!read) return RecordStatus::Unreadable;
    playerData_ = std::move(*read);
    return RecordStatus::Loaded;
}

void DataModel::SetRecord(PlayerData record) { playerData_ = std::move(record); }

std::string DataModel::PlayerRecordText() const { return engine::WriteJson(playerData_); }

// A region's stored level is the next one to play, so one past the last is valid and means the
// region is finished. With a last level of 30, a stored 31 stays and a stored 45 becomes 31. A
// region without levels counts as last level 0, which allows at most 1. The catalogue has to be
// loaded before this runs.
void DataModel::KeepLevelsWithinRegions(std::vector<std::string>& problems) {
    const std::pair<const char*, MapRegion> regions[] = {
        {"usaLevel", MapRegion::USA}, {"franceLevel", MapRegion::FRANCE}, {"japanLevel", MapRegion::JAPAN}};
    for (const auto& [key, map] : regions) {
        std::int32_t& level = map == MapRegion::USA      ? playerData_.usaLevel
                              : map == MapRegion::FRANCE ? playerData_.franceLevel
                                                         : playerData_.japanLevel;
        LevelTable* table = RegionLevels(map);
        const Level* highest = table ? table->Highest() : nullptr;
        const std::int32_t last = highest ? highest->level : 0;
        if (level <= last + 1) continue;
        problems.push_back("PlayerData: key \"" + std::string(key) + "\": " + std::to_string(level) +
                           " is past the region's last level, " + std::to_string(last) + "; read as " +
                           std::to_string(last + 1));
        level = last + 1;
    }
}

// Counts a login day at most once per calendar date and reports whether a new day was counted. A
// clock set back to an earlier date counts nothing, because the date must be later than the stored
// one.
bool DataModel::UpdateLoginDay(const engine::LocalTime& today) {
    // Year, month and day packed into one number compare in calendar order: 7 March 2024 is
    // 20240307, below 20240401.
    const std::int32_t date = today.year * 10000 + today.month * 100 + today.day;
    // A lastDateLogin of 0 means no full date is stored yet; then only the day of the year can
    // tell whether the day has changed.
    const bool later = playerData_.lastDateLogin == 0 ? playerData_.lastDayLogin != today.dayOfYear
                                                      : date > playerData_.lastDateLogin;
    // The date is filled in even when the day does not count, so the next call can compare full
    // dates.
    if (playerData_.lastDateLogin == 0) playerData_.lastDateLogin = date;
    if (!later) return false;
    playerData_.lastDayLogin = today.dayOfYear;
    playerData_.lastDateLogin = date;
    AddToCounter(playerData_.dayLoginCount, 1);
    return true;
}

// These items start as HasClaim, so they can be worn without a claim. The ownership check makes
// repeated starts harmless.
void DataModel::AddStartingItems() {
    for (const ItemData& item : itemDatas) {
        if (IsOwnedFromStart(item.unlocktype) && !Owns(item.id)) SaveNewSkin(MakeSaveDataItem(item, ItemStatus::HasClaim));
    }
}

// Gives each counter type that the catalogue's achievements watch one entry in the record, since
// TrackingAchievement ignores types without one. Entries already there keep their value and
// claims. Achievements sharing a type share the entry, because the search also sees those added
// earlier in this loop.
void DataModel::SetDataAchievement() {
    auto& progress = playerData_.achievementPlayerDataList;
    for (const AchievementData& achievement : achievements) {
        const bool known = std::any_of(progress.begin(), progress.end(), [&](const PlayerAchievemenetData& p) {
            return p.eventType == achievement.eventType;
        });
        if (!known) {
            PlayerAchievemenetData entry;
            entry.eventType = achievement.eventType;
            progress.push_back(entry);
        }
    }
}

void DataModel::SetMusic(bool on) { playerData_.music = on; }

void DataModel::SetSound(bool on) { playerData_.sound = on; }

void DataModel::SetVibrations(bool on) { playerData_.vibrations = on; }

void DataModel::MarkRated() { playerData_.hasRated = true; }

// All gold changes in the record's rules end here. The old amount is kept in GoldBefore and the
// counters are moved before onGoldChange is raised, so a listener sees the finished state. Setting
// the same amount again adds 0 to the spending counters and still raises the signal.
void DataModel::SetGold(std::int32_t value) {
    const std::int32_t old = playerData_.gold;
    GoldBefore = old;
    playerData_.gold = value;
    // The difference of two int32 values can exceed int32, so it is taken in 64 bits and then
    // capped. Going from 100 to 30 gives 70, counted as spent.
    const std::int32_t change = ClampToInt32(std::abs(static_cast<std::int64_t>(old) - value));
    if (value > old) {
        TrackingAchievement(AchievementType::CollectionCoin, change);
        TrackGameEvent(EventType::CollectionCoin, change);
    } else {
        TrackingAchievement(AchievementType::SpendCoin, change);
        TrackGameEvent(EventType::UseCoin, change);
    }
    onGoldChange.Invoke();
}

// The total is held between 0 and the int32 maximum, and the counters get the change really made:
// taking 50 from a purse of 30 leaves 0 and counts 30 as spent.
void DataModel::AddGold(std::int32_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(playerData_.gold) + amount;
    SetGold(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
}

// Refuses without touching gold, counters or signal when the purse is too small.
bool DataModel::SpendGold(std::int32_t price) {
    if (playerData_.gold < price) return false;
    SetGold(playerData_.gold - price);
    return true;
}

// Run coins move two achievement counters: CollectionCoin by way of SetGold, and
// CollectionRunningCoin here.
void DataModel::CollectRunCoins(std::int32_t amount) {
    AddGold(amount);
    TrackingAchievement(AchievementType::CollectionRunningCoin, amount);
}

// An unknown stored region reads as USA here, while GetCurLevel answers 0 for one.
std::int32_t DataModel::CurPlayerLevel() const {
    switch (playerData_.map) {
        case MapRegion::JAPAN: return playerData_.japanLevel;
        case MapRegion::FRANCE: return playerData_.franceLevel;
        default: return playerData_.usaLevel;
    }
}

// Each call adds one to the region's achievement counter whatever `value` is, so call it once per
// level won. To set a level without counting, use MovePlayerTo.
void DataModel::SetCurPlayerLevel(std::int32_t value) {
    switch (playerData_.map) {
        case MapRegion::USA:
            playerData_.usaLevel = value;
            TrackingAchievement(AchievementType::FinishMapUsa, 1);
            break;
        case MapRegion::FRANCE:
            playerData_.franceLevel = value;
            TrackingAchievement(AchievementType::FinishMapFrance, 1);
            break;
        case MapRegion::JAPAN:
            playerData_.japanLevel = value;
            TrackingAchievement(AchievementType::FinishMapJapan, 1);
            break;
    }
}

std::int32_t DataModel::LevelHasCompeted() const {
    // Summed wide: a record is outside input and its numbers may be anything.
    const std::int64_t sum =
        static_cast<std::int64_t>(playerData_.franceLevel) + playerData_.usaLevel + playerData_.japanLevel;
    // Each region stores the next level to play, one more than the levels completed there, hence
    // the 3. Levels 5, 2 and 1 mean 4 + 1 + 0 = 5 completed.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum - 3, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t DataModel::GetCurLevel(MapRegion map) const {
    switch (map) {
        case MapRegion::USA: return playerData_.usaLevel;
        case MapRegion::FRANCE: return playerData_.franceLevel;
        case MapRegion::JAPAN: return playerData_.japanLevel;
    }
    return 0;
}

// Differs from GetCurLevel only for a value that is no region: it falls back to the USA level
// instead of 0.
std::int32_t DataModel::GetCurLevelUnlock(MapRegion map) const {
    return IsMapRegion(map) ? GetCurLevel(map) : playerData_.usaLevel;
}

Level* DataModel::GetCurLevelData() {
    const MapRegion map = playerData_.map;
    LevelTable* table = RegionLevels(map);
    if (!table) return nullptr;
    // In a finished region the next level number has no entry in the table, so the highest level
    // is offered again.
    if (Level* next = table->Find(GetCurLevel(map))) return next;
    return table->Highest();
}

// True when the current region has no level with the player's next number, the same case in which
// GetCurLevelData falls back to the highest level.
bool DataModel::NoNewMapYet() const {
    const MapRegion map = playerData_.map;
    const LevelTable* table = RegionLevels(map);
    return !table || !table->Find(GetCurLevel(map));
}

Level* DataModel::FindLevel(std::int32_t level, MapRegion map) {
    LevelTable* table = RegionLevels(map);
    return table ? table->Find(level) : nullptr;
}

Level* DataModel::GetLevel(std::int32_t level, MapRegion map) {
    Level* found = FindLevel(level, map);
    // Looking up a level also makes its region the current one, but only while the player still
    // has a next level there. For a finished region the level is returned and the current region
    // stays.
    if (found && FindLevel(GetCurLevel(map), map)) playerData_.map = map;
    return found;
}

// Sets region and level directly, without the achievement count that SetCurPlayerLevel adds.
void DataModel::MovePlayerTo(MapRegion map, std::int32_t level) {
    if (!IsMapRegion(map)) return;
    playerData_.map = map;
    switch (map) {
        case MapRegion::USA: playerData_.usaLevel = level; break;
        case MapRegion::FRANCE: playerData_.franceLevel = level; break;
        case MapRegion::JAPAN: playerData_.japanLevel = level; break;
    }
}

bool DataModel::IsMapUnlocked(MapRegion map) const {
    switch (map) {
        case MapRegion::USA: return true;
        // The stored level is the next to play, so one less is the number of USA levels completed.
        case MapRegion::FRANCE: return GetCurLevel(MapRegion::USA) - 1 >= FRANCE_UNLOCK_LEVELS;
        case MapRegion::JAPAN: return playerData_.watchAddsUnlockMapCount >= JAPAN_UNLOCK_ADS;
    }
    return false;
}

bool DataModel::IsNextLevel(const BaseLevel& level) const {
    return level.map == playerData_.map && level.level == CurPlayerLevel();
}

// Books a win and returns its gold without adding it to the purse. The amount is noted in the
// record as unclaimed, so PayUnclaimedWin can pay it at the next start if SettleWin never cleared
// it. Only a win of the player's next level moves progress, region and counters.
DataModel::LevelWin DataModel::WinLevel(const BaseLevel& level) {
    // Both values are taken before the level advances; afterwards IsNextLevel would no longer be
    // true for this level.
    LevelWin win{GetWindRewardData(level), IsNextLevel(level)};
    // A replay pays half, rounded down: 25 gives 12.
    if (!win.isNewLevel) win.gold /= 2;
    playerData_.unclaimedWinGold = win.gold;
    if (!win.isNewLevel) return win;
    SetCurPlayerLevel(CurPlayerLevel() + 1);
    // The next level counts past the last one only once the last one is won.
    const bool regionDone = CurPlayerLevel() > GetLevelCount(level.map);
    // Japan is the last region, so there is nothing to move on to from it. If the next region is
    // still locked, the player stays in the finished one.
    if (regionDone && playerData_.map < MapRegion::JAPAN) {
        const auto next = static_cast<MapRegion>(static_cast<std::int32_t>(playerData_.map) + 1);
        if (IsMapUnlocked(next)) playerData_.map = next;
    }
    TrackGameEvent(EventType::LevelCompleted, 1);
    TrackingAchievement(AchievementType::FinishAllLevel, 1);
    return win;
}

// Clears the note without paying anything, so the win is not paid again at the next start.
void DataModel::SettleWin() {
    playerData_.unclaimedWinGold = 0;
}

std::int32_t DataModel::PayUnclaimedWin() {
    const std::int32_t gold = playerData_.unclaimedWinGold;
    if (gold <= 0) return 0;
    // Cleared before the gold is added, because AddGold raises onGoldChange and its listeners
    // should find the win settled.
    playerData_.unclaimedWinGold = 0;
    AddGold(gold);
    return gold;
}

// Acts only when the item's level count is exactly the number completed; that number then becomes
// the new starting point in curLevelSkin.
void DataModel::RestartLevelItemProgress(const ItemData& item) {
    if (item.count == LevelHasCompeted()) playerData_.curLevelSkin = LevelHasCompeted();
}

// Levels without a row of their own take the region's last row in table order, so the order of the
// table matters. With rows for levels 1, 2 and 3, level 7 pays what row 3 pays. A region without
// rows pays 0.
std::int32_t DataModel::GetWindRewardData(const BaseLevel& level) const {
    const WindRewardData* last = nullptr;
    for (const WindRewardData& reward : windRewardDatas) {
        if (reward.map != level.map) continue;
        if (reward.level == level.level) return reward.gold;
        last = &reward;
    }
    return last ? last->gold : 0;
}

void DataModel::CountMapUnlockAdvert() {
    // Stops at the number of adverts at which IsMapUnlocked opens Japan.
    playerData_.watchAddsUnlockMapCount = std::min(playerData_.watchAddsUnlockMapCount + 1, JAPAN_UNLOCK_ADS);
}

void DataModel::AddLevelCollectedGift(const BaseLevel& level) {
    // Stores a new BaseLevel of number and region only, and at most one per level, since a gift
    // already noted is skipped.
    if (!HasLevelCollectedGift(level)) playerData_.levelCollectedGift.push_back(BaseLevel{level.level, level.map});
}

bool DataModel::HasLevelCollectedGift(const BaseLevel& level) const {
    const auto& got = playerData_.levelCollectedGift;
    return std::any_of(got.begin(), got.end(), [&](const BaseLevel& g) { return g.map == level.map && g.level == level.level; });
}

// The next multiple of ten above the best score: 0 gives 10, 47 gives 50, and 50 gives 60.
std::int32_t DataModel::GetGiftPointEndlessMode() const { return playerData_.besScoreEndlessMode / 10 * 10 + 10; }

// The gift follows the threshold, not the score: with a best of 47, a run of 85 is paid for 50
// points. Ask before ClaimEndlessScore, which raises the best score and with it the threshold.
std::int32_t DataModel::EndlessGift(std::int32_t score) const {
    const std::int32_t threshold = GetGiftPointEndlessMode();
    if (score < threshold) return 0;
    return ClampToInt32(static_cast<std::int64_t>(threshold) * ENDLESS_GIFT_GOLD_PER_POINT);
}

void DataModel::ClaimEndlessScore(std::int32_t score) {
    playerData_.besScoreEndlessMode = std::max(playerData_.besScoreEndlessMode, score);
}

std::vector<const ItemData*> DataModel::GiftBoxItems() const {
    std::vector<const ItemData*> found;
    for (const ItemData& item : itemDatas) {
        if (item.unlocktype == ItemUnlockType::GiftBox && !Owns(item.id)) found.push_back(&item);
    }
    return found;
}

// Writes names, not ids, and does not check ownership; callers go through UseItem or WearableItems
// for that. Only a cat skin brings an effect with it, and decorations are not worn.
void DataModel::EquipSkin(ItemType type, const std::string& name, VFXType vfx) {
    switch (type) {
        case ItemType::PlayerSkin:
            playerData_.PLAYER_SKIN = name;
            playerData_.vfxType = vfx;
            break;
        case ItemType::EnermySkin: playerData_.ENERMY_HEAD = name; break;
        case ItemType::EnermyAcc: playerData_.ENERMY_ACC = name; break;
        case ItemType::Pet: playerData_.PET_SKIN = name; break;
        case ItemType::Deco: break;
    }
}

void DataModel::RemovePet() { playerData_.PET_SKIN.clear(); }

bool DataModel::IsWorn(const ItemData& item) const {
    switch (item.type) {
        case ItemType::PlayerSkin: return playerData_.PLAYER_SKIN == item.name;
        case ItemType::EnermySkin: return playerData_.ENERMY_HEAD == item.name;
        case ItemType::EnermyAcc: return playerData_.ENERMY_ACC == item.name;
        case ItemType::Pet: return playerData_.PET_SKIN == item.name;
        case ItemType::Deco: return false;
    }
    return false;
}

namespace {

// An entry that is only HasUnlocked must be claimed before it can be worn.
bool CanBeWorn(const SaveDataItem& entry) {
    return entry.status == ItemStatus::HasClaim || entry.status == ItemStatus::HasUsed;
}

// Waiting means the player still has something to do: claim an unlocked item, or use a claimed one
// for the first time. HasUsed ends it.
bool IsWaiting(const SaveDataItem& entry) {
    return entry.status == ItemStatus::HasUnlocked || entry.status == ItemStatus::HasClaim;
}

}  // namespace

// The pointers go into the record's collection, so they must not be kept across a grant: adding an
// entry may move the whole vector.
std::vector<const SaveDataItem*> DataModel::WearableItems(ItemType type) const {
    std::vector<const SaveDataItem*> wearable;
    for (const SaveDataItem& entry : playerData_.collections) {
        if (entry.type == type && CanBeWorn(entry)) wearable.push_back(&entry);
    }
    return wearable;
}

// The first use turns HasClaim into HasUsed, which ends the item's waiting state; later uses
// change nothing and still succeed.
bool DataModel::UseItem(std::int32_t itemId) {
    SaveDataItem* entry = OwnedEntry(itemId);
    if (!entry || !CanBeWorn(*entry)) return false;
    entry->status = ItemStatus::HasUsed;
    return true;
}

bool DataModel::IsItemWaiting(ItemType type) const {
    return std::any_of(playerData_.collections.begin(), playerData_.collections.end(),
                       [type](const SaveDataItem& entry) { return entry.type == type && IsWaiting(entry); });
}

bool DataModel::IsCollectionWaiting() const {
    return std::any_of(playerData_.collections.begin(), playerData_.collections.end(), IsWaiting);
}

// Every grant in these rules ends here, which keeps an id from being added twice and counts each
// new item once. Cat and enemy skins also count towards CollectionSkin. The false result tells
// callers such as BuyItem that nothing was added.
bool DataModel::SaveNewSkin(const SaveDataItem& newItem) {
    if (Owns(newItem.id)) return false;
    playerData_.collections.push_back(newItem);
    switch (newItem.type) {
        case ItemType::PlayerSkin:
            TrackingAchievement(AchievementType::CollectionCatSkin, 1);
            TrackingAchievement(AchievementType::CollectionSkin, 1);
            break;
        case ItemType::EnermyAcc: TrackingAchievement(AchievementType::CollectionDogAcc, 1); break;
        case ItemType::EnermySkin:
            TrackingAchievement(AchievementType::CollectionDogSkin, 1);
            TrackingAchievement(AchievementType::CollectionSkin, 1);
            break;
        case ItemType::Deco: TrackingAchievement(AchievementType::CollectionDecor, 1); break;
        case ItemType::Pet: TrackingAchievement(AchievementType::CollectionPet, 1); break;
    }
    return true;
}

bool DataModel::BuyItem(const ItemData& item) {
    // An empty purse buys nothing, not even an item priced at nothing.
    if (playerData_.gold <= 0 || playerData_.gold < item.count) return false;
    // The item is added before the gold is taken, so one already owned costs nothing. SpendGold
    // cannot refuse afterwards, as the price was checked above and adding an item leaves gold
    // alone.
    if (!SaveNewSkin(MakeSaveDataItem(item, ItemStatus::HasUnlocked))) return false;
    SpendGold(item.count);
    return true;
}

void DataModel::StartStoreAdvertCooldown(std::int64_t now) { playerData_.timeCdWatchAds = now; }

// Raises a Locked entry or adds a new one; an entry further along keeps its status, so a claimed
// or used item is not set back.
void DataModel::UnlockItem(const ItemData& item) {
    for (SaveDataItem& entry : playerData_.collections) {
        if (entry.id != item.id) continue;
        if (entry.status == ItemStatus::Locked) entry.status = ItemStatus::HasUnlocked;
        return;
    }
    SaveNewSkin(MakeSaveDataItem(item, ItemStatus::HasUnlocked));
}

void DataModel::ClaimItem(std::int32_t itemId) {
    for (SaveDataItem& entry : playerData_.collections) {
        // Relies on the order of the ItemStatus values: just those below HasClaim are raised, so
        // reordering that enum would change what this does.
        if (entry.id == itemId && entry.status < ItemStatus::HasClaim) entry.status = ItemStatus::HasClaim;
    }
}

// Pulls a stored time that lies ahead of `now` back to `now`, in the record itself. Without this,
// a clock that once ran ahead would stretch a cooldown by the whole difference.
std::int64_t DataModel::ClampStoredTime(std::int64_t& stored, std::int64_t now) {
    stored = std::min(stored, now);
    return stored;
}

std::int64_t DataModel::StoreAdvertWait(std::int64_t now, std::int64_t cooldown) {
    // Stored 1000 with a cooldown of 300 leaves 200 at time 1100 and 0 from 1300 on. A stored 5000
    // at time 1000 is pulled back first, so the wait is 300 and not 4300.
    return std::max<std::int64_t>(ClampStoredTime(playerData_.timeCdWatchAds, now) + cooldown - now, 0);
}

// Checks the cat and restarts its cooldown, but adds no gold; true tells the caller that the coins
// are due. Refusals leave the cooldown running as it was.
bool DataModel::ClaimCatCoins(std::int32_t catId, std::int64_t now) {
    SaveDataItem* cat = OwnedEntry(catId);
    if (!cat || cat->type != ItemType::PlayerSkin || cat->status == ItemStatus::Locked) return false;
    if (now - ClampStoredTime(cat->claimCoinCatTime, now) < CAT_COIN_COOLDOWN) return false;
    cat->claimCoinCatTime = now;
    return true;
}

bool DataModel::PlaceDeco(std::int32_t decoId) {
    SaveDataItem* deco = OwnedEntry(decoId);
    // One still waiting for its claim (a login item) is left to that claim.
    if (!deco || deco->type != ItemType::Deco || deco->status != ItemStatus::HasClaim) return false;
    // HasUsed marks it as placed, so a second call for the same decoration returns false.
    deco->status = ItemStatus::HasUsed;
    return true;
}

void DataModel::UseFreeGift() { playerData_.isFirstTimeOpenGift = false; }

// Grants all the level items reached at once. They go straight to HasUsed, so they can be worn
// immediately and do not show up as waiting.
void DataModel::UpdateLevelUnlockItem() {
    const std::int32_t completed = LevelHasCompeted();
    for (const ItemData& item : itemDatas) {
        if (item.unlocktype == ItemUnlockType::Level && item.count <= completed && !Owns(item.id)) {
            SaveNewSkin(MakeSaveDataItem(item, ItemStatus::HasUsed));
        }
    }
}

// Grants at most one item per call, the lowest day count first. With 7 login days and unowned
// items at 3 and 7, the first call grants the one at 3 and the next call the one at 7.
const ItemData* DataModel::UpdateDailyRewardItem() {
    for (const ItemData* item : ItemsByCount(itemDatas, ItemUnlockType::DailyLogin)) {
        if (item->count <= playerData_.dayLoginCount && !Owns(item->id)) {
            SaveNewSkin(MakeSaveDataItem(*item, ItemStatus::HasUnlocked));
            return item;
        }
    }
    return nullptr;
}

std::vector<const ItemData*> DataModel::DailyLoginItems() const {
    return ItemsByCount(itemDatas, ItemUnlockType::DailyLogin);
}

SaveDataItem* DataModel::OwnedEntry(std::int32_t id) {
    // Reuses the const search; casting the const away is sound because this object is not const
    // here. The pointer is good only until an entry is added to the collection.
    return const_cast<SaveDataItem*>(std::as_const(*this).FindOwned(id));
}

const SaveDataItem* DataModel::FindOwned(std::int32_t id) const {
    const auto& owned = playerData_.collections;
    const auto found = std::find_if(owned.begin(), owned.end(), [&](const SaveDataItem& entry) { return entry.id == id; });
    return found == owned.end() ? nullptr : &*found;
}

bool DataModel::ClaimDailyReward(std::int32_t id) {
    SaveDataItem* entry = OwnedEntry(id);
    const ItemData* item = FindItem(id);
    if (!entry || !item || entry->status != ItemStatus::HasUnlocked) return false;
    // Name, type and unlock type are passed afresh from the catalogue, so the entry does not
    // depend on what was stored when it was unlocked.
    entry->SetData(item->name, item->displayname, ItemStatus::HasClaim, item->type, item->unlocktype);
    return true;
}

bool DataModel::IsDailyRewardWaiting() const {
    const auto& owned = playerData_.collections;
    return std::any_of(owned.begin(), owned.end(), [](const SaveDataItem& entry) {
        return entry.unlocktype == ItemUnlockType::DailyLogin && entry.status == ItemStatus::HasUnlocked;
    });
}

const ItemData* DataModel::GetCurItemLevel() const {
    const std::int32_t completed = LevelHasCompeted();
    for (const ItemData* item : ItemsByCount(itemDatas, ItemUnlockType::Level)) {
        // Picks the nearest item still ahead, counting one that is just reached. With 5 levels
        // completed and items at 3, 5 and 10, it is the one at 5, or the one at 10 once that is
        // owned.
        if (!Owns(item->id) && item->count >= completed) return item;
    }
    return nullptr;
}

// Types outside the running event set have no counter and are ignored, so progress counts only
// from the moment a set starts.
void DataModel::TrackGameEvent(EventType eventType, std::int32_t value) {
    auto& counters = playerData_.playerEventDatas;
    const auto found = std::find_if(counters.begin(), counters.end(), [&](const PlayerEventData& c) { return c.type == eventType; });
    if (found != counters.end()) AddToCounter(found->value, value);
}

// Replaces the running set, dropping its progress and claims, with one event for each difficulty.
// `pick` gets the pool size and returns an index. Difficulties the catalogue has no event for are
// skipped and returned.
std::vector<std::int32_t> DataModel::StartEventSet(std::int64_t now,
                                                 const std::function<std::size_t(std::size_t)>& pick) {
    constexpr std::int32_t DIFFICULTIES[] = {1, 2, 3};
    playerData_.timeCdEvent = now;
    playerData_.eventList.clear();
    playerData_.playerEventDatas.clear();
    playerData_.eventIdHasClaim.clear();
    std::vector<std::int32_t> missing;
    for (std::int32_t diff : DIFFICULTIES) {
        std::vector<const EventData*> pool;
        for (const EventData& event : eventsData) {
            if (event.diff == diff) pool.push_back(&event);
        }
        if (pool.empty()) {
            missing.push_back(diff);
            continue;
        }
        // An index beyond the pool is brought back to its last entry.
        const EventData& chosen = *pool[std::min(pick(pool.size()), pool.size() - 1)];
        playerData_.eventList.push_back(chosen);
        auto& counters = playerData_.playerEventDatas;
        // Two drawn events may watch the same type; they then share one counter, so an action is
        // not counted twice.
        if (std::none_of(counters.begin(), counters.end(), [&](const PlayerEventData& p) { return p.type == chosen.type; }))
            counters.push_back({chosen.type, 0});
    }
    playerData_.playerEventDatas.push_back({EventType::CompleteAllEvent, 0});
    return missing;
}

std::vector<EventData> DataModel::SortedEvents() const {
    // Sorts a copy, leaving the record and therefore its saved text as they are.
    std::vector<EventData> sorted = playerData_.eventList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const EventData& a, const EventData& b) { return a.diff < b.diff; });
    return sorted;
}

std::int32_t DataModel::EventProgress(EventType type) const {
    const auto& counters = playerData_.playerEventDatas;
    const auto found = std::find_if(counters.begin(), counters.end(), [&](const PlayerEventData& c) { return c.type == type; });
    return found == counters.end() ? 0 : found->value;
}

bool DataModel::IsEventDone(const EventData& event) const { return EventProgress(event.type) >= event.value; }

bool DataModel::IsEventClaimed(std::int32_t id) const {
    const auto& claimed = playerData_.eventIdHasClaim;
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

// The bonus id is judged by whether all events of the set are done, claimed or not; any other id
// must belong to a finished event of the running set.
bool DataModel::CanClaimEvent(std::int32_t id) const {
    if (IsEventClaimed(id)) return false;
    const auto& events = playerData_.eventList;
    const auto done = [this](const EventData& event) { return IsEventDone(event); };
    // An empty set has nothing to finish, so its bonus is not earned.
    if (id == COMPLETE_ALL_EVENT_ID) return !events.empty() && std::all_of(events.begin(), events.end(), done);
    return std::any_of(events.begin(), events.end(), [&](const EventData& e) { return e.id == id && done(e); });
}

bool DataModel::ClaimEvent(std::int32_t id) {
    if (!CanClaimEvent(id)) return false;
    playerData_.eventIdHasClaim.push_back(id);
    return true;
}

bool DataModel::IsEventWaiting() const {
    const auto& events = playerData_.eventList;
    return std::any_of(events.begin(), events.end(), [this](const EventData& e) { return CanClaimEvent(e.id); });
}

// Silently ignores a type without an entry, so it can be called for every action whether or not an
// achievement watches it.
void DataModel::TrackingAchievement(AchievementType type, std::int32_t value) {
    auto& counters = playerData_.achievementPlayerDataList;
    const auto found = std::find_if(counters.begin(), counters.end(), [&](const PlayerAchievemenetData& c) { return c.eventType == type; });
    if (found != counters.end()) AddToCounter(found->value, value);
}

PlayerAchievemenetData* DataModel::AchievementProgress(AchievementType type) {
    return const_cast<PlayerAchievemenetData*>(std::as_const(*this).FindAchievementProgress(type));
}

const PlayerAchievemenetData* DataModel::FindAchievementProgress(AchievementType type) const {
    const auto& counters = playerData_.achievementPlayerDataList;
    const auto found = std::find_if(counters.begin(), counters.end(), [&](const PlayerAchievemenetData& c) { return c.eventType == type; });
    return found == counters.end() ? nullptr : &*found;
}

// Achievements of one type share a counter that claiming does not reset, so claims are told apart
// by id. At a value of 12, a goal of 10 can be claimed once, and a goal of 50 on the same counter
// still waits.
bool DataModel::CanClaimAchievement(const AchievementData& achievement) const {
    const PlayerAchievemenetData* progress = FindAchievementProgress(achievement.eventType);
    if (!progress || progress->value < achievement.value) return false;
    const auto& claimed = progress->achievementHasClaim;
    return std::find(claimed.begin(), claimed.end(), achievement.id) == claimed.end();
}

bool DataModel::ClaimAchievement(const AchievementData& achievement) {
    if (!CanClaimAchievement(achievement)) return false;
    // The entry is certain to exist, since CanClaimAchievement has just found it.
    AchievementProgress(achievement.eventType)->achievementHasClaim.push_back(achievement.id);
    // An item reward is granted here, already claimed. A coin reward is only marked as claimed; no
    // gold is added.
    if (achievement.rewardType == AchievementRewardType::Item) {
        if (const ItemData* item = FindItem(achievement.reward)) SaveNewSkin(MakeSaveDataItem(*item, ItemStatus::HasClaim));
    }
    return true;
}

bool DataModel::IsAchievementWaiting() const {
    return std::any_of(achievements.begin(), achievements.end(), [this](const AchievementData& a) { return CanClaimAchievement(a); });
}

// Any entry counts as owned whatever its status, even Locked. SaveNewSkin therefore refuses such
// an item, and UnlockItem is the way to raise it.
bool DataModel::Owns(std::int32_t itemId) const {
    const auto& owned = playerData_.collections;
    return std::any_of(owned.begin(), owned.end(), [&](const SaveDataItem& entry) { return entry.id == itemId; });
}

}  // namespace game
