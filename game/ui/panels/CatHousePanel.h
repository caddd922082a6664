#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The cat house, where owned cats wander among the decorations.
class CatHousePanel : public FramedPanel {};

}  // namespace game
