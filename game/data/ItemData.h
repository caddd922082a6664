#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/ContentEnums.h"

#include <cstdint>
#include <string>

namespace game {

/// One collectible item as the catalogue and the player record share it.
struct BaseItemData {
    /// Unique item id.
    std::int32_t id = 0;
    /// Resource name: key of the icon, skin, accessory, decoration or effect resources.
    std::string name;
    /// The name shown to the player.
    std::string displayname;
    ItemType type{};
    ItemUnlockType unlocktype{};
    VFXType fx = VFXType::None;

    void VisitFields(engine::FieldVisitor& v);
};

/// A catalogue item. `count` is read according to `unlocktype`: completed levels for
/// `Level`, login days for `DailyLogin`, price in gold for `Shop`; unused otherwise.
struct ItemData : BaseItemData {
    std::int32_t count = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
