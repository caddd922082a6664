/*
 * Turns stored enum numbers into names and yes-or-no answers. The name functions return an empty
 * view for a number that matches no member, and IsMapRegion relies on that, so a new region needs
 * its case in MapRegionName before it counts as valid.
 */
#include "game/data/ContentEnums.h"

namespace game {

std::string_view MapRegionName(MapRegion region) {
    switch (region) {
        case MapRegion::USA: return "USA";
        case MapRegion::FRANCE: return "FRANCE";
        case MapRegion::JAPAN: return "JAPAN";
    }
    // Reached by a stored value such as 3, since the enum can hold any 32-bit integer.
    return {};
}

std::string_view AchievementTypeName(AchievementType type) {
    switch (type) {
        case AchievementType::FinishAllLevel: return "FinishAllLevel";
        case AchievementType::FinishMapUsa: return "FinishMapUsa";
        case AchievementType::FinishMapFrance: return "FinishMapFrance";
        case AchievementType::FinishMapJapan: return "FinishMapJapan";
        case AchievementType::CollectionCoin: return "CollectionCoin";
        case AchievementType::CollectionRunningCoin: return "CollectionRunningCoin";
        case AchievementType::SpendCoin: return "SpendCoin";
        case AchievementType::CollectionCatSkin: return "CollectionCatSkin";
        case AchievementType::CollectionDogSkin: return "CollectionDogSkin";
        case AchievementType::CollectionDogAcc: return "CollectionDogAcc";
        case AchievementType::CollectionPet: return "CollectionPet";
        case AchievementType::CollectionDecor: return "CollectionDecor";
        case AchievementType::CollectionSkin: return "CollectionSkin";
        case AchievementType::WatchAds: return "WatchAds";
    }
    return {};
}

bool IsMapRegion(MapRegion region) { return !MapRegionName(region).empty(); }

bool IsOwnedFromStart(ItemUnlockType type) {
    // Compares the raw number because 5 and 6 have no enumerators; 4 (GiftBox) and 7 (Achiement)
    // give false.
    const auto value = static_cast<std::int32_t>(type);
    return value == 5 || value == 6;
}

}  // namespace game
