/*
 * Lists the achievement fields under the keys they are stored by.
 */
#include "game/data/AchievementData.h"

namespace game {

void PlayerAchievemenetData::VisitFields(engine::FieldVisitor& v) {
    v.Field("eventType", eventType);
    v.Field("value", value);
    v.Field("achievementHasClaim", achievementHasClaim);
}

void AchievementData::VisitFields(engine::FieldVisitor& v) {
    // The base version is hidden, not virtual, so without this call the three shared fields would
    // be skipped.
    PlayerAchievemenetData::VisitFields(v);
    v.Field("id", id);
    v.Field("detail", detail);
    v.Field("rewardType", rewardType);
    v.Field("reward", reward);
}

}  // namespace game
