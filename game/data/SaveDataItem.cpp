/*
 * Serialises and fills one collection entry. MakeSaveDataItem starts from a default entry and goes
 * through the SetData that takes an id, which leaves the other fields to the shorter SetData, so a
 * new entry has a claimCoinCatTime of 0.
 */
#include "game/data/SaveDataItem.h"

#include <utility>

namespace game {

void SaveDataItem::VisitFields(engine::FieldVisitor& v) {
    BaseItemData::VisitFields(v);
    v.Field("status", status);
    v.Field("claimCoinCatTime", claimCoinCatTime);
}

void SaveDataItem::SetData(std::int32_t newId, std::string newName, std::string displayName, ItemStatus newStatus,
                           ItemType newType, ItemUnlockType unlockType) {
    id = newId;
    SetData(std::move(newName), std::move(displayName), newStatus, newType, unlockType);
}

// Leaves id and claimCoinCatTime as they were, so refilling an existing entry keeps its last coin
// time.
void SaveDataItem::SetData(std::string newName, std::string displayName, ItemStatus newStatus, ItemType newType,
                           ItemUnlockType unlockType) {
    name = std::move(newName);
    displayname = std::move(displayName);
    status = newStatus;
    type = newType;
    unlocktype = unlockType;
}

SaveDataItem MakeSaveDataItem(const ItemData& item, ItemStatus status) {
    SaveDataItem entry;
    entry.SetData(item.id, item.name, item.displayname, status, item.type, item.unlocktype);
    return entry;
}

}  // namespace game
