#pragma once

#include "game/ui/ItemTabBtn.h"

namespace game {

/// A tab of the store: one item type, whose rows it shows while selected.
class StoreTabBtn : public ItemTabBtn {};

}  // namespace game
