#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The level grid of a region.
class SelectLevelPanel : public FramedPanel {};

}  // namespace game
