#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Enums of the content tables and the player record. They are stored in JSON as their
// integer values, so the numbers below are part of the file formats.

namespace game {

/// A region of the map. The member names are also resource keys ("USA", "FRANCE", "JAPAN").
enum class MapRegion : std::int32_t { USA = 0, FRANCE = 1, JAPAN = 2 };

/// Every region, in value order.
inline constexpr std::array<MapRegion, 3> MAP_REGIONS{MapRegion::USA, MapRegion::FRANCE, MapRegion::JAPAN};

/// The region's member name, used as a resource key; empty for a value that is no region.
std::string_view MapRegionName(MapRegion region);

/// True for the three regions; false for any other stored value.
bool IsMapRegion(MapRegion region);

enum class GameplayMode : std::int32_t { Normal = 0, Endless = 1 };

enum class ItemType : std::int32_t {
    PlayerSkin = 1,  ///< cat skin
    EnermyAcc = 2,   ///< accessory of the enemy dog
    EnermySkin = 3,  ///< skin of the enemy dog
    Deco = 4,        ///< cat-house decoration
    Pet = 5,
};

/// How the player gets an item. Values 5 and 6 have no name: both mean "owned from the
/// start" (see IsOwnedFromStart).
enum class ItemUnlockType : std::int32_t {
    Lock = 0,        ///< not offered; dropped when the catalogue loads
    Level = 1,       ///< earned by completed levels (count = levels needed)
    DailyLogin = 2,  ///< earned by login days (count = login days needed)
    Shop = 3,        ///< bought (count = price in gold)
    GiftBox = 4,     ///< found in a level's gift box
    Achiement = 7,   ///< reward of an achievement
};

/// Unlock types 5 and 6: the item is granted, owned, on every start that lacks it.
bool IsOwnedFromStart(ItemUnlockType type);

enum class VFXType : std::int32_t { None = 0, Particle = 1, Trail = 2 };

/// The counters that timed events watch.
enum class EventType : std::int32_t {
    LevelCompleted = 0,
    CollectionCoin = 1,
    DetectByEnemy = 2,
    WatchAds = 3,
    UseCoin = 4,
    JumpOnObject = 5,
    EnterPortal = 6,
    UseRocket = 7,
    CompleteAllEvent = 8,
};

/// The counters that achievements watch: zero and negative values, as stored.
enum class AchievementType : std::int32_t {
    FinishAllLevel = 0,
    FinishMapUsa = -1,
    FinishMapFrance = -2,
    FinishMapJapan = -3,
    CollectionCoin = -4,
    CollectionRunningCoin = -5,
    SpendCoin = -6,
    CollectionCatSkin = -7,
    CollectionDogSkin = -8,
    CollectionDogAcc = -9,
    CollectionPet = -10,
    CollectionDecor = -11,
    CollectionSkin = -12,
    WatchAds = -13,
};

/// The counter's name as written in code ("SpendCoin"); "" for a value that is none.
std::string_view AchievementTypeName(AchievementType type);

/// `Item`: the reward is an item id; `Coin`: an amount of gold.
enum class AchievementRewardType : std::int32_t { Item = 0, Coin = 1 };

}  // namespace game
