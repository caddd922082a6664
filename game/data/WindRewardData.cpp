/*
 * Hands the reward's fields to a visitor under their names.
 */
#include "game/data/WindRewardData.h"

namespace game {

void WindRewardData::VisitFields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("gold", gold);
    v.Field("map", map);
}

}  // namespace game
