/*
 * Lists item fields for the visitor.
 */
#include "game/data/ItemData.h"

namespace game {

void BaseItemData::VisitFields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("name", name);
    v.Field("displayname", displayname);
    v.Field("type", type);
    v.Field("unlocktype", unlocktype);
    v.Field("fx", fx);
}

void ItemData::VisitFields(engine::FieldVisitor& v) {
    // The qualified call is needed: unqualified, this method would call itself without end.
    BaseItemData::VisitFields(v);
    v.Field("count", count);
}

}  // namespace game
