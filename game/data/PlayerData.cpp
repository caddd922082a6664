/*
 * Pairs each field of the player record and of its event counters with the key it is stored under.
 * A visitor receives the fields by reference in one fixed order, so the same list serves both
 * reading and writing.
 */
#include "game/data/PlayerData.h"

namespace game {

void PlayerEventData::VisitFields(engine::FieldVisitor& v) {
    v.Field("type", type);
    v.Field("value", value);
}

// A field added to the struct needs a line here too; without one it is not stored and starts from
// its default again at the next launch.
void PlayerData::VisitFields(engine::FieldVisitor& v) {
    v.Field("gold", gold);
    v.Field("map", map);
    v.Field("franceLevel", franceLevel);
    v.Field("japanLevel", japanLevel);
    v.Field("usaLevel", usaLevel);
    v.Field("vibrations", vibrations);
    v.Field("collections", collections);
    v.Field("dayLoginCount", dayLoginCount);
    v.Field("lastDayLogin", lastDayLogin);
    v.Field("lastDateLogin", lastDateLogin);
    v.Field("unclaimedWinGold", unclaimedWinGold);
    v.Field("buyShopCount", buyShopCount);
    v.Field("timeCdWatchAds", timeCdWatchAds);
    // Keys must stay exactly as spelled: after a change, values stored under the old key would no
    // longer be found.
    v.Field("PLAYER_SKIN", PLAYER_SKIN);
    v.Field("ENERMY_ACC", ENERMY_ACC);
    v.Field("ENERMY_HEAD", ENERMY_HEAD);
    v.Field("PET_SKIN", PET_SKIN);
    v.Field("vfxType", vfxType);
    v.Field("sound", sound);
    v.Field("music", music);
    v.Field("curLevelSkin", curLevelSkin);
    v.Field("isFirstTimeOpenGift", isFirstTimeOpenGift);
    v.Field("hasRated", hasRated);
    v.Field("timeCdEvent", timeCdEvent);
    v.Field("eventList", eventList);
    v.Field("playerEventDatas", playerEventDatas);
    v.Field("eventIdHasClaim", eventIdHasClaim);
    v.Field("besScoreEndlessMode", besScoreEndlessMode);
    v.Field("levelCollectedGift", levelCollectedGift);
    v.Field("achievementPlayerDataList", achievementPlayerDataList);
    v.Field("watchAddsUnlockMapCount", watchAddsUnlockMapCount);
}

}  // namespace game
