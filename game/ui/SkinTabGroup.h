#pragma once

#include "game/ui/ItemTabGroup.h"
#include "game/ui/SkinTabBtn.h"

namespace game {

/// The skin collection's item-type tabs.
class SkinTabGroup : public ItemTabGroup<SkinTabBtn> {};

}  // namespace game
