#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/AchievementData.h"
#include "game/data/ContentEnums.h"
#include "game/data/EventData.h"
#include "game/data/Level.h"
#include "game/data/SaveDataItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A counter of the current event period.
struct PlayerEventData {
    EventType type{};
    /// The count reached in the current period.
    std::int32_t value = 0;

    void VisitFields(engine::FieldVisitor& v);
};

/// Everything the game remembers about the player, stored as one JSON text. Fields are
/// written in declaration order; change the order only together with the stored format.
struct PlayerData {
    /// Change only through the gold rules, which count it toward events and achievements.
    std::int32_t gold = 0;
    MapRegion map = MapRegion::USA;
    /// Next level to play per region (completed levels + 1).
    std::int32_t franceLevel = 1;
    std::int32_t japanLevel = 1;
    std::int32_t usaLevel = 1;
    bool vibrations = true;
    /// Every item not locked, at most one entry per id.
    std::vector<SaveDataItem> collections;
    /// Distinct login days after the first (0 on the first day; -1 before the first count).
    std::int32_t dayLoginCount = -1;
    /// Day of the year (1 to 366, local time) of the last counted login.
    std::int32_t lastDayLogin = 0;
    /// Local date of the last counted login as YYYYMMDD; 0 while unknown (a record from before
    /// the date was kept). Login days move forward only: a day counts when it is later.
    std::int32_t lastDateLogin = 0;
    /// Gold of a won level whose win screen closed without a claim (the app was closed on it);
    /// paid at the next start. 0: none.
    std::int32_t unclaimedWinGold = 0;
    std::int32_t buyShopCount = 0;
    /// Unix seconds of the last free-gold advert watched in the store.
    std::int64_t timeCdWatchAds = 0;
    std::string PLAYER_SKIN = "cat_1";
    std::string ENERMY_ACC = "default";
    std::string ENERMY_HEAD = "boss_1";
    /// Empty: no pet.
    std::string PET_SKIN;
    VFXType vfxType = VFXType::None;
    bool sound = true;
    bool music = true;
    /// Completed-level count at which the progress bar toward the next level item restarted.
    std::int32_t curLevelSkin = 0;
    bool isFirstTimeOpenGift = true;
    bool hasRated = false;
    /// Unix seconds when the current set of events was drawn.
    std::int64_t timeCdEvent = 0;
    std::vector<EventData> eventList;
    std::vector<PlayerEventData> playerEventDatas;
    std::vector<std::int32_t> eventIdHasClaim;
    std::int32_t besScoreEndlessMode = 0;
    std::vector<BaseLevel> levelCollectedGift;
    std::vector<PlayerAchievemenetData> achievementPlayerDataList;
    std::int32_t watchAddsUnlockMapCount = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
