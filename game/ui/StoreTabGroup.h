#pragma once

#include "game/ui/ItemTabGroup.h"
#include "game/ui/StoreTabBtn.h"

namespace game {

/// The store's item-type tabs.
class StoreTabGroup : public ItemTabGroup<StoreTabBtn> {};

}  // namespace game
