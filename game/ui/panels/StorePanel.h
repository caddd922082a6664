#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The store: skins and decorations for gold, and an advert reward.
class StorePanel : public FramedPanel {};

}  // namespace game
