#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The map of the regions.
class MapPanel : public FramedPanel {};

}  // namespace game
