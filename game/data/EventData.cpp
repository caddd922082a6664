/*
 * Passes the six fields of an event to a visitor under fixed string keys.
 */
#include "game/data/EventData.h"

namespace game {

void EventData::VisitFields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("diff", diff);
    v.Field("detail", detail);
    v.Field("value", value);
    v.Field("type", type);
    v.Field("reward", reward);
}

}  // namespace game
