#pragma once

#include "game/data/ItemData.h"

#include <cstdint>
#include <string>

namespace game {

/// One item the player owns or has earned, as kept in `PlayerData::collections`.
struct SaveDataItem : BaseItemData {
    enum class ItemStatus : std::int32_t {
        Locked = 0,       ///< not owned; an item absent from the collection counts as this
        HasUnlocked = 1,  ///< earned, waiting to be claimed from the reward panel
        HasClaim = 2,     ///< owned, not looked at yet ("new" badge)
        HasUsed = 3,      ///< owned and seen
    };

    ItemStatus status = ItemStatus::Locked;
    /// Cat skins: Unix time in seconds of the cat's last coin drop in the cat house; 0 until then.
    std::int64_t claimCoinCatTime = 0;

    void VisitFields(engine::FieldVisitor& v);

    /// Sets exactly these fields.
    void SetData(std::int32_t id, std::string name, std::string displayName, ItemStatus status, ItemType type,
                 ItemUnlockType unlockType);
    /// Sets exactly these fields.
    void SetData(std::string name, std::string displayName, ItemStatus status, ItemType type,
                 ItemUnlockType unlockType);
};

using ItemStatus = SaveDataItem::ItemStatus;

/// The collection entry for granting catalogue item `item` with `status`: id, names, type
/// and unlock type are copied; `fx` stays `None`.
SaveDataItem MakeSaveDataItem(const ItemData& item, ItemStatus status);

}  // namespace game
