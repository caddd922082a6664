/*
 * Binds the two ad pacing fields to their configuration keys.
 */
#include "game/data/AdsConfig.h"

namespace game {

void AdsConfig::VisitFields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("time", time);
}

}  // namespace game
